/*
 * Maps command ids to their text names and back for the bridge to the host page. Two name tables,
 * indexed by enum value, are the shared data: NameOf reads a table by position, and
 * ParseRecieveCmd searches the receiving table before it tries the text as a number. The order of
 * each table must therefore follow its enum exactly.
 */
#include "services/external_cmds/external_cmd_ids.h"

#include <array>
#include <charconv>
#include <string>

namespace QuorSubmodules::QuorCommon::ExternalCmds {

namespace {

// The position is the enum value, so entry 3 is ExecuteFocusWatcher = 3. These strings are also
// the page functions that get called, so a changed spelling changes the call.
constexpr std::array<std::string_view, 15> kSendingNames{
    "None",           "GetCurrentLanguage",     "GetCurrentDomain", "ExecuteFocusWatcher", "GetAutentificationState",
    "ShowAutentification", "ShowAdsInterstitial", "ShowAdsReward",  "ShowBanner",          "GetRateAvailiableState",
    "ShowRateNative", "GamePlayStart",          "GamePlayStop",     "GetMoreGames",        "GamePlayReady"};

constexpr std::array<std::string_view, 17> kRecieveNames{
    "None",
    "Inited",
    "SetCurrentLanguage",
    "SetDomain",
    "Focused",
    "UnFocus",
    "SetUserAutentificatedState",
    "OnAutentificationClose",
    "OnAdsInterstitialOpen",
    "OnAdsInterstitialClose",
    "OnAdsInterstitialFailed",
    "OnAdsRewardOpen",
    "OnAdsRewardClose",
    "OnAdsRewardRecieved",
    "OnAdsRewardFailed",
    "OnRateState",
    "UserLogined"};

// A value outside the table becomes its digits: with 15 names, 14 gives "GamePlayReady", while 15
// gives "15" and -1 gives "-1".
template <std::size_t N>
std::string NameIn(const std::array<std::string_view, N>& names, std::int32_t value) {
  if (value >= 0 && static_cast<std::size_t>(value) < N) return std::string(names[static_cast<std::size_t>(value)]);
  return std::to_string(value);
}

}  // namespace

std::string NameOf(ExternalSendingCmdId id) { return NameIn(kSendingNames, static_cast<std::int32_t>(id)); }
std::string NameOf(ExternalRecieveCmdId id) { return NameIn(kRecieveNames, static_cast<std::int32_t>(id)); }

// Names are tried first, then the whole text as a decimal number. The number is not checked
// against the enum, so "5" gives UnFocus and "99" gives an id without a name.
std::optional<ExternalRecieveCmdId> ParseRecieveCmd(std::string_view text) {
  for (std::size_t i = 0; i < kRecieveNames.size(); ++i)
    if (kRecieveNames[i] == text) return static_cast<ExternalRecieveCmdId>(i);
  std::int32_t number = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, number);
  // The end check refuses trailing characters, as in "5x". from_chars skips no spaces and takes no
  // plus sign, and it reports an error for a number beyond 32 bits.
  if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return static_cast<ExternalRecieveCmdId>(number);
}

}  // namespace QuorSubmodules::QuorCommon::ExternalCmds
