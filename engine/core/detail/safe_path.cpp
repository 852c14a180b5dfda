/*
 * Judges paths in two ways: by their spelling alone, and by where they land on disk.
 */
#include "engine/core/detail/safe_path.h"

#include <algorithm>
#include <system_error>

namespace engine::detail {

namespace fs = std::filesystem;

bool IsPlainRelativePath(std::string_view path) {
  if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
    return false;
  fs::path p(path);
  if (p.has_root_path()) return false;
  for (const fs::path& part : p)
    if (part == ".." || part == ".") return false;
  return true;
}

bool ResolvesInside(const fs::path& root, const fs::path& file) {
  std::error_code ec;
  fs::path base = fs::weakly_canonical(root.empty() ? fs::path(".") : root, ec);
  if (ec) return false;
  // A root such as "data/" ends in an empty component that no file under it would match.
  if (base.filename().empty()) base = base.parent_path();
  fs::path target = fs::weakly_canonical(file, ec);
  if (ec) return false;
  // Whole components are compared, so /data2/x is not inside /data, while /data itself is.
  auto [rootEnd, _] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  return rootEnd == base.end();
}

}  // namespace engine::detail
