// Factories of the container's component services (a new object, or a copy of a template),
// kept across loads and injected before Awake: the service through its own Construct, the rest
// by registered injectors. The container holds the component without owning it. Used by the
// installers here and by the modules above that bind services of their own.
// Shown by tests/boot_strap_installer_test.cpp.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/di/di_container.h"

namespace QuorSubmodules::QuorCommon::General::Installers {

template <class T>
std::shared_ptr<T> Unowned(T* component) {
  return std::shared_ptr<T>(std::shared_ptr<T>(), component);
}

template <class T>
void InjectGuarded(engine::DiContainer& container, engine::Component& component) {
  try {
    if (auto* service = dynamic_cast<T*>(&component))
      container.Inject(*service);
    else
      container.InjectInto(&component);
  } catch (const std::exception& error) {
    engine::Debug::LogException(error, &component);
  }
}

template <class T>
void InjectSubtree(engine::DiContainer& container, engine::GameObject& object) {
  std::vector<engine::Component*> components;
  for (const auto& c : object.components()) components.push_back(c.get());
  for (engine::Component* component : components) InjectGuarded<T>(container, *component);
  const std::vector<engine::GameObject*> children = object.children();
  for (engine::GameObject* child : children) InjectSubtree<T>(container, *child);
}

template <class T>
std::shared_ptr<T> NewComponentOnNewObject(engine::DiContainer& container, const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetActive(false);
  T* component = object->AddComponent<T>();
  InjectGuarded<T>(container, *component);
  engine::DontDestroyOnLoad(object);
  object->SetActive(true);
  return Unowned(component);
}

template <class T>
std::shared_ptr<T> ComponentOfNewInstance(engine::DiContainer& container, const std::shared_ptr<engine::Template>& original,
                                          const std::string& field, const std::string& name) {
  if (!original || !original->root() || !original->root()->GetComponent<T>()) {
    engine::Debug::LogError(fmt::format("BootStrapInstaller: {} holds no template carrying a {}; a new object carries it",
                                        field, name));
    return NewComponentOnNewObject<T>(container, name);
  }
  engine::GameObject* copy = engine::Instantiate(
      *original, nullptr, [&container](engine::GameObject& made) { InjectSubtree<T>(container, made); });
  engine::DontDestroyOnLoad(copy);
  return Unowned(copy->GetComponent<T>());
}

// FromFactory arguments.
template <class T>
auto OnNewObject(std::string name) {
  return [name = std::move(name)](engine::DiContainer& c) { return NewComponentOnNewObject<T>(c, name); };
}

template <class T>
auto FromTemplate(std::shared_ptr<engine::Template> original, std::string field, std::string name) {
  return [original = std::move(original), field = std::move(field), name = std::move(name)](engine::DiContainer& c) {
    return ComponentOfNewInstance<T>(c, original, field, name);
  };
}

}  // namespace QuorSubmodules::QuorCommon::General::Installers
