// Named parameters in translated texts: "{[NAME]}" is replaced by the value of NAME; a
// placeholder without a value stays as written and values are not scanned again.
// Shown by localization_test.cpp (TextParams).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

using TextParams = std::map<std::string, std::string, std::less<>>;

std::string ApplyParams(std::string_view text, const TextParams& params);

}  // namespace engine
