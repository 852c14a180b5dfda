/*
 * Enters SecatorMiniGame in the type registry under its class name, listing the members that scene
 * data may fill and the two methods that can be called by name.
 */
#include "minigames/secateurs/register_secateurs.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/secateurs/secator_mini_game.h"

void RegisterSecateurs(engine::TypeRegistry& r) {
  using S = SecatorMiniGame;
  // Each string is the key of the member beside it, so a member renamed in C++ can keep its old
  // key. won_ has no entry, as it is run-time state.
  r.Add<S>("SecatorMiniGame")
      .Field("secatorHand", &S::secatorHand)
      .Field("secatorHandMinPos", &S::secatorHandMinPos)
      .Field("secatorHandMaxPos", &S::secatorHandMaxPos)
      .Field("HandleRotate", &S::HandleRotate)
      .Field("startRot", &S::startRot)
      .Field("moveDown", &S::moveDown)
      .Field("moveSpeedMove", &S::moveSpeedMove)
      .Field("useAnim", &S::useAnim)
      .Field("startCheckPos", &S::startCheckPos)
      .Field("fallenPos", &S::fallenPos)
      .Field("BlockerHandleAnim", &S::BlockerHandleAnim)
      .Field("BlockerFoliageAnim", &S::BlockerFoliageAnim)
      .Field("countFoliages", &S::countFoliages)
      .Field("greenFoliage", &S::greenFoliage)
      .Field("onWin", &S::onWin)
      .Field("fallSound", &S::fallSound)
      .Operation("CheckByRaycast", &S::CheckByRaycast)
      .Operation("checkAndActivateGreenFoliage", &S::checkAndActivateGreenFoliage);
}
