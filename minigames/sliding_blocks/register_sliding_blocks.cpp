/*
 * Binds the three boards' classes to the names that scene data uses for their types, fields and
 * operations. The strings are the contract with the scenes: a C++ member can be renamed freely as
 * long as its string stays, while a changed string breaks scenes that use the old one. A member
 * that scene data has to set or call needs an entry here.
 */
#include "minigames/sliding_blocks/register_sliding_blocks.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/sliding_blocks/box_move.h"
#include "minigames/sliding_blocks/brusok_move.h"
#include "minigames/sliding_blocks/computer_mini_game.h"

// Adds its entries to the registry passed in and keeps no state of its own, so it has to run on a
// registry before that registry is used to load these boards.
void RegisterSlidingBlocks(engine::TypeRegistry& registry) {
  // The four moves are registered without parameters; the direction pair that each one passes to
  // the private Move stays out of reach of scene data.
  registry.Add<BoxMove>("BoxMove")
      .Field("manager", &BoxMove::manager)
      .Field("speed", &BoxMove::speed)
      .Field("drawLineSize", &BoxMove::drawLineSize)
      .Field("centerPos", &BoxMove::centerPos)
      .Field("myParrent", &BoxMove::myParrent)
      .Field("block", &BoxMove::block)
      .Field("moveSound", &BoxMove::moveSound)
      .Operation("MoveToRight", &BoxMove::MoveToRight)
      .Operation("MoveToLeft", &BoxMove::MoveToLeft)
      .Operation("MoveToUp", &BoxMove::MoveToUp)
      .Operation("MoveToDown", &BoxMove::MoveToDown);
  // The field win is open to scene data: a board loaded with it true skips the win check, and
  // OnAllColliders then leaves the shield in place.
  registry.Add<SwipeBlocksManager>("SwipeBlocksManager")
      .Field("blueBlocksWinPos", &SwipeBlocksManager::blueBlocksWinPos)
      .Field("yellowBlocksWinPos", &SwipeBlocksManager::yellowBlocksWinPos)
      .Field("blueBlocks", &SwipeBlocksManager::blueBlocks)
      .Field("yellowBlocks", &SwipeBlocksManager::yellowBlocks)
      .Field("AllBlocks", &SwipeBlocksManager::AllBlocks)
      .Field("OnWin", &SwipeBlocksManager::OnWin)
      .Field("blockerObj", &SwipeBlocksManager::blockerObj)
      .Field("win", &SwipeBlocksManager::win)
      .Operation("OffAllColliders", &SwipeBlocksManager::OffAllColliders)
      .Operation("OnAllColliders", &SwipeBlocksManager::OnAllColliders)
      .Operation("CheckOnWin", &SwipeBlocksManager::CheckOnWin);
  // Both flags are registered although the move code drives them. A bar loaded with blockSwipe
  // true refuses moves until the manager's onAllColliders clears it.
  registry.Add<BrusokMove>("BrusokMove")
      .Field("manager", &BrusokMove::manager)
      .Field("speed", &BrusokMove::speed)
      .Field("drawLineSize", &BrusokMove::drawLineSize)
      .Field("centerPos", &BrusokMove::centerPos)
      .Field("centerPos2", &BrusokMove::centerPos2)
      .Field("block", &BrusokMove::block)
      .Field("blockSwipe", &BrusokMove::blockSwipe)
      .Operation("MoveToRight", &BrusokMove::MoveToRight)
      .Operation("MoveToLeft", &BrusokMove::MoveToLeft)
      .Operation("MoveToUp", &BrusokMove::MoveToUp)
      .Operation("MoveToDown", &BrusokMove::MoveToDown);
  // Win and won_ have no entry, so by these names the scene can only bind to onWin; the win itself
  // comes from a bar's main ray.
  registry.Add<ChestMiniGameManager>("ChestMiniGameManager")
      .Field("brusoks", &ChestMiniGameManager::brusoks)
      .Field("onWin", &ChestMiniGameManager::onWin)
      .Field("backBtn", &ChestMiniGameManager::backBtn)
      .Operation("offAllColliders", &ChestMiniGameManager::offAllColliders)
      .Operation("onAllColliders", &ChestMiniGameManager::onAllColliders);
  // RecordStarts appends to startPositions, so entries loaded from scene data stay in front of the
  // recorded ones and are the first that the index lookups reach. MoveHead is the one operation
  // here that takes an argument, the direction.
  registry.Add<ComputerMiniGame>("ComputerMiniGame")
      .Field("Heads", &ComputerMiniGame::Heads)
      .Field("lineCastSizeLocal", &ComputerMiniGame::lineCastSizeLocal)
      .Field("startPositions", &ComputerMiniGame::startPositions)
      .Field("OnWin", &ComputerMiniGame::OnWin)
      .Field("moveSound", &ComputerMiniGame::moveSound)
      .Field("failSound", &ComputerMiniGame::failSound)
      .Operation("MoveUp", &ComputerMiniGame::MoveUp)
      .Operation("MoveDown", &ComputerMiniGame::MoveDown)
      .Operation("MoveRight", &ComputerMiniGame::MoveRight)
      .Operation("MoveLeft", &ComputerMiniGame::MoveLeft)
      .Operation("MoveHead", &ComputerMiniGame::MoveHead)
      .Operation("CheckOnWin", &ComputerMiniGame::CheckOnWin);
}
