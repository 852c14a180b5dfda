/*
 * Copies an object or template through Instantiate and hands it a callback that walks the copy's
 * subtree, passing each component to the container. Both overloads share that callback, so live
 * originals and templates are injected alike.
 */
#include "engine/di/instantiate_injected.h"

#include <exception>
#include <vector>

#include "engine/core/guarded_call.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/di/di_container.h"

namespace engine {

namespace {

// Lists are copied first: an injected Construct may add components or children.
void InjectSubtree(DiContainer& container, GameObject& object) {
  std::vector<Component*> components;
  for (const auto& c : object.components()) components.push_back(c.get());
  for (Component* component : components) {
    CallGuarded([&] { container.InjectInto(component); }, "DI: unknown exception while injecting", component);
  }
  // Taken after this object's components were injected, so children added by their Construct are
  // walked too.
  const std::vector<GameObject*> children = object.children();
  for (GameObject* child : children) InjectSubtree(container, *child);
}

// The callback keeps a reference, so the container must outlive the Instantiate call.
BeforeAwake Injecting(DiContainer& container) {
  return [&container](GameObject& copy) { InjectSubtree(container, copy); };
}

}  // namespace

GameObject* InstantiateInjected(DiContainer& container, GameObject& original, Transform* parent) {
  return Instantiate(original, parent, Injecting(container));
}

GameObject* InstantiateInjected(DiContainer& container, const Template& original, Transform* parent) {
  return Instantiate(original, parent, Injecting(container));
}

}  // namespace engine
