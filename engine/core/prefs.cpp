/*
 * Forwards each static call to the store that is current at that moment, so the same key can reach
 * different stores as the context changes. The fallback store is created on first use and then
 * shared by the whole process.
 */
#include "engine/core/prefs.h"

#include "engine/core/memory_prefs_store.h"

namespace engine {

// The declaration in prefs_store.h must be seen before any use that would instantiate the general
// template, or the program is ill-formed.
template <>
PrefsStore& DefaultInstance<PrefsStore>() {
  static PrefsStore* store = new MemoryPrefsStore();  // never destroyed: usable during exit
  return *store;
}

void Prefs::SetInt(std::string_view key, int value) { Current<PrefsStore>().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Current<PrefsStore>().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) {
  Current<PrefsStore>().SetString(key, value);
}
int Prefs::GetInt(std::string_view key, int defaultValue) {
  return Current<PrefsStore>().GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
  return Current<PrefsStore>().GetFloat(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Current<PrefsStore>().GetString(key, defaultValue);
}
bool Prefs::HasKey(std::string_view key) { return Current<PrefsStore>().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Current<PrefsStore>().DeleteKey(key); }
void Prefs::DeleteAll() { Current<PrefsStore>().DeleteAll(); }
void Prefs::Save() { Current<PrefsStore>().Save(); }

}  // namespace engine
