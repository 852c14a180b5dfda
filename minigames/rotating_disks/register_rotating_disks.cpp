/*
 * Ties the type and member names used in scene data to the C++ members of the puzzle's classes.
 * Each string is a key of its own: renaming a C++ member leaves it unchanged, while editing the
 * string breaks the match with data that uses the old name.
 */
#include "minigames/rotating_disks/register_rotating_disks.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/knobs_shared/register_knobs_shared.h"
#include "minigames/rotating_disks/circle_controller.h"
#include "minigames/rotating_disks/circle_mini_game_manager.h"

void RegisterRotatingDisks(engine::TypeRegistry& r) {
  // The entry is kept in a variable because the fields of the base class are added to it further
  // down.
  auto circle = r.Add<CircleController>("CircleController");
  circle.Field("manager", &CircleController::manager)
      .Field("maxSpeed", &CircleController::maxSpeed)
      .Field("rightPos", &CircleController::rightPos)
      .Field("leftPos", &CircleController::leftPos)
      .Field("line", &CircleController::line)
      .Field("line2", &CircleController::line2)
      .Field("Circle2", &CircleController::Circle2)
      .Field("Circle3", &CircleController::Circle3)
      .Field("oldRotation", &CircleController::oldRotation)
      .Field("endLineRotate", &CircleController::endLineRotate)
      .Field("endPos", &CircleController::endPos)
      .Field("id", &CircleController::id)
      .Field("angleRange", &CircleController::angleRange)
      .Field("unlockAngles", &CircleController::unlockAngles)
      .Field("unlockAngleGap", &CircleController::unlockAngleGap)
      .Field("unLocked", &CircleController::unLocked)
      .Operation("Initialize", &CircleController::Initialize)
      .Operation("IsValidAngle", &CircleController::IsValidAngle)
      .Operation("AddAngle", &CircleController::AddAngle)
      .Operation("SetAngle", &CircleController::SetAngle)
      .Operation("Unlock", &CircleController::Unlock)
      .Operation("PointerProcessingEnd", &CircleController::PointerProcessingEnd);
  // Adds the fields shared by rotary knobs to this same entry, so they need no listing above;
  // inherited operations such as Initialize are listed there by hand.
  AddRotaryKnobFields(circle);

  // Only CheckOnWin is exposed as an operation; the coroutines are started from the code of the
  // manager and its holes.
  r.Add<CircleMiniGameManager>("CircleMiniGameManager")
      .Field("holeForBounce", &CircleMiniGameManager::holeForBounce)
      .Field("blocker", &CircleMiniGameManager::blocker)
      .Field("Circles", &CircleMiniGameManager::Circles)
      .Field("bounceOnEnd", &CircleMiniGameManager::bounceOnEnd)
      .Field("onWin", &CircleMiniGameManager::onWin)
      .Field("bounce", &CircleMiniGameManager::bounce)
      .Field("endPosBounce", &CircleMiniGameManager::endPosBounce)
      .Field("doorCircle", &CircleMiniGameManager::doorCircle)
      .Field("bounceDownSound", &CircleMiniGameManager::bounceDownSound)
      .Field("win", &CircleMiniGameManager::win)
      .Operation("CheckOnWin", &CircleMiniGameManager::CheckOnWin);
  // The nested class is registered under a dotted name. Its manager field is filled by the
  // manager's Start, which adds the component to each hole.
  r.Add<CircleMiniGameManager::HoleForBounce>("CircleMiniGameManager.HoleForBounce")
      .Field("manager", &CircleMiniGameManager::HoleForBounce::manager);
}
