/*
 * Both overloads settle on a valid layer number first and only then start the recursive write, so
 * a refused call never leaves a tree half changed.
 */
#include "foundation/general/game_object_xts.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/layer_mask.h"

namespace Quor_common::General::Extentions {

namespace {

// Checks nothing itself, so callers must pass a valid layer. The recursion goes as deep as the
// hierarchy.
void SetLayerBelow(engine::GameObject& gameObject, int layer) {
  gameObject.SetLayer(layer);
  for (engine::GameObject* child : gameObject.children()) SetLayerBelow(*child, layer);
}

}  // namespace

void GameObjectXts::SetLayerRecursively(engine::GameObject& gameObject, std::string_view layerName) {
  const int layer = engine::LayerMask::NameToLayer(layerName);
  // A negative number means the name is unknown; layer 0 is valid.
  if (!ENGINE_ASSERT(layer >= 0, "GameObjectXts.SetLayerRecursively: no layer named \"" + std::string(layerName) + "\""))
    return;
  SetLayerBelow(gameObject, layer);
}

void GameObjectXts::SetLayerRecursively(engine::GameObject& gameObject, int layer) {
  if (!ENGINE_ASSERT(layer >= 0 && layer < 32,
                     "GameObjectXts.SetLayerRecursively: layer " + std::to_string(layer) + " is outside 0..31"))
    return;
  SetLayerBelow(gameObject, layer);
}

}  // namespace Quor_common::General::Extentions
