/*
 * Builds a complete preference database under a temporary name and then renames it into place, so
 * a half-written store is never seen under the real name. The build creates the table and inserts
 * the values in one transaction, then closes the database to fold its log into the single file.
 * Placing must follow a successful build, since it moves that one file and not its siblings.
 */
#include <fcntl.h>
#include <sqlite3.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <variant>

#include "engine/core/detail/prefs_db.h"
#include "engine/core/detail/prefs_row.h"

namespace engine::detail {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

bool Exec(sqlite3* db, const char* sql, std::string& why) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  why = sqlite3_errmsg(db);
  return false;
}

bool Insert(sqlite3* db, const PrefsMap& values, std::string& why) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &raw, nullptr) !=
      SQLITE_OK) {
    why = sqlite3_errmsg(db);
    return false;
  }
  SqliteStmt stmt(raw);
  bool ok = true;
  values.ForEach([&](const std::string& key, const PrefsValue& value) {
    // ForEach cannot be stopped early, so entries after a failure are skipped and the first error
    // text is kept.
    if (!ok) return;
    // SQLITE_STATIC means SQLite makes no copy: the key and value must stay unchanged until the
    // step has run.
    sqlite3_bind_text64(raw, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(raw, 2, static_cast<int>(value.index()));  // variant order = PrefsKind
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(raw, 3, *i);
    // Going through an unsigned type keeps the stored integer from being negative: -0.0f becomes
    // 2147483648.
    if (const float* f = std::get_if<float>(&value)) sqlite3_bind_int64(raw, 3, std::bit_cast<std::uint32_t>(*f));
    if (const std::string* s = std::get_if<std::string>(&value))
      sqlite3_bind_text64(raw, 3, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
    ok = sqlite3_step(raw) == SQLITE_DONE;
    // A stepped statement must be reset before it can take the next entry's bindings.
    sqlite3_reset(raw);
    if (!ok) why = sqlite3_errmsg(db);
  });
  return ok;
}

}  // namespace

// Insert writes the variant index as the kind, so reordering either list would mislabel stored
// rows.
static_assert(std::is_same_v<std::variant_alternative_t<kPrefsInt, PrefsValue>, int> &&
              std::is_same_v<std::variant_alternative_t<kPrefsFloat, PrefsValue>, float> &&
              std::is_same_v<std::variant_alternative_t<kPrefsString, PrefsValue>, std::string>);

fs::path BuiltPrefsPath(const fs::path& file) { return WithSuffix(file, ".new"); }

bool BuildPrefsDb(const fs::path& file, const PrefsMap& values, std::string& why) {
  const fs::path built = BuiltPrefsPath(file);
  // Left by a build that was cut short; nothing else is ever at this name.
  auto clear = [&built] {
    std::error_code ec;
    for (std::string_view suffix : std::array<std::string_view, 4>{"", "-wal", "-shm", "-journal"})
      fs::remove(WithSuffix(built, suffix), ec);
  };
  clear();
  bool ok = false;
  {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(built.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) {
      why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    } else {
      ok = Exec(raw, "PRAGMA journal_mode=WAL", why) && Exec(raw, "BEGIN", why) &&
           Exec(raw, kPrefsCreateTable, why) && Insert(raw, values, why) && Exec(raw, "COMMIT", why);
    }
  }  // closing merges the log into the file
  // Runs after the handle is closed, so no open database still uses the removed files.
  if (!ok) clear();
  return ok;
}

bool PlaceBuiltPrefsDb(const fs::path& file, std::string& why) {
  // RENAME_NOREPLACE makes this fail with EEXIST rather than overwrite an existing store.
  if (::renameat2(AT_FDCWD, BuiltPrefsPath(file).c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return true;
  why = std::error_code(errno, std::system_category()).message();
  return false;
}

}  // namespace engine::detail
