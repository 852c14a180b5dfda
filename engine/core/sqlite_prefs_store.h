// SqlitePrefsStore: the app's PrefsStore, an SQLite file (WAL) in the data folder; each write is
// one durable transaction, reads come from a mirror of what is stored. A damaged file is moved
// aside and rebuilt from every row that reads; one that is no store starts fresh; a full disk's
// store is read and says so; visible data loss is logged. Main thread only.
// Shown by tests/prefs_sqlite_*_test.cpp.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/detail/prefs_map.h"
#include "engine/core/detail/sqlite_handle.h"
#include "engine/core/prefs_store.h"

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
 public:
  // Opens or creates the store at file, creating folders as needed. Returns nullptr, with an
  // error logged, when no store can be had there (for example a read-only folder).
  static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& file);

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;

  bool HasKey(std::string_view key) const override { return values_.Has(key); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override {}
  std::vector<std::string> Keys() const override { return values_.SortedKeys(); }

  const std::filesystem::path& path() const { return path_; }

 private:
  SqlitePrefsStore(std::filesystem::path path, detail::SqliteDb db, detail::PrefsMap values);

  // Binds key and kind of the upsert; returns SQLite's code.
  int BindUpsert(std::string_view key, int kind);
  // Steps a bound write when bindResult is SQLITE_OK; on failure logs
  // "PREFS: could not <describe()> in <path> (<SQLite message>)" and returns false.
  template <class Describe>
  bool Run(sqlite3_stmt* stmt, int bindResult, Describe describe);

  std::filesystem::path path_;
  detail::SqliteDb db_;
  detail::SqliteStmt upsert_;
  detail::SqliteStmt deleteKey_;
  detail::SqliteStmt deleteAll_;
  detail::PrefsMap values_;
};

}  // namespace engine
