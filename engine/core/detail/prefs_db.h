// Opening the preference database: checks that the file is a healthy store (integrity, only the
// prefs table, every row decodable), keeps every row that reads of a damaged one, reads one that
// cannot be written (full disk), switches it to WAL and loads every value. A missing store is
// built beside it and renamed into place. Shown by tests/prefs_sqlite_recovery_test.cpp.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/detail/prefs_map.h"
#include "engine/core/detail/sqlite_handle.h"

namespace engine::detail {

// The kind column of table prefs. Floats are stored as their IEEE-754 bit pattern in an
// INTEGER, so every finite float (-0, denormals) reads back bit-identical.
enum PrefsKind : int { kPrefsInt = 0, kPrefsFloat = 1, kPrefsString = 2 };

enum class PrefsDbStatus {
  Ok,
  Damaged,     // values holds every row that reads: move the file aside and rebuild from them
  Unreadable,  // the file is not a store at all: move it aside
  CannotOpen,  // the file could not be opened or created (permissions, I/O, locked)
};

struct DroppedRow {
  std::string key;
  std::string why;  // "int key holding text", "float value not finite", ...
};

struct PrefsDb {
  PrefsDbStatus status = PrefsDbStatus::Ok;
  std::string reason;  // why it failed or is damaged
  SqliteDb db;         // open only when status is Ok
  PrefsMap values;
  std::vector<DroppedRow> dropped;  // Damaged: rows that did not read
  std::string lost;      // Ok: how data the store had is visibly gone ("is empty", ...)
  std::string readOnly;  // Ok but unwritable: why ("the disk is full", SQLite's message)
};

PrefsDb OpenPrefsDb(const std::filesystem::path& file);

// A healthy store holding values, built at BuiltPrefsPath(file) ("<file>.new"); false with why.
std::filesystem::path BuiltPrefsPath(const std::filesystem::path& file);
bool BuildPrefsDb(const std::filesystem::path& file, const PrefsMap& values, std::string& why);
// Renames the built store to file, which must not exist; false with why.
bool PlaceBuiltPrefsDb(const std::filesystem::path& file, std::string& why);

}  // namespace engine::detail
