// GameObjectXts: sets the layer of an object and of everything below it, depth first in child
// order, by layer number or by name (through the layer-name table). An unknown name or a layer
// outside 0..31 is asserted and changes nothing. Main thread. Shown by tests/xts_test.cpp.
#pragma once

#include <string_view>

#include "engine/core/fwd.h"

namespace Quor_common::General::Extentions {

class GameObjectXts {
 public:
  GameObjectXts() = delete;

  static void SetLayerRecursively(engine::GameObject& gameObject, std::string_view layerName);
  static void SetLayerRecursively(engine::GameObject& gameObject, int layer);
};

}  // namespace Quor_common::General::Extentions
