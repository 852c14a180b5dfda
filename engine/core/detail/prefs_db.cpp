#include "engine/core/detail/prefs_db.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::detail {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, "
    "value NOT NULL"  // no affinity: stored exactly as bound
    ") WITHOUT ROWID";

struct Failure {
  PrefsDbStatus status;
  std::string reason;
};
using Check = std::optional<Failure>;

Failure FromSqlite(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  const bool corrupt = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  return {corrupt ? PrefsDbStatus::Unreadable : PrefsDbStatus::CannotOpen, sqlite3_errmsg(db)};
}

std::string_view Text(sqlite3_stmt* stmt, int column) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  const auto n = static_cast<std::size_t>(sqlite3_column_bytes(stmt, column));
  return p ? std::string_view(p, n) : std::string_view();
}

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

Check Unreadable(std::string reason) { return Failure{PrefsDbStatus::Unreadable, std::move(reason)}; }

// Accepts an empty database (fresh is set) or one holding only a healthy prefs table.
Check CheckSchema(sqlite3* db, bool& fresh) {
  bool hasPrefs = false, hasOther = false;
  Check failed = ForEachRow(db, "SELECT type, name FROM sqlite_schema", [&](sqlite3_stmt* s) {
    (Text(s, 0) == "table" && Text(s, 1) == "prefs" ? hasPrefs : hasOther) = true;
    return true;
  });
  if (failed) return failed;
  if (hasOther) return Unreadable("unexpected schema");
  fresh = !hasPrefs;
  if (fresh) return std::nullopt;

  std::string integrity;
  failed = ForEachRow(db, "PRAGMA integrity_check", [&](sqlite3_stmt* s) {
    integrity = Text(s, 0);
    return false;
  });
  if (failed) return failed;
  if (integrity != "ok") {
    constexpr std::string_view kHeader = "*** in database main ***\n";
    if (integrity.starts_with(kHeader)) integrity.erase(0, kHeader.size());
    std::replace(integrity.begin(), integrity.end(), '\n', ' ');
    return Unreadable("integrity check failed: " + integrity);
  }

  std::vector<std::string> columns;
  bool keyIsPrimary = false;
  failed = ForEachRow(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
    columns.emplace_back(Text(s, 1));
    if (columns.back() == "key") keyIsPrimary = sqlite3_column_int(s, 5) == 1;
    return true;
  });
  if (failed) return failed;
  if (columns != std::vector<std::string>{"key", "kind", "value"} || !keyIsPrimary)
    return Unreadable("unexpected columns in table prefs");
  return std::nullopt;
}

Check Configure(sqlite3* db) {
  std::string mode;
  Check failed = ForEachRow(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) {
    mode = Text(s, 0);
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

bool DecodeRow(sqlite3_stmt* s, PrefsMap& values) {
  if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_INTEGER)
    return false;
  const std::string_view key = Text(s, 0);
  const int type = sqlite3_column_type(s, 2);
  const sqlite3_int64 n = sqlite3_column_int64(s, 2);
  switch (sqlite3_column_int64(s, 1)) {
    case kPrefsInt:
      if (type != SQLITE_INTEGER || n < INT_MIN || n > INT_MAX) return false;
      values.SetInt(key, static_cast<int>(n));
      return true;
    case kPrefsFloat:
      if (type != SQLITE_INTEGER || n < 0 || n > UINT32_MAX) return false;
      values.SetFloat(key, std::bit_cast<float>(static_cast<std::uint32_t>(n)));
      return true;
    case kPrefsString:
      if (type != SQLITE_TEXT) return false;
      values.SetString(key, Text(s, 2));
      return true;
    default:
      return false;
  }
}

Check LoadValues(sqlite3* db, PrefsMap& values) {
  std::optional<std::string> badKey;
  Check failed = ForEachRow(db, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* s) {
    if (DecodeRow(s, values)) return true;
    badKey = Text(s, 0);
    return false;
  });
  if (failed) return failed;
  if (badKey) return Unreadable("unreadable value for key '" + *badKey + "'");
  return std::nullopt;
}

// Every check reads only; the file is changed once it is known to be a healthy store.
Check Prepare(sqlite3* db, PrefsMap& values) {
  bool fresh = false;
  if (Check failed = CheckSchema(db, fresh)) return failed;
  if (!fresh)
    if (Check failed = LoadValues(db, values)) return failed;
  if (Check failed = Configure(db)) return failed;
  if (fresh) {
    const int rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FromSqlite(db, rc);
  }
  return std::nullopt;
}

}  // namespace

PrefsDb OpenPrefsDb(const std::filesystem::path& file) {
  PrefsDb result;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
  result.db.reset(raw);
  Check failed;
  if (rc != SQLITE_OK) {
    failed = Failure{PrefsDbStatus::CannotOpen, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
  } else if (sqlite3_db_readonly(raw, "main") == 1) {
    failed = Failure{PrefsDbStatus::CannotOpen, "file is read-only"};
  } else {
    // Until the file is known to be a healthy store, closing it must neither checkpoint nor
    // remove its -wal file: a file that gets moved aside keeps all it had.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    failed = Prepare(raw, result.values);
  }
  if (failed) {
    result.db.reset();
    result.values.Clear();
    result.status = failed->status;
    result.reason = std::move(failed->reason);
    return result;
  }
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return result;
}

}  // namespace engine::detail
