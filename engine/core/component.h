// Component: everything attached to a GameObject. Behaviour adds the enabled flag and the
// life-cycle hooks: Awake when the object is first active (even if disabled), OnEnable/OnDisable
// as the behaviour becomes live or not, Start before the first Update, OnDestroy when an awoken
// behaviour dies. A call that needs the object on a component not attached to one is refused
// with an assertion (the reference accessors then throw DetachedComponentError). Shown by
// lifecycle_test.cpp and detached_component_test.cpp.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class DetachedComponentError : public std::logic_error {
 public:
  DetachedComponentError() : std::logic_error("the component is not attached to an object") {}
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const {
    if (!gameObject_) RefuseDetached("gameObject");
    return *gameObject_;
  }
  Transform& transform() const;
  std::string name() const override;
  std::string ToString() const override;  // "ObjectName (TypeName)"
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool IsAttached() const { return gameObject_ != nullptr; }

  // Registered type name, or the C++ type name when unregistered.
  std::string TypeName() const;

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

  // Destroy() named it or its object (or an ancestor of its object): it goes at the frame end.
  bool isDestroyScheduled() const { return destroyScheduled_; }

 protected:
  Component() = default;
  // Whether the component is on an object; when not, logs the assertion that `call` is refused.
  bool Attached(const char* call) const;
  [[noreturn]] void RefuseDetached(const char* call) const;

 private:
  friend class GameObject;
  friend class Context;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool destroyRequested_ = false;  // Destroy() named this component
  bool destroyScheduled_ = false;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;

  // Starts a routine hosted by this behaviour; it runs at once up to its first wait. On an
  // inactive object it logs an error and returns an empty handle.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& handle);
  void StopAllCoroutines();

 protected:
  Behaviour() = default;

  // The per-frame hooks do nothing by default; a behaviour that keeps a default is left out of
  // that pass after its first call (so overrides never call these defaults).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { LeavePass(1); }
  virtual void FixedUpdate() { LeavePass(0); }
  virtual void LateUpdate() { LeavePass(2); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;
  friend class Context;
  friend class RoutineScheduler;

  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool startPending_ = false;
  std::vector<detail::RoutineRecord*> hostedRoutines_;  // its unfinished routines
  std::uint8_t unusedPasses_ = 0;      // bit per pass (0 fixed, 1 update, 2 late) left at its default
  int passSlots_[3] = {-1, -1, -1};    // index in the world's pass lists while runnable there

  void LeavePass(int pass);
};

}  // namespace engine
