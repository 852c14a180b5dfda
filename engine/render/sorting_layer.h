// Sorting layers: the ordered layer names renderers draw by. "Default" always exists with id 0;
// other names get ids 1, 2, ... in the order given; unknown names and ids read as "Default".
// The render system owns the context's table; without one, fronts read a "Default"-only table
// and SetLayers is refused. Shown by tests/draw_order_test.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayerTable {
 public:
  SortingLayerTable() : names_{"Default"}, ids_{0} {}

  // Names in draw order; "Default" goes first when missing. Empty or repeated names are data
  // errors: logged, and the table stays as it was (false).
  bool SetLayers(const std::vector<std::string>& names);

  int NameToID(std::string_view name) const;
  bool Contains(std::string_view name) const;
  std::string IDToName(int id) const;
  int GetLayerValueFromID(int id) const;
  const std::vector<std::string>& names() const { return names_; }  // draw order

 private:
  std::vector<std::string> names_;  // draw order
  std::vector<int> ids_;            // id of names_[i]
};

// Static front of the current context's table.
struct SortingLayer {
  static bool SetLayers(const std::vector<std::string>& names);
  static int NameToID(std::string_view name);
  static std::string IDToName(int id);
  static int GetLayerValueFromID(int id);
};

}  // namespace engine
