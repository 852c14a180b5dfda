// GameObject: a named node of a scene with a tag, a layer, its own active flag and a cached
// active-in-hierarchy flag, one Transform (always the first component), further components in
// order, and ordered children. Objects are owned by the World; code holds them as Ref<GameObject>
// or plain pointers that do not outlive the frame. Shown by game_object_test.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fwd.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

class GameObject final : public Object {
 public:
  // Creates an active object at the root of the active scene (an unnamed one when none is loaded).
  static GameObject* Create(std::string_view name = "New Game Object");
  ~GameObject() override;

  std::string name() const override { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Calls OnDisable at once on every live behaviour below (false), or Awake where still due and
  // OnEnable depth-first (true).
  void SetActive(bool value);

  Transform& transform() const { return *transform_; }
  Scene scene() const;
  bool isDestroyScheduled() const { return destroyScheduled_; }

  // Children and parent (the Transform offers the same with world-position keeping).
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T, class... A>
  T* AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetOrAddComponent();

  // Adds a component made elsewhere (the type registry's factories use this).
  Component* AddComponentInstance(std::unique_ptr<Component> component);

  // Replaces the transform by a derived one (RectTransform), keeping its local values and place.
  Transform* ReplaceTransform(std::unique_ptr<Transform> transform);

  // The object's path from its root: "Root/Child/Leaf".
  std::string path() const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  explicit GameObject(std::string_view name);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyRequested_ = false;  // Destroy() named this object
  bool destroyScheduled_ = false;  // it or an ancestor goes at the frame end
  bool dead_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  int sceneHandle_ = 0;     // 0 = not in any scene (being built)
  std::uint32_t teardownMark_ = 0;  // the last teardown that took it
  std::size_t worldSlot_ = 0;  // index in the world's object list
};

// --- templates ---

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = c.get();
  AddComponentInstance(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (GameObject* child : children_) child->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || activeInHierarchy_)
    if (T* t = GetComponent<T>()) return t;
  for (GameObject* child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (includeInactive || o->activeInHierarchy_)
      if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
  if (T* t = GetComponent<T>()) return t;
  return AddComponent<T>();
}

template <class T>
T* Component::GetComponent() const {
  if (!Attached("GetComponent")) return nullptr;
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  if (!Attached("GetComponents")) return {};
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  if (!Attached("GetComponentInChildren")) return nullptr;
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  if (!Attached("GetComponentsInChildren")) return {};
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  if (!Attached("GetComponentInParent")) return nullptr;
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
