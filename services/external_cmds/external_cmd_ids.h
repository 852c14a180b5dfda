// ExternalSendingCmdId / ExternalRecieveCmdId (so spelt): the commands of the host-page bridge.
// A sending id's name is the page function called; a receiving id is parsed from its exact
// name or its decimal value. Shown by tests/external_cmds_service_test.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace QuorSubmodules::QuorCommon::ExternalCmds {

enum class ExternalSendingCmdId : std::int32_t {
  None = 0,
  GetCurrentLanguage = 1,
  GetCurrentDomain = 2,
  ExecuteFocusWatcher = 3,
  GetAutentificationState = 4,
  ShowAutentification = 5,
  ShowAdsInterstitial = 6,
  ShowAdsReward = 7,
  ShowBanner = 8,
  GetRateAvailiableState = 9,
  ShowRateNative = 10,
  GamePlayStart = 11,
  GamePlayStop = 12,
  GetMoreGames = 13,
  GamePlayReady = 14,
};

enum class ExternalRecieveCmdId : std::int32_t {
  None = 0,
  Inited = 1,
  SetCurrentLanguage = 2,
  SetDomain = 3,
  Focused = 4,
  UnFocus = 5,
  SetUserAutentificatedState = 6,
  OnAutentificationClose = 7,
  OnAdsInterstitialOpen = 8,
  OnAdsInterstitialClose = 9,
  OnAdsInterstitialFailed = 10,
  OnAdsRewardOpen = 11,
  OnAdsRewardClose = 12,
  OnAdsRewardRecieved = 13,
  OnAdsRewardFailed = 14,
  OnRateState = 15,
  UserLogined = 16,
};

// The value's name; the decimal digits of an undefined value.
std::string NameOf(ExternalSendingCmdId id);
std::string NameOf(ExternalRecieveCmdId id);
// A value name (case-sensitive) or a decimal number that fits 32 bits.
std::optional<ExternalRecieveCmdId> ParseRecieveCmd(std::string_view text);

}  // namespace QuorSubmodules::QuorCommon::ExternalCmds
