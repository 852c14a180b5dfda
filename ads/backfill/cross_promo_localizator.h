// CrossPromoLocalizator: picks a house-ad text for the device's language from an ordered list of
// tables (language code -> text), independent of the game's localization: the exact code, then
// its first two or first parts, then a similar code (same language prefix, or the old and new
// codes of one language), then English. The device code is the platform's default locale with
// "_" turned into "-"; without one (or an empty one), English is looked for directly. Absent tables are skipped.
// Shown by tests/cross_promo_localizator_test.cpp.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo {

class CrossPromoLocalizator {
 public:
  using Table = std::map<std::string, std::string>;
  using Tables = std::vector<const Table*>;  // none: an absent table
  using LocaleSource = std::function<std::optional<std::string>()>;

  static constexpr const char* DEFAULT_LANG_CODE = "en";
  static const std::array<std::vector<std::string>, 3> alternativeCodes;

  // The platform's default locale ("en_US", "zh_CN_#Hans") from the Android bridge, unless a
  // source is given.
  explicit CrossPromoLocalizator(LocaleSource locale = {});

  // "en-US", "zh-CN-#Hans"; an empty text unchanged; none when the platform gives none.
  std::optional<std::string> CurrentLangCode() const;
  bool Localize(const Tables& tables, std::string& text) const;
  static bool FindInDictList(std::string_view code, const Tables& tables, std::string& text);
  // Every code of every table once, ascending (a code before its longer forms).
  static std::vector<std::string> GetAllLangs(const Tables& tables);
  static std::optional<std::string> GetSimilarCode(std::string_view code, bool useAlternativeCodes,
                                                   const std::vector<std::string>& codes);

 private:
  LocaleSource _locale;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo
