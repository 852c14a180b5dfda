/*
 * Turns pointer drags into a clamped handle height and a lock state. The first enable restores the
 * stored height and sets Locked silently. After that a drag moves the handle, then handles the
 * tick, then retests the lock, and derived classes are told only of flips. A drag is measured from
 * startPos, so OnPointerDown has to come before OnDrag.
 */
#include "minigames/slider_locks/slider_base.h"

#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/math/mathf.h"
#include "minigames/knobs_shared/pointer_world_point.h"

namespace {

// World y of the press hit; over nothing, of the press point through the main camera.
float PressHeight(const engine::PointerEventData& eventData) {
  if (eventData.pointerPressRaycast.isValid()) return eventData.pointerPressRaycast.worldPosition.y;
  engine::PointerEventData press = eventData;
  press.pointerCurrentRaycast = {};
  press.position = eventData.pressPosition;
  return PointerWorldPoint(press, 0.f).y;
}

}  // namespace

std::string SliderBase::PrefsKey() const { return engine::SceneManager::GetActiveScene().name() + id; }

float SliderBase::MinY() const { return lowBound ? lowBound->position().y : transform().position().y; }
float SliderBase::MaxY() const { return upBound ? upBound->position().y : transform().position().y; }

float SliderBase::ClampYPos(float y) const { return engine::Mathf::Clamp(y, MinY(), MaxY()); }

// With the target at 1.5 and a gap of 0.5, heights from 1.25 to 1.75 are unlocked, edges included.
// Without a target the slider stays locked.
bool SliderBase::IsLocked(float y) const {
  if (!targetLevel) return true;
  const float target = targetLevel->position().y;
  return !(target - unlockLevelGap / 2.f <= y && y <= target + unlockLevelGap / 2.f);
}

void SliderBase::Initialize() {
  if (initialized) return;
  engine::Vector3 p = transform().position();
  const float stored = engine::Prefs::GetFloat(PrefsKey(), p.y);
  p.y = ClampYPos(stored);
  transform().SetPosition(p);
  // Assigned directly after the move, so restoring a height does not call LockFlipped.
  Locked = IsLocked(TestedHeight());
  initialized = true;
}

void SliderBase::OnDisable() { StoreHeight(PrefsKey(), transform().position().y); }

void SliderBase::OnPointerDown(engine::PointerEventData&) { startPos = transform().position(); }

void SliderBase::OnDrag(engine::PointerEventData& eventData) {
  const float now = PointerWorldPoint(eventData, 0.f).y;
  // Adding the pointer's travel keeps the grip offset: start 0.5, press 0.2, pointer 0.9 gives 1.2
  // before clamping.
  const float newY = ClampYPos(startPos.y + (now - PressHeight(eventData)));
  transform().SetPosition({startPos.x, newY, startPos.z});
  Tick(newY);
  UpdateLockState();
}

void SliderBase::Tick(float newY) {
  // Leaving early keeps lastTickPos, so an end reached during a playing tick is not marked as
  // ticked.
  if (!tickSound || tickSound->IsPlaying("tick")) return;
  const float top = MaxY();
  const float bottom = MinY();
  if (top - unlockLevelGap <= newY && newY <= top) {
    if (lastTickPos != top) {
      tickSound->PlayRand("tick");
      lastTickPos = top;
    }
  } else if (bottom - unlockLevelGap <= newY && newY <= bottom) {
    if (lastTickPos != bottom) {
      tickSound->PlayRand("tick");
      lastTickPos = bottom;
    }
  } else {
    lastTickPos = std::numeric_limits<float>::lowest();
  }
}

void SliderBase::UpdateLockState() {
  const bool locked = IsLocked(TestedHeight());
  if (locked == Locked) return;
  Locked = locked;
  LockFlipped();
}
