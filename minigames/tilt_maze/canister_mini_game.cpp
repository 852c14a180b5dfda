/*
 * Each fill is a routine that waits one frame, then re-reads gasLevel on every pass and moves the
 * gas towards that level's mark. On arrival it raises the level, and CheckOnFullGas either shows
 * the controls again or hides them and fires onWin. Overlapping fills share gasLevel, so the one
 * still running carries on to the next mark.
 */
#include "minigames/tilt_maze/canister_mini_game.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void CanisterMiniGame::FillGas() { StartCoroutine(MoveGas()); }

engine::Routine CanisterMiniGame::MoveGas() {
  co_await engine::NextFrame();
  while (true) {
    if (gasLevel < 0 || gasLevel >= static_cast<int>(positionsForGas.size()) || !positionsForGas[static_cast<std::size_t>(gasLevel)]) {
      engine::Debug::LogError("CanisterMiniGame: no mark for level " + std::to_string(gasLevel), this);
      co_return;
    }
    if (!gas) co_return;
    const engine::Vector3 target = positionsForGas[static_cast<std::size_t>(gasLevel)]->position();
    // The distance is squared, so arrival means within 1e-5 units.
    if ((gas->position() - target).sqrMagnitude() < 1e-10f) break;
    gas->SetPosition(engine::Vector3::MoveTowards(gas->position(), target, engine::Time::deltaTime() * kFillSpeed));
    co_await engine::NextFrame();
  }
  ++gasLevel;
  CheckOnFullGas();
}

void CanisterMiniGame::CheckOnFullGas() {
  if (gasLevel < static_cast<int>(positionsForGas.size())) {
    if (backBtn) backBtn->SetActive(true);
    if (onClickCollider) onClickCollider->SetActive(true);
    return;
  }
  offColliders();
  onWin.Invoke();
}

void CanisterMiniGame::offColliders() {
  if (backBtn) backBtn->SetActive(false);
  if (onClickCollider) onClickCollider->SetActive(false);
}
