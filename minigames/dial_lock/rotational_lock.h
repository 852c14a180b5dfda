// RotationalLock: a rotary dial turned by drags around its centre, turn buttons or tilt; unlocked
// while its angle (local Euler z, [0, 360)) lies in the zone around unlockAngle. It stores the
// angle under scene name + id at every drag end and disable and fires Locked/Unlocked then
// LockChange on every change. Shown by tests/rotational_lock_test.cpp.
#pragma once

#include <string>

#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "minigames/dial_lock/rotary_knob.h"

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

  void Initialize(bool force);
  bool IsValidAngle(float angle) const;
  void AddAngle(float angle) override;
  void UpdateLockState();
  void FireEvents();
  void PointerProcessingEnd(int pointerId);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float _startRotation = 0.f;  // degrees that drags and increments are measured from
  std::string PrefsPrefix() const;
};
