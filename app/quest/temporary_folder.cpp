/*
 * Makes a uniquely named folder in the constructor and deletes it in the destructor; path_ stays
 * empty on failure, and then nothing is removed.
 */
#include "app/quest/temporary_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace quest_app {

TemporaryFolder::TemporaryFolder() {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) return;
  // mkdtemp writes the final name over the X's, so it needs a mutable string.
  std::string name = (base / "quest-fresh-XXXXXX").string();
  if (::mkdtemp(name.data())) path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace quest_app
