/*
 * Follows the ball from hole to hole and decides when the puzzle is won. Start gives each hole a
 * HoleForBounce, whose trigger handler parents the ball to the hole and runs Move to centre it
 * there. The disks call CheckOnWin after their angle changes; it does nothing until bounceOnEnd is
 * set, and the win flag lets it succeed only once. A win starts MoveEnd, which in turn starts the
 * timer for onWin.
 */
#include "minigames/rotating_disks/circle_mini_game_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/collider2d.h"
#include "minigames/knobs_shared/step_toward.h"
#include "minigames/rotating_disks/circle_controller.h"
#include "services/sound/sound_manager.h"

void CircleMiniGameManager::Start() {
  for (const engine::Ref<engine::Transform>& hole : holeForBounce)
    if (hole) hole->gameObject().AddComponent<HoleForBounce>()->manager = this;
}

void CircleMiniGameManager::SetBallCollider(bool enabled) {
  if (!bounce) return;
  if (auto* box = bounce->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(enabled);
}

void CircleMiniGameManager::HoleForBounce::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Debug::Log("trigger with " + other.ToString());
  if (other.gameObject().name() != "bounce" || !manager) return;
  CircleMiniGameManager& m = *manager;
  // The ball's collider stays off until Move reaches the hole and turns it on again.
  m.SetBallCollider(false);
  StartCoroutine(m.Move(&other.transform(), &transform()));
  if (m.bounce) m.bounce->SetParent(&transform());
  // Nothing here turns the hole's collider back on, which is what limits it to one catch.
  if (auto* own = GetComponent<engine::BoxCollider2D>()) own->SetEnabled(false);
  if (m.bounceDownSound) SoundManager::Instance()->Play(m.bounceDownSound);
  // Set on entry, not on arrival, and without a win check: the win waits for the next angle change
  // of a disk.
  if (gameObject().name() == "bouncePosLast") m.bounceOnEnd = true;
}

engine::Routine CircleMiniGameManager::Move(engine::Ref<engine::Transform> objMove,
                                            engine::Ref<engine::Transform> posToMove) {
  constexpr float kSpeed = 15.f;
  const engine::Ref<CircleMiniGameManager> self = this;  // a hole runs this; the manager may go first
  engine::Debug::Log("Move");
  if (blocker) blocker->SetActive(true);
  while (self && objMove && posToMove) {
    if (AtTarget(*objMove, posToMove->position())) {
      SetBallCollider(true);
      if (blocker) blocker->SetActive(false);
      co_return;
    }
    StepToward(*objMove, posToMove->position(), kSpeed * engine::Time::deltaTime());
    co_await engine::NextFrame{};
  }
}

void CircleMiniGameManager::CheckOnWin() {
  if (!bounceOnEnd) return;
  int solved = 0;
  for (const engine::Ref<CircleController>& circle : Circles)
    if (circle && circle->unLocked) ++solved;
  // A null entry in Circles is never solved yet still counts in the size, so it blocks the win; an
  // empty list passes as 0 == 0.
  if (solved != static_cast<int>(Circles.size()) || win) return;
  win = true;
  if (blocker) blocker->SetActive(true);
  if (doorCircle) doorCircle->SetActive(false);
  StartCoroutine(MoveEnd(bounce, endPosBounce));
  if (bounceDownSound) SoundManager::Instance()->Play(bounceDownSound);
}

engine::Routine CircleMiniGameManager::MoveEnd(engine::Ref<engine::Transform> objMove,
                                               engine::Ref<engine::Transform> posToMove) {
  constexpr float kSpeed = 7.5f;
  SetBallCollider(false);
  // The timer runs beside the movement, so onWin does not wait for the ball: in 1.5 s at 7.5 units
  // a second it covers up to 11.25 units.
  StartCoroutine(TimerOnWin());
  while (objMove && posToMove && !AtTarget(*objMove, posToMove->position())) {
    StepToward(*objMove, posToMove->position(), kSpeed * engine::Time::deltaTime());
    co_await engine::NextFrame{};
  }
}

engine::Routine CircleMiniGameManager::TimerOnWin() {
  co_await engine::WaitForSeconds(1.5f);
  onWin.Invoke();
}
