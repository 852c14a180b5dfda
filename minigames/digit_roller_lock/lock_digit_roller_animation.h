// LockDigitRollerAnimation: spins the rollers of a lock for show: Rotate(times) drags every
// roller's image down through `times` digits at rotationSpeed and fires onRollEnd; the lock's
// combination never changes, and disabling mid-spin snaps each roller back to its digit.
// Shown by tests/lock_digit_roller_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "minigames/digit_roller_lock/lock_digit_roller.h"
#include "services/sound/play_sound.h"

class LockDigitRollerAnimation : public engine::Behaviour {
 public:
  float rotationSpeed = 1.f;  // box units of drag per second
  engine::Ref<PlaySound> sound;  // set "tick"
  std::vector<engine::Ref<LockDigitRoller>> rollers;
  engine::Event<> onRollEnd;

  void Rotate(int times);

 protected:
  void OnDisable() override;

 private:
  engine::Coroutine _routine;
  bool _spinning = false;  // the routine runs (kept apart: deactivation ends routines first)
  engine::Routine Spin(int times);
};
