// DataFolderLock: claims a data folder for one program at a time through an advisory lock
// (flock) on a lock file in it. The kernel drops the lock when the process ends, however it
// ends, so a killed program never keeps the next start out. Shown by
// tests/data_folder_lock_test.cpp.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  // The lock on `file` (created, with its folders, when missing), or nullptr with the reason in
  // `error`: "in use by another program" when another holder has it.
  static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& file, std::string& error);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
