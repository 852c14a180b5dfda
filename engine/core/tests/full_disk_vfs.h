// FullDiskVfs: while alive, the default SQLite file layer behaves as on a disk with no free
// space once full() is set: a write past a file's end, a growing truncate and a new -shm region
// fail as the system would (ENOSPC); reads and writes inside a file's blocks still work.
// Used by prefs_sqlite_full_disk_test.cpp.
#pragma once

#include <sqlite3.h>

namespace engine::testing {

class FullDiskVfs {
 public:
  FullDiskVfs();
  ~FullDiskVfs();
  FullDiskVfs(const FullDiskVfs&) = delete;
  FullDiskVfs& operator=(const FullDiskVfs&) = delete;

  void SetFull(bool full);

 private:
  sqlite3_vfs vfs_{};
};

}  // namespace engine::testing
