/*
 * Describes the manager and the pick to the type registry, pairing a text name with each listed
 * field and with the operations that can be called by name.
 */
#include "minigames/lock_pick/register_lock_pick.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/lock_pick/lock_pick_mini_game_controller.h"
#include "minigames/lock_pick/lock_pick_mini_game_manager.h"

void RegisterLockPick(engine::TypeRegistry& registry) {
  using Manager = LockPickMiniGameManager;
  // The names are plain strings, independent of the C++ members, so renaming a member does not
  // rename its entry and data using the old text still matches. That includes the spelling
  // "Contollers". PushPin is left out, as picks call it directly.
  registry.Add<Manager>("LockPickMiniGameManager")
      .Field("positionsForMoveUpParts", &Manager::positionsForMoveUpParts)
      .Field("positionsForMoveDownParts", &Manager::positionsForMoveDownParts)
      .Field("upParts", &Manager::upParts)
      .Field("downParts", &Manager::downParts)
      .Field("upPartsPositions", &Manager::upPartsPositions)
      .Field("downPartsPositions", &Manager::downPartsPositions)
      .Field("winUpPartsPositions", &Manager::winUpPartsPositions)
      .Field("winDownPartsPositions", &Manager::winDownPartsPositions)
      .Field("Contollers", &Manager::Contollers)
      .Field("moveSpeedPart", &Manager::moveSpeedPart)
      .Field("win", &Manager::win)
      .Field("onWin", &Manager::onWin)
      .Field("onWinAfterSec", &Manager::onWinAfterSec)
      .Field("secAfterWin", &Manager::secAfterWin)
      .Field("timeMove", &Manager::timeMove)
      .Field("Blocker", &Manager::Blocker)
      .Operation("ResetGame", &Manager::ResetGame)
      .Operation("CheckWin", &Manager::CheckWin);
  using Pick = LockPickMiniGameController;
  // StartCor called by name skips the checks made in OnPointerDown: it steps this pick alone,
  // without its child and even when the lock is open, though it still does nothing when no stop is
  // left. ResetPos likewise sends home just this pick and leaves the pins where they are.
  registry.Add<Pick>("LockPickMiniGameController")
      .Field("manager", &Pick::manager)
      .Field("PositionsForMove", &Pick::PositionsForMove)
      .Field("curPos", &Pick::curPos)
      .Field("curPosForMove", &Pick::curPosForMove)
      .Field("moveSpeed", &Pick::moveSpeed)
      .Field("timeMove", &Pick::timeMove)
      .Field("collider", &Pick::collider)
      .Field("strengthUpPart", &Pick::strengthUpPart)
      .Field("isBig", &Pick::isBig)
      .Field("child", &Pick::child)
      .Field("parent", &Pick::parent)
      .Field("isDown", &Pick::isDown)
      .Field("soundPlay", &Pick::soundPlay)
      .Field("failSound", &Pick::failSound)
      .Operation("StartCor", &Pick::StartCor)
      .Operation("ResetPos", &Pick::ResetPos);
}
