// TempDir: a fresh folder under the system temp folder for one test, removed with everything in
// it when it ends. Write() puts a file below it, making folders as needed. Used by the preference
// store, resources and scene manager tests.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::testing {

class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "quest-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // Writes `bytes` to `relative` below the folder and returns the file's path.
  std::filesystem::path Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);

}  // namespace engine::testing
