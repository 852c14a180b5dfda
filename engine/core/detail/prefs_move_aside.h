// Moving an unreadable store out of the way: the file and its -wal, -shm and -journal
// siblings are renamed to "<name>.corrupt-<stamp>" (plus the same suffixes), or to
// "<name>.corrupt-<stamp>-2", "-3", ... when taken (a missing file's siblings move alone).
// Nothing is ever replaced or deleted.
// Shown by tests/prefs_sqlite_recovery_test.cpp.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::detail {

struct MovedAside {
  std::filesystem::path path;  // new path of the file; empty when it could not be moved
  std::string error;
};

MovedAside MoveAside(const std::filesystem::path& file, std::string_view stamp);

// UTC time as "YYYYMMDD-HHMMSS".
std::string CorruptStamp(std::chrono::system_clock::time_point when);

}  // namespace engine::detail
