/*
 * Builds an object's path by climbing its parent links, and moves a transform by reading a
 * position, stepping it and writing it back in the same space.
 */
#include "foundation/extensions/transform_extensions.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

std::string TransformExtensions::GetHierarchyPath(const engine::Transform& transform) {
  std::string path = transform.gameObject().name();
  // Each ancestor goes in front: "Inventory", then "Canvas\Inventory", then "UI\Canvas\Inventory".
  for (const engine::Transform* t = transform.parent(); t; t = t->parent())
    path = t->gameObject().name() + HierarchyPathSeparator + path;
  return path;
}

void TransformExtensions::MoveTowardsWorld(engine::Transform& transform, engine::Vector3 target, float delta) {
  transform.SetPosition(engine::Vector3::MoveTowards(transform.position(), target, delta));
}

void TransformExtensions::MoveTowardsLocal(engine::Transform& transform, engine::Vector3 target, float delta) {
  transform.SetLocalPosition(engine::Vector3::MoveTowards(transform.localPosition(), target, delta));
}
