// RotationalLock: a rotary dial turned by drags around its centre, turn buttons or tilt; unlocked
// while its angle (local Euler z, [0, 360)) lies in the zone around unlockAngle. It stores the
// angle under scene name + id at every drag end and disable and fires Locked/Unlocked then
// LockChange on every change. Shown by tests/rotational_lock_test.cpp.
#pragma once

#include <string>

#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "minigames/knobs_shared/rotary_knob.h"

class RotationalLock : public RotaryKnob,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
 public:
  std::string id;                          // second half of the preference key of the angle
  float unlockAngle = 0.f;                 // degrees, centre of the unlock zone
  float unlockAngleGap = 0.f;              // degrees, full width of the zone (0: exact angle)
  float secondUnlockAngleAddition = 0.f;   // degrees; not 0: also test angle + this
  engine::Event<bool> LockChange;          // locked, after every lock-state change
  engine::Event<> Unlocked;
  engine::Event<> Locked;

  RotationalLock() : RotaryKnob(TurningSound::Played) {}

  bool IsValidAngle(float angle) const override;
  void AddAngle(float angle) override;
  void UpdateLockState();
  void FireEvents();
  // Stores the angle and updates the lock state when the held pointer ends.
  void PointerProcessingEnd(int pointerId) override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 protected:
  // The stored angle (the scene's when none), applied to the dial.
  float StartAngle() override;
  void OnInitialized(float angle) override { _startRotation = angle; }
  void Update() override;

 private:
  float _startRotation = 0.f;  // degrees that drags and increments are measured from
  std::string PrefsPrefix() const;
};
