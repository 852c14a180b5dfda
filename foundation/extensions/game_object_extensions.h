// GameObjectExtensions and ComponentExtensions: get-or-add a component (true when it was
// already there), whether an object's scene has a path, and hierarchy paths joined by a
// backslash. Shown by extensions/tests/object_extensions_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class GameObjectExtensions {
 public:
  GameObjectExtensions() = delete;

  template <class T>
  static bool GetOrAddComponent(engine::GameObject& gameObject, T*& comp) {
    comp = gameObject.GetComponent<T>();
    if (comp) return true;
    comp = gameObject.AddComponent<T>();
    return false;
  }
  static bool IsOnScene(const engine::GameObject& gameObject);
  static std::string GetHierarchyPath(const engine::GameObject& gameObject);
};

class ComponentExtensions {
 public:
  ComponentExtensions() = delete;

  template <class T>
  static bool GetOrAddComponent(const engine::Component& thisComponent, T*& comp) {
    return GameObjectExtensions::GetOrAddComponent(thisComponent.gameObject(), comp);
  }
  static std::string GetHierarchyPath(const engine::Component& component);
};
