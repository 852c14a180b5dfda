// ActionBehaviour: runs its `action` event now or after a delay in scaled time, when its
// activity condition holds. One delayed run is pending at most; a second request is dropped and
// disabling cancels it; a zero delay always runs at once. Shown by tests/action_behaviour_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"

enum class InvokeType { Always = 0, IfActiveInHierarchy = 1, IfActiveSelf = 2 };

class ActionBehaviour : public engine::Behaviour {
 public:
  InvokeType invokeType = InvokeType::Always;
  float defaultDelay = 0.f;  // seconds of scaled time
  engine::Event<> action;

  void Invoke() { Invoke(defaultDelay); }
  void Invoke(float delay);
  bool CanBeIvoked() const;

 protected:
  void OnDisable() override;

 private:
  engine::Routine Delayed(float delay);

  engine::Coroutine pending_;
};
