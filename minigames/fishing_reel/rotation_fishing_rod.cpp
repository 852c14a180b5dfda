/*
 * Turns clockwise drag steps into a pull on the plate and into bends of the rod. AddAngle takes
 * each step, turns the reel through SetAngle and moves the plate, then starts FallenDown, which
 * drags the plate back frame by frame. SetAngle times the entries into target zones and starts the
 * pose changes. The routines and methods share the flags moving, coruFallenDown and won_, so
 * whatever stops a routine must also reset its flag.
 */
#include "minigames/fishing_reel/rotation_fishing_rod.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics2d/circle_collider2d.h"
#include "foundation/utils/plon_utils.h"
#include "minigames/knobs_shared/step_toward.h"

float RotationFishingRod::Angle() const { return PlonUtils::RollValueF(CurrentAngle(), -180.f, 180.f); }

bool RotationFishingRod::PlateAt(engine::Vector3 point) const { return plate && AtTarget(*plate, point); }

// Records the values FallenDown returns to; the fall speed needs a copy because SetAngle doubles
// it during play.
void RotationFishingRod::Start() {
  if (plate) plateStartPos = plate->position();
  fallenOrigSpeed = fallenSpeed;
}

bool RotationFishingRod::IsValidAngle(float angle) const { return InAnyUnlockZone(angle, unlockAngles, unlockAngleGap); }

void RotationFishingRod::AddAngle(float angle) {
  // Drags keep reaching the pressed reel after its collider is off; they must not restart the win.
  if (!_initialized || won_) return;
  // At 90 degrees per second and a frame of 1/60 s, one call turns the reel 1.5 degrees at most.
  const float limit = maxSpeed * engine::Time::deltaTime();
  angle = engine::Mathf::Clamp(angle, -limit, limit);
  if (angle >= 0.f || !plate || !endPosPlate) return;
  const engine::Vector3 end = endPosPlate->position();
  if (!PlateAt(end)) SetAngle(angle + Angle());
  // The pull depends on frame time and not on the angle, so a tiny step, or one stopped by
  // angleRange, still raises the plate in full.
  if (StepToward(*plate, end, upSpeed * engine::Time::deltaTime())) {
    won_ = true;
    // Must come before Timer starts, or it would stop that too. Stopped routines never reach their
    // own resets, so the handle and flags are cleared here by hand.
    StopAllCoroutines();
    _accelerationRoutine = {};
    coruFallenDown = false;
    moving = false;
    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
    if (Blocker) Blocker->SetActive(true);
    if (BackBtn) BackBtn->SetActive(false);
    StartCoroutine(Timer());
    return;
  }
  // The plate has already moved by now, so the routine does not find it at its start and end at
  // once. The flag keeps a second fall from running beside the first.
  if (!coruFallenDown) StartCoroutine(FallenDown());
}

void RotationFishingRod::SetAngle(float angle) {
  if (!_initialized) return;
  if (angleRange.RangeIsSet()) angle = angleRange.Clamp(angle);
  transform().SetLocalEulerAngles({0.f, 0.f, angle});
  if (!IsValidAngle(angle)) {
    inUnlocked = false;
    return;
  }
  if (inUnlocked) return;
  inUnlocked = true;
  const float now = engine::Time::time();
  // The first entry has no earlier one to measure from, so it only starts the clock.
  if (!wasInLock) {
    startTime = now;
    wasInLock = true;
    return;
  }
  const float elapsed = now - startTime;
  engine::Debug::Log(fmt::format("{}", elapsed));
  const float limit = onPos1 ? timeForFail : timeForFailFirst;
  timeCur = limit;
  // An entry during a bend changes no pose but still restarts the clock below. With entries every
  // 0.8 s and a 1 s bend, every other one counts.
  if (elapsed <= limit && !moving) {
    moving = true;
    if (!onPos1) {
      StartCoroutine(RotateFishingRod(pos1));
      onPos1 = true;
    } else if (onPos2) {
      // The third bend completes the cycle: the rod returns to its start pose and the plate falls
      // twice as fast until it is back at its start.
      fallenSpeed *= 2.f;
      StartCoroutine(RotateFishingRod(StartPos));
      onPos1 = onPos2 = false;
    } else {
      StartCoroutine(RotateFishingRod(pos2));
      onPos2 = true;
    }
  }
  startTime = now;
}

void RotationFishingRod::Unlock() {
  if (_initialized && _locked && !unlockAngles.empty()) SetAngle(unlockAngles[0]);
}

void RotationFishingRod::OnPointerDown(engine::PointerEventData& eventData) { TakePointer(eventData); }

void RotationFishingRod::OnDrag(engine::PointerEventData& eventData) { DragHeldPointer(eventData, false); }

engine::Routine RotationFishingRod::RotateFishingRod(engine::Ref<engine::Transform> toRotate) {
  const float begin = engine::Time::time();
  const float end = begin + 1.f;
  while (true) {
    co_await engine::NextFrame{};
    const float now = engine::Time::time();
    const float t = engine::Mathf::Clamp01((now - begin) / (end - begin));
    // Blends from the bone's current rotation, not a stored one, so the motion runs ahead of
    // linear and still lands on the pose at t = 1.
    if (toRotate)
      for (const engine::Ref<engine::Transform>& bone : bones)
        if (bone) bone->SetLocalRotation(engine::Quaternion::Lerp(bone->localRotation(), toRotate->localRotation(), t));
    if (now >= end) {
      moving = false;
      co_return;
    }
  }
}

engine::Routine RotationFishingRod::FallenDown() {
  if (BackBtn) BackBtn->SetActive(false);
  coruFallenDown = true;
  while (plate) {
    if (PlateAt(plateStartPos)) {
      coruFallenDown = false;
      fallenSpeed = fallenOrigSpeed;
      StartCoroutine(RotateFishingRod(StartPos));
      if (BackBtn) BackBtn->SetActive(true);
      co_return;
    }
    co_await engine::NextFrame{};
    StepToward(*plate, plateStartPos, fallenSpeed * engine::Time::deltaTime());
  }
  coruFallenDown = false;
}

// The pose change takes 1 s, so the rod is straight again before onWin fires at 1.5 s.
engine::Routine RotationFishingRod::Timer() {
  StartCoroutine(RotateFishingRod(StartPos));
  co_await engine::WaitForSeconds(1.5f);
  onWin.Invoke();
  if (Blocker) Blocker->SetActive(false);
  if (BackBtn) BackBtn->SetActive(true);
}
