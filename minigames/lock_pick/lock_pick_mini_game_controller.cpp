/*
 * Turns a tap into one step of the pick: OnPointerDown chooses between a step and a reset of the
 * whole lock, StartCor launches Move, and Move pushes the pin and then carries the pick to its
 * stop. While a step runs, the colliders are off and the blocker is shown.
 */
#include "minigames/lock_pick/lock_pick_mini_game_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "minigames/lock_pick/lock_pick_mini_game_manager.h"
#include "services/sound/sound_manager.h"

void LockPickMiniGameController::OnPointerDown(engine::PointerEventData&) {
  if (!manager || manager->win) return;
  if (!HasNextStop()) {
    manager->ResetGame();
    return;
  }
  // Both picks are checked before either starts, so the pair moves together or the lock resets.
  if (isBig && child) {
    if (!child->HasNextStop()) {
      manager->ResetGame();
      return;
    }
    StartCor();
    child->StartCor();
    return;
  }
  StartCor();
}

void LockPickMiniGameController::StartCor() {
  if (!HasNextStop()) return;
  if (soundPlay) SoundManager::Instance()->Play(soundPlay);
  StartCoroutine(Move(PositionsForMove[static_cast<std::size_t>(curPosForMove)], moveSpeed, false));
}

void LockPickMiniGameController::ResetPos() {
  if (failSound && !failSound->isPlaying()) failSound->Play();
  StopAllCoroutines();
  curPos = 0;
  // Zero rather than one, because the end of Move copies this into curPos and then adds one,
  // leaving 0 and 1.
  curPosForMove = 0;
  if (PositionsForMove.empty()) {
    engine::Debug::LogError("LockPickMiniGameController: no stops to go home to", this);
    return;
  }
  StartCoroutine(Move(PositionsForMove[0], moveSpeed, true));
}

void LockPickMiniGameController::SetColliders(bool enabled) {
  if (collider) collider->SetEnabled(enabled);
  if (parent && parent->collider) parent->collider->SetEnabled(enabled);
}

engine::Routine LockPickMiniGameController::Move(engine::Ref<engine::Transform> target, float speed, bool reset) {
  if (manager && manager->Blocker) manager->Blocker->SetActive(true);
  SetColliders(false);
  // The push must come before curPos advances below, as curPos still names the slot being worked.
  if (!reset && manager) manager->PushPin(isDown, curPos, strengthUpPart);
  float timer = 0;
  while (timer < timeMove) {
    co_await engine::NextFrame();
    const float dt = engine::Time::deltaTime();
    timer += dt;
    if (target) transform().SetPosition(engine::Vector3::MoveTowards(transform().position(), target->position(), dt * speed));
  }
  if (target) transform().SetPosition(target->position());
  curPos = curPosForMove;
  ++curPosForMove;
  SetColliders(true);
  if (manager && manager->Blocker) manager->Blocker->SetActive(false);
}
