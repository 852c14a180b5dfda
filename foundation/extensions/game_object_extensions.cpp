/*
 * Forwards both path helpers to TransformExtensions, so an object and its components get the same
 * path.
 */
#include "foundation/extensions/game_object_extensions.h"

#include "foundation/extensions/transform_extensions.h"

bool GameObjectExtensions::IsOnScene(const engine::GameObject& gameObject) {
  // An object in a scene created without a path gives false.
  return !gameObject.scene().path().empty();
}

std::string GameObjectExtensions::GetHierarchyPath(const engine::GameObject& gameObject) {
  return TransformExtensions::GetHierarchyPath(gameObject.transform());
}

std::string ComponentExtensions::GetHierarchyPath(const engine::Component& component) {
  return TransformExtensions::GetHierarchyPath(component.transform());
}
