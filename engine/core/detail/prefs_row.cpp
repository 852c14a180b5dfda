/*
 * Turns the current row of a prefs query into a typed entry of the map, or into a phrase saying
 * why it cannot. Storage types are checked before values are trusted, then the kind number picks
 * the one type and range the value must have. The map is written only after the checks pass, so a
 * refused row leaves it as it was.
 */
#include "engine/core/detail/prefs_row.h"

#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/core/detail/prefs_db.h"

namespace engine::detail {
namespace {

std::string_view TypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "a blob";
    default: return "null";
  }
}

std::string Holding(std::string_view kind, int type) {
  return std::string(kind) + " key holding " + std::string(TypeName(type));
}

}  // namespace

// The text call comes first because it may convert the column, and the byte count must describe
// the converted text. Taking the length from SQLite keeps embedded NULs. The view dies when the
// statement steps, resets or is finalized.
std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  const auto n = static_cast<std::size_t>(sqlite3_column_bytes(stmt, column));
  return p ? std::string_view(p, n) : std::string_view();
}

std::optional<std::string> DecodePrefsRow(sqlite3_stmt* s, PrefsMap& values) {
  if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return "key stored as " + std::string(TypeName(sqlite3_column_type(s, 0)));
  if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return "kind stored as " + std::string(TypeName(sqlite3_column_type(s, 1)));
  const std::string_view key = ColumnText(s, 0);
  const int type = sqlite3_column_type(s, 2);
  const sqlite3_int64 n = sqlite3_column_int64(s, 2);
  const sqlite3_int64 kind = sqlite3_column_int64(s, 1);
  switch (kind) {
    case kPrefsInt:
      if (type != SQLITE_INTEGER) return Holding("int", type);
      if (n < INT_MIN || n > INT_MAX) return "int value beyond range";
      values.SetInt(key, static_cast<int>(n));
      return std::nullopt;
    case kPrefsFloat: {
      if (type != SQLITE_INTEGER) return Holding("float", type);
      if (n < 0 || n > UINT32_MAX) return "float value beyond range";
      // The integer holds the float's 32 bits: 1069547520 becomes 1.5, while 2139095040 is
      // infinity and is refused below.
      const float f = std::bit_cast<float>(static_cast<std::uint32_t>(n));
      if (!std::isfinite(f)) return "float value not finite";
      values.SetFloat(key, f);
      return std::nullopt;
    }
    case kPrefsString:
      if (type != SQLITE_TEXT) return Holding("string", type);
      values.SetString(key, ColumnText(s, 2));
      return std::nullopt;
    default:
      return "unknown kind " + std::to_string(kind);
  }
}

}  // namespace engine::detail
