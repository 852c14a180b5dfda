/*
 * Stores collections, vectors and quaternions in the engine's preferences as flat keys. A
 * collection is a count under its base key plus "len" and one entry per index, so loading and
 * deleting read the count first. Vectors and quaternions use one float per component with a suffix
 * for the axis. Loading a collection adds to what the caller's container already holds.
 */
#include "engine/core/prefs.h"
#include "foundation/utils/plon_utils.h"

namespace detail = foundation::detail;

namespace {

template <class Ints>
void SaveInts(const std::string& base, const Ints& items) {
  detail::WriteCount(base, static_cast<int>(items.size()));
  int i = 0;
  for (int item : items) engine::Prefs::SetInt(detail::ItemKey(base, i++), item);
}

template <class Ints>
bool LoadInts(const std::string& base, Ints& items) {
  // A missing count means nothing was saved, which differs from a saved empty collection: that one
  // has a count of 0 and returns true.
  if (!engine::Prefs::HasKey(base + "len")) return false;
  const int count = detail::StoredCount(base);
  // Inserting at end() suits both containers: a vector appends in order, and a set takes the
  // position as a hint and drops duplicates. A missing item loads as 0.
  for (int i = 0; i < count; ++i) items.insert(items.end(), engine::Prefs::GetInt(detail::ItemKey(base, i), 0));
  return true;
}

// The different prefixes let a set and a list share one name without overwriting each other.
std::string SetBase(std::string_view name) { return "set_" + std::string(name) + "_"; }
std::string ListBase(std::string_view name) { return "lsi_" + std::string(name) + "_"; }
std::string Part(std::string_view name, const char* suffix) { return std::string(name) + suffix; }

}  // namespace

void PlonUtils::DeleteCollection(std::string_view name, std::string_view prefix) {
  const std::string base = detail::CollectionBase(prefix, name);
  // The items go before the count, because the count says how many there are to delete.
  detail::DeleteItems(base, 0, detail::StoredCount(base));
  engine::Prefs::DeleteKey(base + "len");
}

void PlonUtils::SaveStringCollection(const std::vector<std::string>& col, std::string_view name,
                                     std::string_view prefix) {
  // Strings are stored as they are, so the converter returns its input.
  SaveCollection(col, name, prefix, [](const std::string& s) { return s; });
}

void PlonUtils::LoadStringCollection(std::vector<std::string>& col, std::string_view name, std::string_view prefix) {
  LoadCollection(col, name, prefix, [](const std::string& s) { return s; });
}

void PlonUtils::SaveIntSet(std::string_view name, const std::set<int>& set) { SaveInts(SetBase(name), set); }
bool PlonUtils::LoadIntSet(std::string_view name, std::set<int>& set) { return LoadInts(SetBase(name), set); }
void PlonUtils::SaveIntList(std::string_view name, const std::vector<int>& list) { SaveInts(ListBase(name), list); }
bool PlonUtils::LoadIntList(std::string_view name, std::vector<int>& list) { return LoadInts(ListBase(name), list); }

// The suffixes _x, _y and _z are also used by SaveQuaternion, so a vector and a quaternion need
// different names.
void PlonUtils::SaveVector3(std::string_view name, engine::Vector3 vec) {
  engine::Prefs::SetFloat(Part(name, "_x"), vec.x);
  engine::Prefs::SetFloat(Part(name, "_y"), vec.y);
  engine::Prefs::SetFloat(Part(name, "_z"), vec.z);
}

// Absent components read as 0, so the result cannot tell a missing vector from a saved zero one.
engine::Vector3 PlonUtils::LoadVector3(std::string_view name) {
  return {engine::Prefs::GetFloat(Part(name, "_x"), 0), engine::Prefs::GetFloat(Part(name, "_y"), 0),
          engine::Prefs::GetFloat(Part(name, "_z"), 0)};
}

void PlonUtils::DeleteVector3(std::string_view name) {
  for (const char* suffix : {"_x", "_y", "_z"}) engine::Prefs::DeleteKey(Part(name, suffix));
}

void PlonUtils::SaveQuaternion(std::string_view name, engine::Quaternion qu) {
  engine::Prefs::SetFloat(Part(name, "_x"), qu.x);
  engine::Prefs::SetFloat(Part(name, "_y"), qu.y);
  engine::Prefs::SetFloat(Part(name, "_z"), qu.z);
  engine::Prefs::SetFloat(Part(name, "_w"), qu.w);
}

engine::Quaternion PlonUtils::LoadQuaternion(std::string_view name) {
  engine::Quaternion q;
  q.x = engine::Prefs::GetFloat(Part(name, "_x"), 0);
  q.y = engine::Prefs::GetFloat(Part(name, "_y"), 0);
  q.z = engine::Prefs::GetFloat(Part(name, "_z"), 0);
  q.w = engine::Prefs::GetFloat(Part(name, "_w"), 0);
  return q;
}

void PlonUtils::DeleteQuaternion(std::string_view name) {
  for (const char* suffix : {"_x", "_y", "_z", "_w"}) engine::Prefs::DeleteKey(Part(name, suffix));
}
