// ForceAwakeCaller: at creation calls ForcedAwake() on the IForcedAwakeReceiver components of
// its own object (when `callForThis`) and then of each object of `callFor`, in list order;
// children are not served. An empty entry is skipped with a warning.
// Shown by persist/tests/force_awake_caller_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/fwd.h"
#include "engine/core/ref.h"

class ForceAwakeCaller : public engine::Behaviour {
 public:
  bool callForThis = true;                       // serve the own object too
  std::vector<engine::Ref<engine::GameObject>> callFor;  // further objects, in order

  // ForcedAwake() on every receiver component of `obj` itself, in component order.
  void CallForGameObject(engine::GameObject* obj);

 protected:
  void Awake() override;
};
