// MoveTowards: moves its object to a world point at moveSpeed in scaled time, one move at a
// time; on arrival it calls moveEnd and, when asked, removes this component (not the object).
// Shown by tests/move_towards_test.cpp.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

class MoveTowards : public engine::Behaviour {
 public:
  std::function<void()> moveEnd;  // set by code; called on arrival
  float moveSpeed = 30.f;         // world units per second
  bool destroyOnMoveEnd = false;

  // Replaces the running move.
  void Move(engine::Vector3 position, bool destroyOnEnd);
  // Stops the running move; its handle stays (a later Move stops it again harmlessly).
  void Stop();

 private:
  engine::Routine MoveRoutine(engine::Vector3 position);

  engine::Coroutine move_;
};
