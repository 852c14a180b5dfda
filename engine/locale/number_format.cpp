/*
 * Writes a float in its shortest exact form, then swaps the '.' for the language's separator. No
 * digit grouping is added.
 */
#include "engine/locale/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/device.h"

namespace engine {

namespace {

// The size must match the entries: a spare slot would be an empty view, and an empty language code
// would then match it and get ','. Entries must be lower case, as the search is exact.
constexpr std::array<std::string_view, 33> kCommaLanguages{
    "az", "be", "bg", "cs", "da", "de", "el", "es", "et", "fi", "fr", "hr", "hu", "id", "it", "kk", "lt",
    "lv", "nb", "nl", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk", "uz", "vi"};

}  // namespace

char DecimalSeparatorOf(std::string_view languageCode) {
  const std::string_view base = languageCode.substr(0, languageCode.find_first_of("-_"));
  std::string lower(base);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kCommaLanguages.begin(), kCommaLanguages.end(), lower) != kCommaLanguages.end() ? ',' : '.';
}

std::string FormatNumber(float value, std::string_view languageCode) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero compares equal to 0, so this drops its sign.
  if (value == 0) value = 0;  // no "-0"
  char buffer[64];
  // Picks plain or exponent form, whichever is shorter: 0.1f gives "0.1", 1e10f gives "1e+10". 64
  // bytes are ample for either.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  const char separator = DecimalSeparatorOf(languageCode);
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

std::string FormatNumber(float value) { return FormatNumber(value, Application::systemLanguage()); }

}  // namespace engine
