/*
 * A strike runs in a fixed order: OnPointerClick starts the animation and the flight and remembers
 * the target in hittedSoldier, OnHit uses that target up, and OnHitEnd sends the hand home. The
 * tap area stays disabled from the click to OnHitEnd, which keeps a second tap from replacing the
 * target midway.
 */
#include "minigames/keypads/hand_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void HandController::Awake() {
  if (handAnimTransform) handInitialPosition = handAnimTransform->position();
  _collider = GetComponent<engine::Collider2D>();
}

bool HandController::Strikes(const engine::Ref<ActionBehaviour>& soldier, engine::Vector2 point) {
  if (!soldier || !soldier->gameObject().activeInHierarchy()) return false;
  auto* collider = soldier->GetComponent<engine::Collider2D>();
  return collider && collider->OverlapPoint(point);
}

void HandController::OnPointerClick(engine::PointerEventData& eventData) {
  const engine::Vector3 p = eventData.pointerCurrentRaycast.worldPosition;
  if (playHurtAnim) playHurtAnim->PlayDefinedClip();
  if (_collider) _collider->SetEnabled(false);
  if (handAnimTransform) {
    const engine::Vector3 hand = handAnimTransform->position();
    MoveHand({p.x, hand.y, hand.z});
  }
  const engine::Vector2 point{p.x, p.y};
  // Where both soldiers cover the point, the first one takes the hit.
  if (Strikes(hurtBehaviour_soldier1, point))
    hittedSoldier = hurtBehaviour_soldier1;
  else if (Strikes(hurtBehaviour_soldier2, point))
    hittedSoldier = hurtBehaviour_soldier2;
  else
    hittedSoldier = nullptr;
}

void HandController::OnHit() {
  if (!hittedSoldier) return;
  hittedSoldier->Invoke();
  // Forgotten after use, so a repeated OnHit in the same strike does not count twice.
  hittedSoldier = nullptr;
  --soldiersCount;
  if (soldiersCount == 0) onAllSoldiersDefeted.Invoke();
}

void HandController::OnHitEnd() {
  if (_collider) _collider->SetEnabled(true);
  MoveHand(handInitialPosition);
}

void HandController::MoveHand(engine::Vector3 target) {
  // Two flights at once would both write the hand's position every frame.
  if (flight_.isRunning()) StopCoroutine(flight_);
  flight_ = StartCoroutine(Flight(target));
}

engine::Routine HandController::Flight(engine::Vector3 target) {
  if (!handAnimTransform) co_return;
  const engine::Vector3 start = handAnimTransform->position();
  float t = 0;
  while (true) {
    // Capped so the hand ends exactly on the target: with moveTime 0.5 and frames of 0.2 s, t goes
    // 0.2, 0.4, 0.5 and f goes 0.4, 0.8, 1. A moveTime of 0 gives f = 1 on the first pass without
    // dividing.
    t = std::min(t + engine::Time::deltaTime(), moveTime);
    const float f = moveTime > 0 ? t / moveTime : 1.f;
    handAnimTransform->SetPosition(start + (target - start) * f);
    co_await engine::NextFrame();
    if (t >= moveTime) break;
  }
  flight_ = {};
}
