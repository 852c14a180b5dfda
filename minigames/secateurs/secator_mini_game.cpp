/*
 * Runs the secateurs as a chain of coroutines. A press starts the shuttle in MoveObj; a release
 * ends it through TimerForUp, which hands over to RotateHandle, RotateHandleToZero and
 * MoveToMinFull in turn. The box collider is off from the press to the end of that chain, so a
 * second press cannot start another shuttle. CheckByRaycast is called from outside the chain and
 * starts FoliageFall, which counts a piece when it lands.
 */
#include "minigames/secateurs/secator_mini_game.h"

#include <array>

#include "engine/core/time.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/physics2d.h"
#include "minigames/games_shared/puzzle_steps.h"

void SecatorMiniGame::SetCollider(bool enabled) {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(enabled);
}

void SecatorMiniGame::OnPointerDown(engine::PointerEventData&) {
  if (BlockerHandleAnim) BlockerHandleAnim->SetActive(true);
  StartCoroutine(MoveObj());
  SetCollider(false);
}

void SecatorMiniGame::OnPointerUp(engine::PointerEventData&) { StartCoroutine(TimerForUp()); }

engine::Routine SecatorMiniGame::MoveObj() {
  while (true) {
    if (moveDown)
      MoveToMin();
    else
      MoveToMax();
    co_await engine::NextFrame();
  }
}

// With the default moveSpeedMove of 5 the hand covers 0.2 units in a 0.02 s frame, so a stop 1
// unit away takes about five frames. Snapping removes the small distance Arrived may leave before
// the direction flips.
void SecatorMiniGame::MoveToMax() {
  if (!secatorHand || !secatorHandMaxPos) return;
  const engine::Vector3 stop = secatorHandMaxPos->localPosition();
  secatorHand->SetLocalPosition(PuzzleSteps::Step(secatorHand->localPosition(), stop, moveSpeedMove * 2.f));
  if (!PuzzleSteps::Arrived(secatorHand->localPosition(), stop)) return;
  secatorHand->SetLocalPosition(stop);
  moveDown = true;
}

void SecatorMiniGame::MoveToMin() {
  if (!secatorHand || !secatorHandMinPos) return;
  const engine::Vector3 stop = secatorHandMinPos->localPosition();
  secatorHand->SetLocalPosition(PuzzleSteps::Step(secatorHand->localPosition(), stop, moveSpeedMove * 2.f));
  if (!PuzzleSteps::Arrived(secatorHand->localPosition(), stop)) return;
  secatorHand->SetLocalPosition(stop);
  moveDown = false;
}

engine::Routine SecatorMiniGame::TimerForUp() {
  co_await engine::WaitForSeconds(0.1f);
  // Ends the shuttle and any fall in progress. This routine is stopped too but runs on to its end,
  // as it suspends no more; RotateHandle has to start after the stop or it would be ended as well.
  StopAllCoroutines();
  // A piece stopped mid-fall falls no more: its blocker must not stay on.
  if (BlockerFoliageAnim) BlockerFoliageAnim->SetActive(false);
  StartCoroutine(RotateHandle());
}

engine::Routine SecatorMiniGame::Turn(engine::Quaternion target, float seconds) {
  const float begin = engine::Time::time();
  const float end = begin + seconds;
  while (true) {
    const float now = engine::Time::time();
    // Each step starts from the current rotation, not the first one, so the shares compound and
    // the turn nears its target well before the time is up.
    const engine::Quaternion q =
        engine::Quaternion::Lerp(transform().localRotation(), target, PuzzleSteps::Progress(begin, end, now));
    transform().SetLocalRotation(q);
    // A dot of 0.999999 leaves about 0.16 degrees between the rotations; the time limit ends the
    // turn if that is not met.
    if (engine::Quaternion::Dot(transform().localRotation(), target) > 0.999999f || now >= end) co_return;
    co_await engine::NextFrame();
  }
}

engine::Routine SecatorMiniGame::RotateHandle() {
  co_await Turn(HandleRotate ? HandleRotate->localRotation() : transform().localRotation(), moveSpeedMove * 2.f);
  if (useAnim) useAnim->Play();
  co_await engine::WaitForSeconds(0.5f);
  StartCoroutine(RotateHandleToZero());
}

engine::Routine SecatorMiniGame::RotateHandleToZero() {
  co_await Turn(startRot, moveSpeedMove);
  StartCoroutine(MoveToMinFull());
}

engine::Routine SecatorMiniGame::MoveToMinFull() {
  float speed = moveSpeedMove * 2.f;  // units per second, growing each frame
  while (secatorHand && secatorHandMinPos) {
    const engine::Vector3 stop = secatorHandMinPos->localPosition();
    if (PuzzleSteps::Arrived(secatorHand->localPosition(), stop)) {
      secatorHand->SetLocalPosition(stop);
      break;
    }
    secatorHand->SetLocalPosition(PuzzleSteps::Step(secatorHand->localPosition(), stop, speed));
    // Grows per frame, not per second: 10, 10.5, 11 with the default moveSpeedMove.
    speed += 0.5f;
    co_await engine::NextFrame();
  }
  // Reached also when the hand or its stop is missing, so the collider still comes back on. The
  // next press must send the hand up from the lower stop.
  moveDown = false;
  SetCollider(true);
  if (BlockerHandleAnim) BlockerHandleAnim->SetActive(false);
}

void SecatorMiniGame::CheckByRaycast() {
  if (!startCheckPos) return;
  const engine::Vector3 p = startCheckPos->position();
  constexpr std::array<engine::Vector2, 3> kRays{{{-1.f, 0.f}, {-1.f, 0.5f}, {-1.f, -0.5f}}};
  // The straight ray goes first, then the upper and the lower; the first hit named foliage ends
  // the search, so one cut drops at most one piece.
  for (const engine::Vector2 direction : kRays)
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({p.x, p.y}, direction, 1.5f)) {
      if (!hit.transform || hit.transform->gameObject().name() != "foliage") continue;
      if (engine::Transform* piece = hit.transform->parent()) StartCoroutine(FoliageFall(piece));
      return;
    }
}

engine::Routine SecatorMiniGame::FoliageFall(engine::Ref<engine::Transform> piece) {
  PuzzleSteps::Play(fallSound);
  if (BlockerFoliageAnim) BlockerFoliageAnim->SetActive(true);
  while (piece && fallenPos) {
    if (PuzzleSteps::Arrived(piece->position(), fallenPos->position())) {
      piece->SetPosition(fallenPos->position());
      countFoliages -= 1;
      if (BlockerFoliageAnim) BlockerFoliageAnim->SetActive(false);
      checkAndActivateGreenFoliage();
      co_return;
    }
    piece->SetPosition(PuzzleSteps::Step(piece->position(), fallenPos->position(), 5.f));
    piece->SetRotation(engine::Quaternion::RotateTowards(piece->rotation(), fallenPos->rotation(),
                                                         99.f * engine::Time::deltaTime()));
    co_await engine::NextFrame();
  }
}

void SecatorMiniGame::checkAndActivateGreenFoliage() {
  // From a count of 4, the fourth landing gives 0 and enables the green collider; the green
  // piece's own landing gives -1 and wins.
  if (countFoliages == 0 && greenFoliage) greenFoliage->SetEnabled(true);
  if (countFoliages < 0 && !won_) {
    won_ = true;
    onWin.Invoke();
  }
}
