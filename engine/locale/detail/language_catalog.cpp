/*
 * Turns loosely written language codes and English names into a Language, using one fixed table. A
 * code is first brought to a single spelling, so the table search can be an exact comparison; a
 * region the table lacks is then tried through its base code. Names are matched whole, ignoring
 * ASCII case. Nothing is kept between calls, and the results hold their own strings.
 */
#include "engine/locale/detail/language_catalog.h"

#include <array>

#include "engine/locale/detail/ascii.h"

namespace engine::detail {

namespace {

struct KnownLanguage {
  std::string_view code;
  std::string_view name;
};

// Codes must be spelled the way NormalizeLanguageCode returns them ("pt-BR", not "pt_br"):
// FindCode compares exactly, so an entry spelled otherwise could not be reached by its code.
constexpr std::array kKnown{
    KnownLanguage{"en", "English"},      KnownLanguage{"ru", "Russian"},
    KnownLanguage{"de", "German"},       KnownLanguage{"fr", "French"},
    KnownLanguage{"es", "Spanish"},      KnownLanguage{"it", "Italian"},
    KnownLanguage{"pt", "Portuguese"},   KnownLanguage{"pt-BR", "Portuguese (Brazil)"},
    KnownLanguage{"nl", "Dutch"},        KnownLanguage{"pl", "Polish"},
    KnownLanguage{"uk", "Ukrainian"},    KnownLanguage{"be", "Belarusian"},
    KnownLanguage{"tr", "Turkish"},      KnownLanguage{"ar", "Arabic"},
    KnownLanguage{"he", "Hebrew"},       KnownLanguage{"fa", "Persian"},
    KnownLanguage{"hi", "Hindi"},        KnownLanguage{"bn", "Bengali"},
    KnownLanguage{"ja", "Japanese"},     KnownLanguage{"ko", "Korean"},
    KnownLanguage{"zh", "Chinese"},      KnownLanguage{"zh-CN", "Chinese (Simplified)"},
    KnownLanguage{"zh-TW", "Chinese (Traditional)"},
    KnownLanguage{"th", "Thai"},         KnownLanguage{"vi", "Vietnamese"},
    KnownLanguage{"id", "Indonesian"},   KnownLanguage{"ms", "Malay"},
    KnownLanguage{"fil", "Filipino"},    KnownLanguage{"sv", "Swedish"},
    KnownLanguage{"no", "Norwegian"},    KnownLanguage{"da", "Danish"},
    KnownLanguage{"fi", "Finnish"},      KnownLanguage{"cs", "Czech"},
    KnownLanguage{"sk", "Slovak"},       KnownLanguage{"hu", "Hungarian"},
    KnownLanguage{"ro", "Romanian"},     KnownLanguage{"bg", "Bulgarian"},
    KnownLanguage{"el", "Greek"},        KnownLanguage{"hr", "Croatian"},
    KnownLanguage{"sr", "Serbian"},      KnownLanguage{"sl", "Slovenian"},
    KnownLanguage{"lt", "Lithuanian"},   KnownLanguage{"lv", "Latvian"},
    KnownLanguage{"et", "Estonian"},     KnownLanguage{"kk", "Kazakh"},
    KnownLanguage{"ka", "Georgian"},     KnownLanguage{"hy", "Armenian"},
    KnownLanguage{"az", "Azerbaijani"},  KnownLanguage{"uz", "Uzbek"},
    KnownLanguage{"ca", "Catalan"},      KnownLanguage{"eu", "Basque"},
    KnownLanguage{"gl", "Galician"},
};

// Expects a normalized code. The pointer leads into kKnown and stays valid for the whole run;
// nullptr when there is no exact match.
const KnownLanguage* FindCode(std::string_view code) {
  for (const KnownLanguage& k : kKnown)
    if (k.code == code) return &k;
  return nullptr;
}

}  // namespace

std::string NormalizeLanguageCode(std::string_view code) {
  std::string out(Trim(code));
  // Only this first separator is rewritten; a later one stays, so "zh_Hant_TW" gives "zh-hant_tw".
  std::size_t dash = out.find_first_of("-_");
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i == dash) out[i] = '-';
    else out[i] = AsciiLower(out[i]);
  }
  // For "pt_br" the tail is 5 - 2 - 1 == 2 long, so "br" becomes "BR". The npos test is needed:
  // for a plain "en" the unsigned difference wraps round to 2 as well, and the code would come out
  // as "EN".
  if (dash != std::string::npos && out.size() - dash - 1 == 2) {
    out[dash + 1] = AsciiUpper(out[dash + 1]);
    out[dash + 2] = AsciiUpper(out[dash + 2]);
  }
  return out;
}

std::optional<Language> KnownLanguageByCode(std::string_view code) {
  std::string normal = NormalizeLanguageCode(code);
  if (const KnownLanguage* k = FindCode(normal)) return Language{std::string(k->code), std::string(k->name)};
  std::size_t dash = normal.find('-');
  // "en-" has no region to name, so it is refused instead of becoming "English ()".
  if (dash == std::string::npos || dash + 1 == normal.size()) return std::nullopt;
  const KnownLanguage* base = FindCode(std::string_view(normal).substr(0, dash));
  if (!base) return std::nullopt;
  // The region stays in the returned code: "EN_us" gives "en-US", not "en".
  return Language{normal, std::string(base->name) + " (" + normal.substr(dash + 1) + ")"};
}

std::optional<Language> KnownLanguageByName(std::string_view name) {
  std::string_view wanted = Trim(name);
  for (const KnownLanguage& k : kKnown)
    if (EqualsIgnoreCase(k.name, wanted)) return Language{std::string(k.code), std::string(k.name)};
  return std::nullopt;
}

}  // namespace engine::detail
