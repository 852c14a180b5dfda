#include "engine/core/detail/prefs_db.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/detail/prefs_row.h"

namespace engine::detail {
namespace {

namespace fs = std::filesystem;

struct Failure {
  PrefsDbStatus status;
  std::string reason;
  bool io = false;        // an I/O failure: the file may still be read without writing
  bool diskFull = false;  // ... because the disk is full
};
using Check = std::optional<Failure>;

Failure FromSqlite(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  const bool corrupt = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  Failure f{corrupt ? PrefsDbStatus::Unreadable : PrefsDbStatus::CannotOpen, sqlite3_errmsg(db)};
  f.io = primary == SQLITE_IOERR || primary == SQLITE_FULL;
  f.diskFull = primary == SQLITE_FULL || (f.io && sqlite3_system_errno(db) == ENOSPC);
  return f;
}

Failure Unreadable(std::string reason) { return Failure{PrefsDbStatus::Unreadable, std::move(reason)}; }

// Runs sql, calling row for each result row until it returns false.
Check ForEachRow(sqlite3* db, const char* sql, const std::function<bool(sqlite3_stmt*)>& row) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  SqliteStmt stmt(raw);
  if (rc != SQLITE_OK) return FromSqlite(db, rc);
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
    if (!row(raw)) return std::nullopt;
  if (rc != SQLITE_DONE) return FromSqlite(db, rc);
  return std::nullopt;
}

struct Schema {
  bool hasPrefs = false;
  bool hasOther = false;  // any other table, index, trigger or view
  bool readable = false;  // prefs has the columns key, kind and value
  bool exact = false;     // ... and only those, key the primary key
};

Check ReadSchema(sqlite3* db, Schema& schema) {
  Check failed = ForEachRow(db, "SELECT type, name FROM sqlite_schema", [&](sqlite3_stmt* s) {
    (ColumnText(s, 0) == "table" && ColumnText(s, 1) == "prefs" ? schema.hasPrefs : schema.hasOther) = true;
    return true;
  });
  if (failed || !schema.hasPrefs) return failed;
  std::vector<std::string> columns;
  bool keyIsPrimary = false;
  failed = ForEachRow(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
    columns.emplace_back(ColumnText(s, 1));
    if (columns.back() == "key") keyIsPrimary = sqlite3_column_int(s, 5) == 1;
    return true;
  });
  if (failed) return failed;
  auto has = [&](std::string_view c) { return std::find(columns.begin(), columns.end(), c) != columns.end(); };
  schema.readable = has("key") && has("kind") && has("value");
  schema.exact = columns == std::vector<std::string>{"key", "kind", "value"} && keyIsPrimary;
  return std::nullopt;
}

// The integrity check's first problem; empty when the file is sound.
Check Integrity(sqlite3* db, std::string& problem) {
  std::string first;
  Check failed = ForEachRow(db, "PRAGMA integrity_check", [&](sqlite3_stmt* s) {
    first = ColumnText(s, 0);
    return false;
  });
  if (failed) return failed;
  if (first == "ok") return std::nullopt;
  constexpr std::string_view kHeader = "*** in database main ***\n";
  if (first.starts_with(kHeader)) first.erase(0, kHeader.size());
  std::replace(first.begin(), first.end(), '\n', ' ');
  problem = "integrity check failed: " + first;
  return std::nullopt;
}

// Loads every row that decodes; the others go to dropped. A read that stops on damage keeps
// what it had and says why in damage; any other failure is returned.
Check LoadValues(sqlite3* db, PrefsDb& result, std::string& damage) {
  Check failed = ForEachRow(db, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* s) {
    if (std::optional<std::string> why = DecodePrefsRow(s, result.values))
      result.dropped.push_back({std::string(ColumnText(s, 0)), std::move(*why)});
    return true;
  });
  if (failed && failed->status == PrefsDbStatus::Unreadable) {
    if (damage.empty()) damage = failed->reason;
    return std::nullopt;
  }
  return failed;
}

