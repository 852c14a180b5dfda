// TemporaryFolder: a new empty folder of its own under the system's temporary folder (TMPDIR),
// removed with everything in it when the object goes. The data folder of a --fresh run.
// Shown by tests/app_run_test.cpp.
#pragma once

#include <filesystem>

namespace quest_app {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quest_app
