/*
 * Turns the dial from a remembered start angle and derives its lock state from where it then
 * stands. While a tracked pointer holds the dial, AddAngle only turns it, and the lock state and
 * the stored angle follow when the pointer ends. Without a held pointer the state is updated on
 * each AddAngle.
 */
#include "minigames/dial_lock/rotational_lock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "foundation/progress/utils.h"
#include "foundation/utils/plon_utils.h"

std::string RotationalLock::PrefsPrefix() const { return engine::SceneManager::GetActiveScene().name(); }

float RotationalLock::StartAngle() {
  const engine::Vector3 euler = transform().localEulerAngles();
  const float stored = Custom::Utils::GetProgressF(id, PrefsPrefix(), PlonUtils::RollValueF(euler.z, -180.f, 180.f));
  transform().SetLocalEulerAngles({euler.x, euler.y, stored});
  return stored;
}

bool RotationalLock::IsValidAngle(float angle) const {
  return InUnlockRange(angle, unlockAngle, unlockAngleGap, secondUnlockAngleAddition);
}

void RotationalLock::AddAngle(float angle) {
  if (!_initialized) return;
  // Outside a drag, buttons and tilt turn on from where the dial stands, so their steps add up.
  const bool dragged = trackPointer && _pointerId != INVALID_POINTER_ID;
  if (trackPointer && !dragged) _startRotation = CurrentAngle();
  // During a drag _startRotation stays put, so angle is the whole turn since the press: from 30,
  // calls with 10 and 25 give 40 and 55.
  const float target = _startRotation + angle;
  PitchToTurnSpeed(target);
  transform().SetLocalEulerAngles({0.f, 0.f, target});
  if (!dragged) UpdateLockState();
}

void RotationalLock::UpdateLockState() {
  const float a = CurrentAngle();
  const bool locked = !IsValidAngle(a);
  if (locked != _locked) {
    // Stored before the events because FireEvents reports _locked.
    _locked = locked;
    FireEvents();
  }
  // With trackPointer off AddAngle does not move the start, so without this repeated steps would
  // not add up.
  if (!trackPointer) _startRotation = a;
}

void RotationalLock::FireEvents() {
  if (_locked)
    Locked.Invoke();
  else
    Unlocked.Invoke();
  LockChange.Invoke(_locked);
}

void RotationalLock::PointerProcessingEnd(int pointerId) {
  if (pointerId != _pointerId) return;
  Custom::Utils::SetProgressF(id, PrefsPrefix(), CurrentAngle());
  // Let go before the update, so a listener that calls AddAngle is not taken for a drag.
  _pointerId = INVALID_POINTER_ID;
  UpdateLockState();
}

void RotationalLock::OnPointerDown(engine::PointerEventData& eventData) {
  const float start = PlonUtils::RollValueF(CurrentAngle(), -180.f, 180.f);
  // A press that is not taken leaves the start of the current drag alone.
  if (TakePointer(eventData)) _startRotation = start;
}

void RotationalLock::OnDrag(engine::PointerEventData& eventData) { DragHeldPointer(eventData, true); }

void RotationalLock::OnPointerUp(engine::PointerEventData& eventData) { PointerProcessingEnd(eventData.pointerId); }

void RotationalLock::OnPointerExit(engine::PointerEventData& eventData) {
  if (trackPointerExit && trackPointer) PointerProcessingEnd(eventData.pointerId);
}

void RotationalLock::Update() { UpdateRotationSound(); }