Check Configure(sqlite3* db) {
  std::string mode;
  Check failed = ForEachRow(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) {
    mode = ColumnText(s, 0);
    return false;
  });
  if (failed) return failed;
  if (mode != "wal") return Failure{PrefsDbStatus::CannotOpen, "WAL journal not available"};
  // In WAL mode with synchronous=NORMAL a commit has handed its frames to the OS when it
  // returns, so it survives the process being killed at any moment; only a power loss or OS
  // crash can drop the last commits. FULL would add an fsync per write for that case.
  const int rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return FromSqlite(db, rc);
  return std::nullopt;
}

// Every check reads only; the file is changed once it is known to be a healthy store.
Check Prepare(sqlite3* db, PrefsDb& result, bool& fresh) {
  Schema schema;
  if (Check failed = ReadSchema(db, schema)) return failed;
  fresh = !schema.hasPrefs && !schema.hasOther;
  if (!schema.hasPrefs && schema.hasOther) return Unreadable("unexpected schema");
  if (schema.hasPrefs && !schema.readable) return Unreadable("unexpected columns in table prefs");
  if (!fresh) {
    std::string damage;
    if (Check failed = Integrity(db, damage)) return failed;
    if (damage.empty() && schema.hasOther) damage = "unexpected schema";
    if (damage.empty() && !schema.exact) damage = "unexpected columns in table prefs";
    if (Check failed = LoadValues(db, result, damage)) return failed;
    if (damage.empty() && !result.dropped.empty()) damage = "unreadable rows";
    if (!damage.empty()) return Failure{PrefsDbStatus::Damaged, damage};
  }
  if (Check failed = Configure(db)) return failed;
  if (fresh) {
    const int rc = sqlite3_exec(db, kPrefsCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FromSqlite(db, rc);
  }
  return std::nullopt;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

// One opening of an existing file; exclusive keeps the WAL index in memory, so a store whose
// disk is full (no room for a -shm) can still be read.
Check Attempt(const fs::path& file, bool exclusive, PrefsDb& result, bool& fresh) {
  result = PrefsDb{};
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  result.db.reset(raw);
  if (rc != SQLITE_OK) return raw ? FromSqlite(raw, rc) : Failure{PrefsDbStatus::CannotOpen, sqlite3_errstr(rc)};
  if (sqlite3_db_readonly(raw, "main") == 1) return Failure{PrefsDbStatus::CannotOpen, "file is read-only"};
  // Until the file is known to be a healthy store, closing it must neither checkpoint nor
  // remove its -wal file: a file that gets moved aside keeps all it had.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (exclusive) {
    const int lrc = sqlite3_exec(raw, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    if (lrc != SQLITE_OK) return FromSqlite(raw, lrc);
  }
  return Prepare(raw, result, fresh);
}

}  // namespace

PrefsDb OpenPrefsDb(const fs::path& file) {
  PrefsDb result;
  auto fail = [&](Failure f) {
    result.db.reset();
    if (f.status != PrefsDbStatus::Damaged) result.values.Clear();
    result.status = f.status;
    result.reason = std::move(f.reason);
    return std::move(result);
  };
  const bool walLeft = Exists(WithSuffix(file, "-wal"));
  if (!Exists(file)) {
    if (walLeft) return fail(Unreadable("the file is gone but its log is left: the values it held are lost"));
    std::string why;
    if (!BuildPrefsDb(file, {}, why) || !PlaceBuiltPrefsDb(file, why))
      return fail(Failure{PrefsDbStatus::CannotOpen, why});
    return OpenPrefsDb(file);
  }
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  bool fresh = false;
  Check failed = Attempt(file, false, result, fresh);
  if (failed && failed->status == PrefsDbStatus::CannotOpen && failed->io) {
    const Failure first = *failed;
    failed = Attempt(file, true, result, fresh);
    if (!failed) result.readOnly = first.diskFull ? "the disk is full" : first.reason;
  }
  if (failed) return fail(std::move(*failed));
  if (fresh) result.lost = !ec && size == 0 && !walLeft ? "is empty" : "has no table prefs";
  sqlite3_db_config(result.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return result;
}

}  // namespace engine::detail
