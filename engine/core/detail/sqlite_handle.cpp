/*
 * Deleters that let unique_ptr close connections and finalize statements; null never reaches them.
 */
#include "engine/core/detail/sqlite_handle.h"

#include <sqlite3.h>

namespace engine::detail {

void SqliteClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteFinalize::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

}  // namespace engine::detail
