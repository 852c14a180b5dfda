// Known languages by code and English name, so that "Russian" or "pt_br" can be read as a
// language; lookups ignore ASCII case. Shown by localization_test.cpp (aliases).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/locale/language.h"

namespace engine::detail {

// "pt_br" -> "pt-BR", "EN" -> "en": lower-case base, '_' read as '-', a 2-letter region upper-cased.
std::string NormalizeLanguageCode(std::string_view code);

// The known language with this code; a code with a region of a known base ("en-US") is
// known too, named after its base ("English (US)").
std::optional<Language> KnownLanguageByCode(std::string_view code);
std::optional<Language> KnownLanguageByName(std::string_view name);

}  // namespace engine::detail
