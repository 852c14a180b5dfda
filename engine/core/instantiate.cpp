/*
 * Copies the original's subtree through a SceneBuilder, renames and places the copy, and attaches
 * it to the World last. The Template overload does the same with the template's root and returns
 * null when there is none.
 */
#include "engine/core/instantiate.h"

#include "engine/core/current.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/resources.h"
#include "engine/core/scene_builder.h"
#include "engine/core/world.h"

namespace engine {

GameObject* Instantiate(GameObject& original, Transform* parent, const BeforeAwake& beforeAwake) {
  if (!original.IsAlive()) {
    ENGINE_ASSERT(false, "Instantiate: the original was destroyed");
    return nullptr;
  }
  World& world = Current<World>();
  SceneBuilder builder(world, Current<TypeRegistry>(), &Current<ResourceCache>());
  CopyContext map;
  GameObject* copy = builder.CopySubtree(original, map);
  copy->SetName(original.name() + "(Clone)");
  Transform& t = copy->transform();
  // Without a parent, local and world pose coincide: an original at local x 1 under an unrotated,
  // unscaled parent at x 5 gives a copy at x 6.
  if (!parent) {
    t.SetLocalPosition(original.transform().position());
    t.SetLocalRotation(original.transform().rotation());
  }
  if (beforeAwake) beforeAwake(*copy);
  world.Attach(*copy, parent ? &parent->gameObject() : nullptr, world.activeSceneHandle());
  return copy;
}

GameObject* Instantiate(const Template& original, Transform* parent, const BeforeAwake& beforeAwake) {
  GameObject* root = original.root();
  if (!root) return nullptr;
  return Instantiate(*root, parent, beforeAwake);
}

}  // namespace engine
