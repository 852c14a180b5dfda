/*
 * Turns a locale setting or system language into one spelling, lower-case language and upper-case
 * region. FromDevice tries each source through Normalize and moves on when it gets nothing back.
 * The static getter reads whichever instance is current, and the default instance serves when none
 * is installed.
 */
#include "engine/platform/android_locale.h"

#include <algorithm>

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

namespace {

struct UsualRegion {
  std::string_view language;
  std::string_view region;
};
// Languages whose usual region is not the language code in capitals.
constexpr UsualRegion kUsualRegions[] = {
    {"ar", "EG"}, {"be", "BY"}, {"bn", "BD"}, {"ca", "ES"}, {"cs", "CZ"}, {"da", "DK"}, {"el", "GR"},
    {"en", "US"}, {"et", "EE"}, {"fa", "IR"}, {"fil", "PH"}, {"he", "IL"}, {"hi", "IN"}, {"iw", "IL"},
    {"ja", "JP"}, {"kk", "KZ"}, {"ko", "KR"}, {"ms", "MY"}, {"nb", "NO"}, {"sl", "SI"}, {"sq", "AL"},
    {"sr", "RS"}, {"sv", "SE"}, {"uk", "UA"}, {"ur", "PK"}, {"vi", "VN"}, {"zh", "CN"},
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class Pred>
bool AllOf(std::string_view s, Pred pred) {
  return std::all_of(s.begin(), s.end(), pred);
}

// Flips only bit 0x20, which separates the cases in ASCII: 'g' (0x67) becomes 'G' (0x47). Digits
// pass unchanged, so a region such as 419 survives.
std::string Cased(std::string_view s, bool upper) {
  std::string out(s);
  for (char& c : out)
    if (IsLetter(c)) c = static_cast<char>(upper ? (c & ~0x20) : (c | 0x20));
  return out;
}

}  // namespace

std::optional<std::string> AndroidLocale::Normalize(std::string_view text) {
  // Without a separator, sep is npos and substr takes the whole text as the language.
  std::size_t sep = text.find_first_of("-_");
  std::string_view language = text.substr(0, sep);
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, IsLetter)) return std::nullopt;
  std::string lower = Cased(language, false);
  if (sep != std::string_view::npos) {
    // Everything after the first separator must be the region: "zh-Hans-CN" leaves "Hans-CN",
    // which fits neither form and gives no locale.
    std::string_view region = text.substr(sep + 1);
    bool letters = region.size() == 2 && AllOf(region, IsLetter);
    bool digits = region.size() == 3 && AllOf(region, IsDigit);
    if (!letters && !digits) return std::nullopt;
    return lower + "_" + Cased(region, true);
  }
  for (const UsualRegion& u : kUsualRegions)
    if (u.language == lower) return lower + "_" + std::string(u.region);
  // Reached only by languages missing from the table: "de" becomes de_DE, while a three-letter
  // code is returned without a region because its capitals would not form a valid one.
  if (lower.size() == 2) return lower + "_" + Cased(lower, true);
  return lower;
}

AndroidLocale AndroidLocale::FromDevice(const DeviceState& device) {
  const DeviceSettings& settings = device.settings();
  if (settings.Has("locale")) {
    if (auto locale = Normalize(settings.Get("locale"))) return AndroidLocale(*locale);
    Debug::LogWarning("PLATFORM: unreadable setting locale=" + settings.Get("locale") +
                      "; the system language is used");
  }
  if (auto locale = Normalize(device.systemLanguage)) return AndroidLocale(*locale);
  Debug::LogWarning("PLATFORM: no locale for the system language '" + device.systemLanguage + "'; en_US is used");
  return AndroidLocale();
}

std::string AndroidLocale::GetDefaultLocale() { return Current<AndroidLocale>().locale_; }

template <>
AndroidLocale& DefaultInstance<AndroidLocale>() {
  static AndroidLocale locale;
  return locale;
}

}  // namespace engine
