// Number formatting of the device's culture: the shortest text that reads back as the same
// float, with the decimal separator of the system language ("," for de, fr, ru, ...; "." else,
// region suffixes such as "pt-BR" ignored). Shown by tests/number_format_test.cpp.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The decimal separator of a language code.
char DecimalSeparatorOf(std::string_view languageCode);
// As FormatNumber, for an explicit language code.
std::string FormatNumber(float value, std::string_view languageCode);
// The default short form of a number in the device's culture (Application::systemLanguage).
std::string FormatNumber(float value);

}  // namespace engine
