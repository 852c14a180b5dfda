/*
 * Pairs the C++ members of the swipe-away components with the strings that scene data uses for
 * them. Those strings are the contract with the scenes: spellings such as "BacktBtn" and
 * "Initalize" must match the data letter for letter, even if a C++ member is renamed. Fields carry
 * values and references, while operations are methods reachable by name.
 */
#include "minigames/swipe_away/register_swipe_away.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/swipe_away/swipe_objects.h"
#include "minigames/swipe_away/swipe_pile.h"

void RegisterSwipeAway(engine::TypeRegistry& registry) {
  registry.Add<SwipeObjectsMiniGame>("SwipeObjectsMiniGame")
      .Field("Objects", &SwipeObjectsMiniGame::Objects)
      .Field("keyCollider", &SwipeObjectsMiniGame::keyCollider)
      .Field("BacktBtn", &SwipeObjectsMiniGame::BacktBtn)
      .Field("Blocker", &SwipeObjectsMiniGame::Blocker)
      .Field("nameThisGame", &SwipeObjectsMiniGame::nameThisGame)
      .Field("onWin", &SwipeObjectsMiniGame::onWin)
      .Operation("Check", &SwipeObjectsMiniGame::Check)
      .Operation("OffColliders", &SwipeObjectsMiniGame::OffColliders)
      .Operation("OnColliders", &SwipeObjectsMiniGame::OnColliders);
  using Flung = SwipeObjectsObjectMiniGame;
  // The alias only shortens the member pointers; the registered name stays the full one. As
  // statusDropped is a field, data can set it, and SwipeObjectsMiniGame::Check then counts the
  // object as gone without a stored preference.
  registry.Add<Flung>("SwipeObjectsObjectMiniGame")
      .Field("statusDropped", &Flung::statusDropped)
      .Field("manager", &Flung::manager)
      .Field("Right", &Flung::Right)
      .Field("Left", &Flung::Left)
      .Field("NewSortOrder", &Flung::NewSortOrder)
      .Field("sndMove", &Flung::sndMove)
      .Operation("MoveRight", &Flung::MoveRight)
      .Operation("MoveLeft", &Flung::MoveLeft)
      .Operation("Drop", &Flung::Drop)
      .Operation("SaveStatus", &Flung::SaveStatus)
      .Operation("showBackBtn", &Flung::showBackBtn)
      .Operation("hideBackBtn", &Flung::hideBackBtn);
  // Load and Save take the piece to work on as an argument; the other operations take none.
  registry.Add<SwipePile>("SwipePile")
      .Field("prefsKey", &SwipePile::prefsKey)
      .Field("piles", &SwipePile::piles)
      .Field("OnWin", &SwipePile::OnWin)
      .Operation("Initalize", &SwipePile::Initalize)
      .Operation("Load", &SwipePile::Load)
      .Operation("Save", &SwipePile::Save)
      .Operation("CheckWin", &SwipePile::CheckWin)
      .Operation("CheckActivAll", &SwipePile::CheckActivAll);
}
