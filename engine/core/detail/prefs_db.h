// Opening the preference database: opens or creates the SQLite file, checks that it is a
// healthy store (a database, integrity check, nothing but the prefs table with its columns,
// every row decodable), switches it to WAL and loads every value.
// Shown by tests/prefs_sqlite_recovery_test.cpp.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/detail/prefs_map.h"
#include "engine/core/detail/sqlite_handle.h"

namespace engine::detail {

// The kind column of table prefs. Floats are stored as their IEEE-754 bit pattern in an
// INTEGER, so every float (-0, denormals, NaN payloads) reads back bit-identical.
enum PrefsKind : int { kPrefsInt = 0, kPrefsFloat = 1, kPrefsString = 2 };

enum class PrefsDbStatus {
  Ok,
  Unreadable,  // the file is not a healthy store: move it aside
  CannotOpen,  // the file could not be opened or created (permissions, I/O, locked)
};

struct PrefsDb {
  PrefsDbStatus status = PrefsDbStatus::Ok;
  std::string reason;  // why it failed
  SqliteDb db;         // open only when status is Ok
  PrefsMap values;
};

PrefsDb OpenPrefsDb(const std::filesystem::path& file);

}  // namespace engine::detail
