/*
 * Binds the members of both sliding boards and their tiles to the strings by which scene JSON
 * names them. The strings are the contract with scene data: a C++ member can be renamed freely,
 * but changing its string breaks the scenes that use it.
 */
#include "minigames/sliding_tiles/register_sliding_tiles.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/sliding_tiles/item_swipe.h"
#include "minigames/sliding_tiles/puzzle.h"

void RegisterSlidingTiles(engine::TypeRegistry& registry) {
  // A scene value for index does not last on a listed tile, since Puzzle's Awake writes the tile's
  // place in items over it.
  registry.Add<PuzzleItem>("PuzzleItem").Field("empty", &PuzzleItem::empty).Field("index", &PuzzleItem::index);
  using Scene14::Puzzle;
  registry.Add<Puzzle>("Scene14.Puzzle")
      .Field("swapMoveSpeed", &Puzzle::swapMoveSpeed)
      .Field("saveInPrefs", &Puzzle::saveInPrefs)
      .Field("prefsKey", &Puzzle::prefsKey)
      .Field("OnSolved", &Puzzle::OnSolved)
      .Field("OnAnimStart", &Puzzle::OnAnimStart)
      .Field("OnAnimEnd", &Puzzle::OnAnimEnd)
      .Field("items", &Puzzle::items)
      .Field("SIZE", &Puzzle::SIZE)
      .Operation("SetValidPositions", &Puzzle::SetValidPositions)
      .Operation("SetPseudoRandomPositions", &Puzzle::SetPseudoRandomPositions)
      .Operation("LoadPositions", &Puzzle::LoadPositions)
      .Operation("SavePositions", &Puzzle::SavePositions)
      .Operation("CheckPositions", &Puzzle::CheckPositions);
  // The start position, start links and recorded target positions are left out because Start fills
  // them from the running board.
  registry.Add<ItemSwipe>("ItemSwipe")
      .Base<OnColliderClick>()
      .Field("isBlank", &ItemSwipe::isBlank)
      .Field("connections", &ItemSwipe::connections)
      .Field("myTruePos", &ItemSwipe::myTruePos)
      .Operation("ResetMe", &ItemSwipe::ResetMe);
  // The initialized flag is not a field. Initialize can be called by name, and the flag turns a
  // repeated call into a no-op, so clicks are not hooked up twice.
  registry.Add<ItemSwipeManager>("ItemSwipeManager")
      .Field("solveDelay", &ItemSwipeManager::solveDelay)
      .Field("shuffleIterations", &ItemSwipeManager::shuffleIterations)
      .Field("itemsMoveSpeed", &ItemSwipeManager::itemsMoveSpeed)
      .Field("moveSound", &ItemSwipeManager::moveSound)
      .Field("items", &ItemSwipeManager::items)
      .Field("Solved", &ItemSwipeManager::Solved)
      .Field("Blocker", &ItemSwipeManager::Blocker)
      .Field("OnWin", &ItemSwipeManager::OnWin)
      .Operation("Initialize", &ItemSwipeManager::Initialize)
      .Operation("OnItemClick", &ItemSwipeManager::OnItemClick)
      .Operation("ResetGame", &ItemSwipeManager::ResetGame)
      .Operation("IsItemsOnRightPositions", &ItemSwipeManager::IsItemsOnRightPositions);
}
