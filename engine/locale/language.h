// Language: one entry of a localization table's language list, a code ("en", "pt-BR") and a
// display name ("English"). Shown by localization_table_test.cpp.
#pragma once

#include <string>

namespace engine {

struct Language {
  std::string code;
  std::string name;

  bool operator==(const Language&) const = default;
};

}  // namespace engine
