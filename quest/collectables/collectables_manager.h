// CollectablesManager: the persistent count of each kind of collectable, an int of the progress
// store at "COLLECTABLES_" + key (absent reads 0), and the class-wide change event raised after
// every write with (key, new count, delta). Main thread. Shown by tests/collectables_test.cpp.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/multicast.h"

namespace Collectables {

class CollectablesManager {
 public:
  CollectablesManager() = delete;

  static constexpr std::string_view PREFIX_FOR_SERIALIZATION = "COLLECTABLES_";

  using CountChange = engine::Multicast<const std::string&, int, int>;
  static CountChange& OnCollectableCountChange();

  static int Get(const std::string& key);
  // Adds `count` (negative lowers it); a zero count or an empty key does nothing.
  static void Add(const std::string& key, int count);
};

}  // namespace Collectables
