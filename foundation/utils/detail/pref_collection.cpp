/*
 * Turns a collection's base string into preference keys and reads, writes or deletes one entry per
 * key. Writing items does not update the count, so callers store it themselves with WriteCount.
 */
#include "foundation/utils/detail/pref_collection.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace foundation::detail {

std::string CollectionBase(std::string_view prefix, std::string_view name) {
  std::string base(prefix);
  base += name;
  return base;
}

// Base "set_a_" with index 3 gives "set_a_3".
std::string ItemKey(std::string_view base, int index) { return std::string(base) + std::to_string(index); }

int StoredCount(std::string_view base) { return engine::Prefs::GetInt(std::string(base) + "len", 0); }

void WriteCount(std::string_view base, int count) { engine::Prefs::SetInt(std::string(base) + "len", count); }

void WriteStringItem(std::string_view base, int index, const std::string& value) {
  engine::Prefs::SetString(ItemKey(base, index), value);
}

// A missing key reads as an empty string, just like a stored empty one.
std::string ReadStringItem(std::string_view base, int index) {
  return engine::Prefs::GetString(ItemKey(base, index), "");
}

// Deletes nothing when from >= to, and leaves the "len" key alone.
void DeleteItems(std::string_view base, int from, int to) {
  for (int i = from; i < to; ++i) engine::Prefs::DeleteKey(ItemKey(base, i));
}

void ReportUnreadableItem(std::string_view base, int index, const std::exception& error) {
  engine::Debug::LogError("PlonUtils: skipped unreadable item \"" + ItemKey(base, index) + "\": " + error.what());
}

}  // namespace foundation::detail
