// Stepped puzzle motion: a move toward a target by at most maxDelta, arriving when the squared
// distance is below 1e-10 and then landing exactly on the target. Shown by the reel and disk tests.
#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector3.h"

// Whether the transform stands at the target (squared distance below 1e-10).
inline bool AtTarget(const engine::Transform& t, engine::Vector3 target) {
  return (t.position() - target).sqrMagnitude() < 1e-10f;
}

// Moves the transform toward the target; true, and exactly there, once it has arrived.
inline bool StepToward(engine::Transform& t, engine::Vector3 target, float maxDelta) {
  t.SetPosition(engine::Vector3::MoveTowards(t.position(), target, maxDelta));
  if (!AtTarget(t, target)) return false;
  t.SetPosition(target);
  return true;
}
