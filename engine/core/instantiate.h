// Instantiate: deep-copies an object (or a template's root) with every registered component,
// field by field; handles inside the copied subtree lead to the copies, others stay. The copy
// keeps the active flags, is named "<name>(Clone)", and beforeAwake sees it before its Awake.
// Shown by instantiate_test.cpp.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

// The copy goes under `parent` (local values kept) or to the root of the active scene (keeping
// the original's world pose), where its Awake/OnEnable run; `beforeAwake` (dependency injection)
// sees the finished copy first.
using BeforeAwake = std::function<void(GameObject& copy)>;

GameObject* Instantiate(GameObject& original, Transform* parent = nullptr, const BeforeAwake& beforeAwake = {});
GameObject* Instantiate(const Template& original, Transform* parent = nullptr, const BeforeAwake& beforeAwake = {});

// Instantiates the component's object and returns the copy's matching component.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(T& originalComponent, Transform* parent = nullptr, const BeforeAwake& beforeAwake = {}) {
  GameObject& source = originalComponent.gameObject();
  GameObject* copy = Instantiate(source, parent, beforeAwake);
  if (!copy) return nullptr;
  const auto& from = source.components();
  const auto& to = copy->components();
  for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
    if (from[i].get() == &originalComponent) return dynamic_cast<T*>(to[i].get());
  return copy->GetComponent<T>();
}

}  // namespace engine
