// ASCII text helpers of the localization code: case folding that leaves UTF-8 bytes alone and
// trimming. Shown through localization_test.cpp (aliases).
#pragma once

#include <string_view>

namespace engine::detail {

char AsciiLower(char c);
char AsciiUpper(char c);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Without leading and trailing spaces, tabs and line breaks.
std::string_view Trim(std::string_view text);

}  // namespace engine::detail
