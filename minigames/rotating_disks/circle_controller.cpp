/*
 * Turns a disk in limited steps and takes other scene objects along by reparenting them. A step
 * enters through AddAngle, which clamps it, lets Carry probe one anchor for segments by object
 * name, and passes the resulting angle to SetAngle. SetAngle writes the rotation, refreshes
 * unLocked and only then notifies the manager, which reads that flag. Once a full chain has been
 * found, endLineRotate switches carrying off and Move coroutines take the segments to endPos.
 */
#include "minigames/rotating_disks/circle_controller.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/utils/plon_utils.h"
#include "minigames/knobs_shared/step_toward.h"
#include "minigames/rotating_disks/circle_mini_game_manager.h"

namespace {

// Every 2D collider at the anchor's position.
std::vector<engine::Transform*> HitsAt(const engine::Transform& anchor) {
  std::vector<engine::Transform*> out;
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(anchor.position(), engine::Vector2::zero(), 1.f))
    if (hit.transform) out.push_back(hit.transform);
  return out;
}

bool Named(const engine::Transform* t, const char* name) { return t->gameObject().name() == name; }

}  // namespace

float CircleController::Angle() const { return PlonUtils::RollValueF(CurrentAngle(), -180.f, 180.f); }

// Seeds oldRotation, so a DropLine that comes before any PickUp gives the line its starting
// rotation.
void CircleController::Start() {
  if (line) oldRotation = line->rotation();
}

bool CircleController::IsValidAngle(float angle) const { return InAnyUnlockZone(angle, unlockAngles, unlockAngleGap); }

// The limit holds for each call and the excess is dropped: at 90 degrees a second and a 1/60 s
// frame, a request of 10 turns the disk by 1.5.
void CircleController::AddAngle(float angle) {
  if (!_initialized) return;
  const float limit = maxSpeed * engine::Time::deltaTime();
  angle = engine::Mathf::Clamp(angle, -limit, limit);
  // Must come before SetAngle: the anchors are probed where they stand before the turn, and a
  // segment picked up here then turns with this same step.
  if (!endLineRotate) Carry(angle);
  SetAngle(angle + Angle());
}

void CircleController::Carry(float angle) {
  if (angle > 0.f)
    CarryCounterClockwise();
  else if (angle < 0.f)
    CarryClockwise();
}

// The segment's rotation has to be saved before it is overwritten with the anchor's, because
// DropLine restores it from oldRotation.
void CircleController::PickUp(engine::Transform& segment, engine::Transform& anchor) {
  segment.SetParent(&transform());
  oldRotation = segment.rotation();
  segment.SetRotation(anchor.rotation());
  segment.SetPosition(anchor.position());
}

void CircleController::DropLine() {
  if (!line) return;
  line->SetParent(Parent());
  line->SetRotation(oldRotation);
}

// Everything is released first, even without a right anchor; a segment found there is then
// parented to the disk again.
void CircleController::CarryCounterClockwise() {
  for (const engine::Ref<engine::Transform>& t : {Circle3, Circle2, line})
    if (t) t->SetParent(Parent());
  if (!rightPos) return;
  bool found = false;
  for (engine::Transform* hit : HitsAt(*rightPos)) {
    if (!Named(hit, "line")) continue;
    PickUp(*hit, *rightPos);
    found = true;
  }
  if (!found) DropLine();
}

// Each link counts only if the one before it was hit at the same point: line, line2, line3, then
// endPos. Without line2 the method returns early and leaves Circle3's parent as it is.
void CircleController::CarryClockwise() {
  if (!leftPos) return;
  const std::vector<engine::Transform*> hits = HitsAt(*leftPos);
  bool foundLine = false;
  for (engine::Transform* hit : hits) {
    if (!Named(hit, "line")) continue;
    PickUp(*hit, *leftPos);
    foundLine = true;
  }
  if (!foundLine) {
    DropLine();
    return;
  }
  bool foundLine2 = false;
  for (engine::Transform* hit : hits) {
    if (!Named(hit, "line2")) continue;
    if (Circle2) Circle2->SetParent(&transform());
    foundLine2 = true;
  }
  if (!foundLine2) {
    if (Circle2) Circle2->SetParent(Parent());
    return;
  }
  bool foundLine3 = false;
  for (engine::Transform* k : hits) {
    if (!Named(k, "line3")) continue;
    foundLine3 = true;
    if (Circle3) Circle3->SetParent(&transform());
    // The hit named "endPos" only marks the chain as complete; the segments fly to the field
    // endPos, which may be another object.
    for (engine::Transform* end : hits) {
      if (!Named(end, "endPos")) continue;
      k->gameObject().SetActive(false);
      if (Circle3) Circle3->SetParent(Parent());
      endLineRotate = true;
      StartCoroutine(Move(line, endPos));
      StartCoroutine(Move(line2, endPos));
      StartCoroutine(Move(k, endPos));
      if (Circle2) {
        if (auto* collider = Circle2->GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(true);
        Circle2->SetParent(Parent());
      }
    }
  }
  if (!foundLine3 && Circle3) Circle3->SetParent(Parent());
}

// Applies the angle directly, with neither the speed limit nor any carrying.
void CircleController::SetAngle(float angle) {
  if (!_initialized) return;
  transform().SetLocalEulerAngles({0.f, 0.f, angle});
  unLocked = IsValidAngle(angle);
  if (manager) manager->CheckOnWin();
}

void CircleController::Unlock() {
  if (_initialized && _locked && !unlockAngles.empty()) SetAngle(unlockAngles[0]);
}

void CircleController::OnPointerDown(engine::PointerEventData& eventData) { TakePointer(eventData); }

void CircleController::OnDrag(engine::PointerEventData& eventData) { DragHeldPointer(eventData, false); }

void CircleController::OnPointerExit(engine::PointerEventData& eventData) {
  if (trackPointerExit && trackPointer) PointerProcessingEnd(eventData.pointerId);
}

engine::Routine CircleController::Move(engine::Ref<engine::Transform> objMove, engine::Ref<engine::Transform> posToMove) {
  constexpr float kSpeed = 17.f;
  while (objMove && posToMove) {
    if (AtTarget(*objMove, posToMove->position())) {
      objMove->gameObject().SetActive(false);
      co_return;
    }
    StepToward(*objMove, posToMove->position(), kSpeed * engine::Time::deltaTime());
    // The fade counts frames, not seconds: an alpha of 1 is down to about 0 after ten steps,
    // whatever the distance.
    if (auto* sprite = objMove->GetComponent<engine::SpriteRenderer>()) sprite->color.a -= 0.1f;
    co_await engine::NextFrame{};
  }
}
