// One row of table prefs (key, kind, value): how it is read back into a PrefsMap, and the
// table's definition. A row reads only as its kind's exact type and range: an int kind holds an
// INTEGER in int range, a float kind the bit pattern of a finite float, a string kind TEXT.
// Shown by tests/prefs_sqlite_recovery_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/detail/prefs_map.h"

struct sqlite3_stmt;

namespace engine::detail {

inline constexpr const char* kPrefsCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, "
    "value NOT NULL"  // no affinity: stored exactly as bound
    ") WITHOUT ROWID";

// The text of a result column (empty for NULL).
std::string_view ColumnText(sqlite3_stmt* stmt, int column);

// Stores the row (columns key, kind, value) in values; why not, when it does not read.
std::optional<std::string> DecodePrefsRow(sqlite3_stmt* stmt, PrefsMap& values);

}  // namespace engine::detail
