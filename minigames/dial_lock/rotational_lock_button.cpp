/*
 * Runs one turning loop per press, with a shared handle that stops a second press from stacking
 * another.
 */
#include "minigames/dial_lock/rotational_lock_button.h"

#include "engine/core/time.h"

void RotationalLockButton::OnPointerDown() {
  if (!_repeat.isRunning()) _repeat = StartCoroutine(Repeat());
}

void RotationalLockButton::OnPointerUp() {
  if (_repeat) StopCoroutine(_repeat);
  _repeat = {};
}

engine::Routine RotationalLockButton::Repeat() {
  while (true) {
    // Tested on each pass, so the loop idles while no dial is set.
    if (rotationalLock) rotationalLock->AddAngle(engine::Time::deltaTime() * anglePerSecond);
    co_await engine::NextFrame{};
  }
}
