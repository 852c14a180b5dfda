/*
 * Answers the typed reads from the in-memory map, passing the caller's default along for the map
 * to use; the writes are inline in the class.
 */
#include "engine/core/memory_prefs_store.h"

namespace engine {

int MemoryPrefsStore::GetInt(std::string_view key, int defaultValue) const {
  return values_.GetInt(key, defaultValue);
}

float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return values_.GetFloat(key, defaultValue);
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return values_.GetString(key, defaultValue);
}

}  // namespace engine
