/*
 * Describes the roach components to the type registry by pairing text names with member pointers.
 * Each chain starts with Add for one class and appends its fields and callable operations. The
 * names are plain strings, so the compiler checks the member behind each entry but not its
 * spelling.
 */
#include "minigames/roaches/register_roaches.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/roaches/lighter_draggble.h"
#include "minigames/roaches/lighters_rose_mini_game_manager.h"
#include "minigames/roaches/roach_anim_move_to.h"

// Renaming a member in code does not change its registered name. Keep the string when scene data
// already uses it, odd spellings such as "parrentToPosUnderGlass" included.
void RegisterRoaches(engine::TypeRegistry& r) {
  using M = LightersRoseMiniGameManager;
  r.Add<M>("LightersRoseMiniGameManager")
      .Field("lighters", &M::lighters)
      .Field("countForWin", &M::countForWin)
      .Field("onWin", &M::onWin)
      .Field("onEnable", &M::onEnable)
      .Field("parrentToPosUnderGlass", &M::parrentToPosUnderGlass)
      .Field("positionToLeave", &M::positionToLeave)
      .Field("positionToLeaveVector", &M::positionToLeaveVector)
      .Field("winGame", &M::winGame)
      .Operation("Check", &M::Check)
      .Operation("OnWin", &M::OnWin)
      .Operation("OffAllColliders", &M::OffAllColliders)
      .Operation("onWinFunc", &M::onWinFunc)
      .Operation("ResetIfBackBtn", &M::ResetIfBackBtn)
      .Operation("GoToStartPos", &M::GoToStartPos);
  // The base class is named explicitly here. The coroutines are private and stay out of the list;
  // MoveRoach and LeaveRoach are the ways in that start them.
  r.Add<lighterDraggble>("lighterDraggble")
      .Base<AClickableBehaviour>()
      .Field("Manager", &lighterDraggble::Manager)
      .Field("fingerStart", &lighterDraggble::fingerStart)
      .Field("fingerOffset", &lighterDraggble::fingerOffset)
      .Field("newVelocity", &lighterDraggble::newVelocity)
      .Field("rb", &lighterDraggble::rb)
      .Field("clickOn", &lighterDraggble::clickOn)
      .Field("startPos", &lighterDraggble::startPos)
      .Field("SpeedRoach", &lighterDraggble::SpeedRoach)
      .Field("onPot", &lighterDraggble::onPot)
      .Field("secondToLeave", &lighterDraggble::secondToLeave)
      .Field("leaveSound", &lighterDraggble::leaveSound)
      .Operation("MoveRoach", &lighterDraggble::MoveRoach)
      .Operation("LeaveRoach", &lighterDraggble::LeaveRoach);
  // Has a field but no operation, as its one method is a trigger callback.
  r.Add<lighterRoach>("lighterRoach").Field("parrentRoach", &lighterRoach::parrentRoach);
  r.Add<RoachAnimMoveTo>("RoachAnimMoveTo")
      .Field("MovePos", &RoachAnimMoveTo::MovePos)
      .Field("RoachRotateZ", &RoachAnimMoveTo::RoachRotateZ)
      .Field("SpeedRoach", &RoachAnimMoveTo::SpeedRoach)
      .Operation("MoveRoach", &RoachAnimMoveTo::MoveRoach);
}
