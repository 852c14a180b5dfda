/*
 * Keeps preferences in an SQLite table and mirrors them in memory. Opening reads the table into
 * the mirror, after moving a damaged or unreadable file aside where needed, and prepares three
 * write statements that are reused for the store's life. A write binds its parameters, steps its
 * statement through Run and changes the mirror once SQLite reports success. Reads look at the
 * mirror alone, so they never touch the file. The setters return nothing: a failed write shows up
 * as a logged error and an unchanged value.
 */
#include "engine/core/sqlite_prefs_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <optional>
#include <system_error>

#include "engine/core/detail/prefs_db.h"
#include "engine/core/detail/prefs_move_aside.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A key has one row whatever its kind, so storing a string under a key that held an int replaces
// both kind and value.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// A failed prepare is not reported here: it leaves the handle null, and Open checks all three
// handles once the store is constructed.
detail::SqliteStmt PrepareWrite(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  return detail::SqliteStmt(stmt);
}

// Texts are bound without a copy: every write rebinds all its parameters before it steps.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string Stamp() { return detail::CorruptStamp(std::chrono::system_clock::now()); }

// A damaged store: its readable values are built into a new file, the damaged one is moved
// aside and the new one takes its place. False, with the error logged, when that fails.
bool Rebuild(const fs::path& file, const detail::PrefsDb& damaged) {
  for (const detail::DroppedRow& row : damaged.dropped)
    Debug::LogError(fmt::format("PREFS: dropped key '{}' of store {} ({})", row.key, file.string(), row.why));
  // The new file is built before the damaged one is touched, so a failed build leaves the damaged
  // file in its place.
  std::string why;
  if (!detail::BuildPrefsDb(file, damaged.values, why)) {
    Debug::LogError(fmt::format("PREFS: store {} is damaged ({}) and its values could not be kept ({})",
                                file.string(), damaged.reason, why));
    return false;
  }
  const detail::MovedAside moved = detail::MoveAside(file, Stamp());
  // An empty path means the move failed; the built file is then not placed, and the message takes
  // its reason from the move instead of from why.
  if (moved.path.empty() || !detail::PlaceBuiltPrefsDb(file, why)) {
    Debug::LogError(fmt::format("PREFS: store {} is damaged ({}) and could not be moved aside ({})", file.string(),
                                damaged.reason, moved.path.empty() ? moved.error : why));
    return false;
  }
  Debug::LogError(fmt::format("PREFS: store {} is damaged ({}); moved aside to {}, every value that reads is kept",
                              file.string(), damaged.reason, moved.path.string()));
  return true;
}

// The healthy store database at file, moving an unreadable or damaged one aside first;
// nothing, with the reason logged, when none can be had.
std::optional<detail::PrefsDb> OpenOrRecover(const fs::path& file) {
  detail::PrefsDb db = detail::OpenPrefsDb(file);
  if (db.status == detail::PrefsDbStatus::Damaged) {
    if (!Rebuild(file, db)) return std::nullopt;
    // Opened again because the file at this path is now the rebuilt one; its status goes through
    // the same check below as a first open.
    db = detail::OpenPrefsDb(file);
  } else if (db.status == detail::PrefsDbStatus::Unreadable) {
    const detail::MovedAside moved = detail::MoveAside(file, Stamp());
    if (moved.path.empty()) {
      Debug::LogError(fmt::format("PREFS: store {} is unreadable ({}) and could not be moved aside ({})",
                                  file.string(), db.reason, moved.error));
      return std::nullopt;
    }
    Debug::LogError(fmt::format("PREFS: store {} is unreadable ({}); moved aside to {}, starting fresh",
                                file.string(), db.reason, moved.path.string()));
    db = detail::OpenPrefsDb(file);
  }
  // Covers a first open that failed for another reason as well as a reopen that is still not
  // healthy. Recovery is tried once, so a file that stays bad cannot cause a loop.
  if (db.status != detail::PrefsDbStatus::Ok) {
    Debug::LogError(fmt::format("PREFS: cannot open store {} ({})", file.string(), db.reason));
    return std::nullopt;
  }
  // Lost values and a store that cannot be written are logged but still count as opened, so the
  // game runs with whatever could be read.
  if (!db.lost.empty())
    Debug::LogError(fmt::format("PREFS: store {} {}: the values it held are lost", file.string(), db.lost));
  if (!db.readOnly.empty())
    Debug::LogError(fmt::format("PREFS: store {} cannot be written ({}): the saved values are read, but changes "
                                "cannot be saved until it can be written again",
                                file.string(), db.readOnly));
  return db;
}

}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const fs::path& file) {
  if (file.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
      Debug::LogError(fmt::format("PREFS: cannot create folder {} for store {} ({})",
                                  file.parent_path().string(), file.string(), ec.message()));
      return nullptr;
    }
  }
  std::optional<detail::PrefsDb> db = OpenOrRecover(file);
  if (!db) return nullptr;
  std::unique_ptr<SqlitePrefsStore> store(
      new SqlitePrefsStore(file, std::move(db->db), std::move(db->values)));
  if (!store->upsert_ || !store->deleteKey_ || !store->deleteAll_) {
    Debug::LogError(fmt::format("PREFS: cannot open store {} ({})", file.string(),
                                sqlite3_errmsg(store->db_.get())));
    return nullptr;
  }
  return store;
}

