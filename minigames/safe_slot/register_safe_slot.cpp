/*
 * Makes the safe's manager and its pieces known to the type registry, so that scene data can
 * create them, fill their fields and call their operations by name. The quoted names are what
 * scenes refer to, so renaming a C++ member is harmless as long as its string stays the same.
 */
#include "minigames/safe_slot/register_safe_slot.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/safe_slot/safe_mini_game_manager.h"
#include "minigames/safe_slot/safe_mini_game_puzzle.h"

void RegisterSafeSlot(engine::TypeRegistry& registry) {
  using Manager = SafeMiniGameManager;
  // Running state such as selectCount, currSelect1 and win is registered too, so a scene can
  // preset it. WinGame is left out and starts only from Swipe.
  registry.Add<Manager>("SafeMiniGameManager")
      .Field("downPuzzles", &Manager::downPuzzles)
      .Field("MasterKeyPositions", &Manager::MasterKeyPositions)
      .Field("selectCount", &Manager::selectCount)
      .Field("currSelect1", &Manager::currSelect1)
      .Field("currSelect2", &Manager::currSelect2)
      .Field("MasterKey", &Manager::MasterKey)
      .Field("posDownMasterKey", &Manager::posDownMasterKey)
      .Field("winPassword", &Manager::winPassword)
      .Field("backBtn", &Manager::backBtn)
      .Field("win", &Manager::win)
      .Field("onWin", &Manager::onWin)
      .Field("MoveSound1", &Manager::MoveSound1)
      .Field("MoveSound2", &Manager::MoveSound2)
      .Operation("Swipe", &Manager::Swipe)
      .Operation("OffColliders", &Manager::OffColliders)
      .Operation("OnColliders", &Manager::OnColliders);
  // Only SelectThis is callable by name; the key's movement routines start from a press or from
  // one another.
  registry.Add<SafeMiniGamePuzzle>("SafeMiniGamePuzzle")
      .Field("Manager", &SafeMiniGamePuzzle::Manager)
      .Field("onSelectNow", &SafeMiniGamePuzzle::onSelectNow)
      .Field("nowSelectSprite", &SafeMiniGamePuzzle::nowSelectSprite)
      .Field("truePositionSprite", &SafeMiniGamePuzzle::truePositionSprite)
      .Field("key", &SafeMiniGamePuzzle::key)
      .Field("currKey", &SafeMiniGamePuzzle::currKey)
      .Operation("SelectThis", &SafeMiniGamePuzzle::SelectThis);
}
