/*
 * Keeps layer names and their ids in two parallel vectors, where the position is the draw order
 * and the id is a separate handle. Lookups scan the vectors and fall back to "Default". The static
 * functions forward to whichever table is current.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

template <>
SortingLayerTable& DefaultInstance<SortingLayerTable>() {
  // Fallback for reads with no current table; SortingLayer::SetLayers refuses to change it.
  static SortingLayerTable table;
  return table;
}

bool SortingLayerTable::SetLayers(const std::vector<std::string>& names) {
  // Names are checked in a local list first, so a rejected call leaves both members untouched.
  std::vector<std::string> ordered;
  for (const std::string& n : names) {
    if (n.empty()) {
      Debug::LogError("RENDER: sorting layer names must not be empty");
      return false;
    }
    if (std::find(ordered.begin(), ordered.end(), n) != ordered.end()) {
      Debug::LogError("RENDER: sorting layer '" + n + "' is listed twice");
      return false;
    }
    ordered.push_back(n);
  }
  if (std::find(ordered.begin(), ordered.end(), "Default") == ordered.end()) ordered.insert(ordered.begin(), "Default");
  ids_.clear();
  int next = 1;
  // Ids follow the given order but skip "Default": Back, Default, Front get 1, 0, 2 and draw at
  // places 0, 1, 2.
  for (const std::string& n : ordered) ids_.push_back(n == "Default" ? 0 : next++);
  names_ = std::move(ordered);
  return true;
}

int SortingLayerTable::NameToID(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return ids_[i];
  return 0;
}

bool SortingLayerTable::Contains(std::string_view name) const {
  // NameToID gives 0 for "Default" and for unknown names alike; this tells them apart.
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

std::string SortingLayerTable::IDToName(int id) const {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id) return names_[i];
  return "Default";
}

int SortingLayerTable::GetLayerValueFromID(int id) const {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id) return static_cast<int>(i);
  // An unknown id takes the place of "Default", which need not be first. The test for 0 stops the
  // recursion.
  return id == 0 ? 0 : GetLayerValueFromID(0);
}

bool SortingLayer::SetLayers(const std::vector<std::string>& names) {
  if (!ENGINE_ASSERT(HasCurrent<SortingLayerTable>(), "SortingLayer::SetLayers: no render system installed"))
    return false;
  return Current<SortingLayerTable>().SetLayers(names);
}

int SortingLayer::NameToID(std::string_view name) { return Current<SortingLayerTable>().NameToID(name); }
std::string SortingLayer::IDToName(int id) { return Current<SortingLayerTable>().IDToName(id); }
int SortingLayer::GetLayerValueFromID(int id) { return Current<SortingLayerTable>().GetLayerValueFromID(id); }

}  // namespace engine
