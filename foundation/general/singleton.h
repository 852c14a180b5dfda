// Singleton<T>: component base for one live instance per T. The first to wake registers
// (kept across scene loads when it is a root and _dontDestroyOnLoad is set) and then gets
// OnSingletonAwake; a later one destroys its whole object at once. The registration ends with
// the registered instance. Main thread. Shown by tests/singleton_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace Quor_common::General {

template <class T>
class Singleton : public engine::Behaviour {
 public:
  bool _dontDestroyOnLoad = true;  // a root instance is kept across scene loads

  // The registered instance, or none.
  static T* I() { return _instance.get(); }

 protected:
  Singleton() = default;

  virtual void OnSingletonAwake() {}

  void Awake() override {
    if (_instance) {
      engine::DestroyImmediate(&gameObject());
      return;
    }
    _instance = static_cast<T*>(this);
    if (gameObject().parent() == nullptr && _dontDestroyOnLoad) engine::DontDestroyOnLoad(&gameObject());
    OnSingletonAwake();
  }

  void OnDestroy() override {
    if (_instance.address() == this) _instance.Reset();
  }

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace Quor_common::General
