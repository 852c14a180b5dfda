// Owning handles for SQLite connections and prepared statements. A connection closes with
// sqlite3_close_v2, so statements that outlive it are still finalized safely.
// Shown by tests/prefs_store_contract_test.cpp (through SqlitePrefsStore).
#pragma once

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::detail {

struct SqliteClose {
  void operator()(sqlite3* db) const;
};
struct SqliteFinalize {
  void operator()(sqlite3_stmt* stmt) const;
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteClose>;
using SqliteStmt = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

}  // namespace engine::detail
