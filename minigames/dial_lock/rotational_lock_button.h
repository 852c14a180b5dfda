// RotationalLockButton: a hold-to-turn button: while pressed it adds frame time x anglePerSecond
// to its dial every frame (at once, then once per frame); release or disable stops it.
// Shown by tests/rotational_lock_test.cpp.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "minigames/dial_lock/rotational_lock.h"

class RotationalLockButton : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
 public:
  float anglePerSecond = 90.f;  // degrees per second; negative turns clockwise
  engine::Ref<RotationalLock> rotationalLock;

  void OnPointerDown();
  void OnPointerUp();
  void OnPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
  void OnPointerUp(engine::PointerEventData&) override { OnPointerUp(); }

 protected:
  void OnDisable() override { OnPointerUp(); }

 private:
  engine::Coroutine _repeat;
  engine::Routine Repeat();
};
