/*
 * Judges the roach game from the onPot marks the roaches carry, and keeps two separate states:
 * winGame for the running game and a stored preference for later openings. Winning sets only the
 * first; the second needs a call of onWinFunc.
 */
#include "minigames/roaches/lighters_rose_mini_game_manager.h"

#include "engine/core/prefs.h"
#include "minigames/roaches/lighter_draggble.h"

void LightersRoseMiniGameManager::Start() {
  if (positionToLeave) positionToLeaveVector = positionToLeave->position();
}

void LightersRoseMiniGameManager::OnEnable() {
  // A game solved earlier opens with its roaches out of reach, before the listeners run.
  if (engine::Prefs::GetInt(kSolvedKey, 0) == 1) OffAllColliders();
  onEnable.Invoke();
}

void LightersRoseMiniGameManager::Check() {
  int count = 0;
  for (const engine::Ref<lighterDraggble>& roach : lighters) {
    if (!roach || !roach->onPot) continue;
    ++count;
    // Fires as the count passes the threshold, so three roaches win a game that needs two. The
    // winGame test keeps later releases from firing again.
    if (count == countForWin && !winGame) OnWin();
  }
  // Uses the final count: with three under the glass and two needed, the game is won but no roach
  // is attached.
  if (count != countForWin) return;
  for (const engine::Ref<lighterDraggble>& roach : lighters)
    if (roach && roach->onPot) roach->transform().SetParent(parrentToPosUnderGlass.get());
}

void LightersRoseMiniGameManager::OnWin() {
  winGame = true;
  OffAllColliders();
  onWin.Invoke();
}

void LightersRoseMiniGameManager::OffAllColliders() {
  for (const engine::Ref<lighterDraggble>& roach : lighters)
    if (roach) roach->SetColliders(false);
}

void LightersRoseMiniGameManager::onWinFunc() { engine::Prefs::SetInt(kSolvedKey, 1); }

void LightersRoseMiniGameManager::ResetIfBackBtn() {
  if (engine::Prefs::GetInt(kSolvedKey, 0) == 1) return;
  for (const engine::Ref<lighterDraggble>& roach : lighters) {
    if (!roach) continue;
    roach->SetColliders(true);
    roach->transform().SetPosition(roach->startPos);
    roach->onPot = false;
  }
}

// Closes the game without onWin: setting winGame keeps the collider timers from making the roaches
// reachable again.
void LightersRoseMiniGameManager::GoToStartPos() {
  OffAllColliders();
  winGame = true;
  for (const engine::Ref<lighterDraggble>& roach : lighters)
    if (roach) roach->transform().SetPosition(roach->startPos);
}
