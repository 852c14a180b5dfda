#include "engine/core/detail/prefs_move_aside.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <vector>

namespace engine::detail {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kSiblings = {"-wal", "-shm", "-journal"};
constexpr int kMaxAttempts = 1000;

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

bool IsFree(const fs::path& target) {
  if (Exists(target)) return false;
  for (std::string_view s : kSiblings)
    if (Exists(WithSuffix(target, s))) return false;
  return true;
}

// 0 or the errno; fails with EEXIST instead of replacing an existing target.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0
                                                                                           : errno;
}

std::string ErrorText(int err) { return std::error_code(err, std::system_category()).message(); }

}  // namespace

// Moves the file, then its siblings; on a failure puts back what was moved, so a store never
// stays split from its -wal (an old WAL next to a fresh file would be replayed into it).
MovedAside MoveAside(const fs::path& file, std::string_view stamp) {
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    fs::path target = WithSuffix(file, fmt::format(".corrupt-{}", stamp));
    if (attempt > 1) target += fmt::format("-{}", attempt);
    if (!IsFree(target)) continue;
    // A missing file with its siblings left: the siblings alone are moved.
    const bool hasFile = Exists(file);
    int err = hasFile ? RenameNoReplace(file, target) : 0;
    if (err == EEXIST) continue;
    if (err != 0) return {{}, ErrorText(err)};
    std::vector<std::string_view> moved;
    for (std::string_view s : kSiblings) {
      const fs::path sibling = WithSuffix(file, s);
      if (!Exists(sibling)) continue;
      err = RenameNoReplace(sibling, WithSuffix(target, s));
      if (err != 0) {
        for (std::string_view m : moved) RenameNoReplace(WithSuffix(target, m), WithSuffix(file, m));
        if (hasFile) RenameNoReplace(target, file);
        return {{}, fmt::format("{}: {}", sibling.string(), ErrorText(err))};
      }
      moved.push_back(s);
    }
    return {target, {}};
  }
  return {{}, "no free name"};
}

std::string CorruptStamp(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

}  // namespace engine::detail
