/*
 * Binds the puzzle's three component classes to string keys, so that scene data and bindings reach
 * members by name and not through C++.
 */
#include "minigames/eight_queens/register_eight_queens.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/eight_queens/chess_mini_game.h"

void RegisterEightQueens(engine::TypeRegistry& r) {
  using Q = ChessMiniGameFerzControll;
  // Each key is separate from the C++ name beside it. Renaming a member only needs the pointer
  // changed, while changing a key, even an odd one such as "vestors", cuts off data stored under
  // it.
  r.Add<Q>("ChessMiniGameFerzControll")
      .Base<AClickableBehaviour>()
      .Field("Manager", &Q::Manager)
      .Field("startPosition", &Q::startPosition)
      .Field("startSortOrder", &Q::startSortOrder)
      .Field("nameBox", &Q::nameBox)
      .Field("newPos", &Q::newPos)
      .Field("placed", &Q::placed)
      .Field("center", &Q::center)
      .Field("startColor", &Q::startColor)
      .Field("mySprite", &Q::mySprite)
      .Field("myBox", &Q::myBox)
      .Field("upSound", &Q::upSound)
      .Field("vestors", &Q::vestors)
      .Operation("CheckRaycast", &Q::CheckRaycast)
      .Operation("goOnStartPos", &Q::goOnStartPos)
      .Operation("Check", &Q::Check)
      .Operation("AddVectorsOnStart", &Q::AddVectorsOnStart);
  r.Add<ChessMiniGameFerzColliderCheck>("ChessMiniGameFerzColliderCheck")
      .Field("parrent", &ChessMiniGameFerzColliderCheck::parrent);
  // Timer() has no entry, so by name only SortAll can be called on the manager.
  r.Add<ChessMiniGameManager>("ChessMiniGameManager")
      .Field("OnWin", &ChessMiniGameManager::OnWin)
      .Field("Blocker", &ChessMiniGameManager::Blocker)
      .Field("FerzList", &ChessMiniGameManager::FerzList)
      .Operation("SortAll", &ChessMiniGameManager::SortAll);
}