// Members are initialised in the order the class declares them, so db_ must stay declared before
// the three statements: they are prepared on it, and they are destroyed before it.
SqlitePrefsStore::SqlitePrefsStore(fs::path path, detail::SqliteDb db, detail::PrefsMap values)
    : path_(std::move(path)),
      db_(std::move(db)),
      upsert_(PrepareWrite(db_.get(), kUpsert)),
      deleteKey_(PrepareWrite(db_.get(), kDeleteKey)),
      deleteAll_(PrepareWrite(db_.get(), kDeleteAll)),
      values_(std::move(values)) {}

// Returns the first failing code, which the setters carry on to Run so that a half-bound statement
// is never stepped.
int SqlitePrefsStore::BindUpsert(std::string_view key, int kind) {
  const int rc = BindText(upsert_.get(), 1, key);
  return rc == SQLITE_OK ? sqlite3_bind_int(upsert_.get(), 2, kind) : rc;
}

template <class Describe>
bool SqlitePrefsStore::Run(sqlite3_stmt* stmt, int bindResult, Describe describe) {
  // These statements return no rows, so SQLITE_DONE is the one success code. A failed bind skips
  // the step and is reported the same way.
  const int rc = bindResult == SQLITE_OK ? sqlite3_step(stmt) : bindResult;
  if (rc == SQLITE_DONE) {
    sqlite3_reset(stmt);
    return true;
  }
  // The message is copied before the reset because later SQLite calls may overwrite the text. The
  // reset on both paths readies the statement for its next use. describe runs on failure only, so
  // a successful write formats no text.
  const std::string message = sqlite3_errmsg(db_.get());
  sqlite3_reset(stmt);
  Debug::LogError(fmt::format("PREFS: could not {} in {} ({})", describe(), path_.string(), message));
  return false;
}

void SqlitePrefsStore::SetInt(std::string_view key, int value) {
  int rc = BindUpsert(key, detail::kPrefsInt);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_.get(), 3, value);
  // The mirror follows the file: when the write fails, GetInt keeps returning the earlier value or
  // the default.
  if (Run(upsert_.get(), rc, [&] { return fmt::format("store key '{}'", key); }))
    values_.SetInt(key, value);
}

void SqlitePrefsStore::SetFloat(std::string_view key, float value) {
  if (!detail::AcceptFloat(key, value)) return;
  int rc = BindUpsert(key, detail::kPrefsFloat);
  // The float's bit pattern is stored as an integer, so it reads back exactly. 64 bits are needed
  // because negative floats have the top bit set: 1.0f is 1065353216, but -1.0f is 3212836864,
  // beyond a signed 32-bit int.
  if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_.get(), 3, std::bit_cast<std::uint32_t>(value));
  if (Run(upsert_.get(), rc, [&] { return fmt::format("store key '{}'", key); }))
    values_.SetFloat(key, value);
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
  int rc = BindUpsert(key, detail::kPrefsString);
  if (rc == SQLITE_OK) rc = BindText(upsert_.get(), 3, value);
  if (Run(upsert_.get(), rc, [&] { return fmt::format("store key '{}'", key); }))
    values_.SetString(key, value);
}

int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) const {
  return values_.GetInt(key, defaultValue);
}

float SqlitePrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return values_.GetFloat(key, defaultValue);
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return values_.GetString(key, defaultValue);
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
  if (!values_.Has(key)) return;  // the mirror matches the file: nothing to delete
  const int rc = BindText(deleteKey_.get(), 1, key);
  if (Run(deleteKey_.get(), rc, [&] { return fmt::format("delete key '{}'", key); }))
    values_.Erase(key);
}

void SqlitePrefsStore::DeleteAll() {
  // The statement has no parameters, so SQLITE_OK stands in for the bind result.
  if (Run(deleteAll_.get(), SQLITE_OK, [] { return std::string("delete all keys"); }))
    values_.Clear();
}

}  // namespace engine
