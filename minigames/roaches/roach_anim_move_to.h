// RoachAnimMoveTo: for scene animations, a roach that turns by RoachRotateZ degrees, runs to
// MovePos (z 0) at SpeedRoach and then deactivates its object. Shown by tests/roaches_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

class RoachAnimMoveTo : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> MovePos;  // the target point
  float RoachRotateZ = 0.f;                // degrees turned before running
  float SpeedRoach = 2.f;                  // units per second

  void MoveRoach();

 private:
  engine::Routine Run();
};
