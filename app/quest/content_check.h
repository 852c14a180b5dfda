// CheckContent: loads every scene of the build order and every template under Resources/ of a
// content root, each into a throw-away world, and lists every problem (the texts the loader logs).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quest_app {

struct ContentReport {
  int scenes = 0;
  int templates = 0;
  std::vector<std::string> errors;
};

ContentReport CheckContent(const std::filesystem::path& contentRoot);

}  // namespace quest_app
