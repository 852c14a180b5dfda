/*
 * Ties the names used in scene data to the members of the saw game's mark record and its three
 * components, so that they can be filled in and called by name. The strings repeat the members'
 * spelling exactly, "SawPoitns" included; a name changed on one side only no longer matches data
 * saved under the old one.
 */
#include "minigames/saw_wood/register_saw_wood.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/saw_wood/saw_mini_game_controller.h"
#include "minigames/saw_wood/wood_mini_game.h"

void RegisterSawWood(engine::TypeRegistry& r) {
  r.Struct<WoodPointToSaw>("WoodPointToSaw")
      .Field("curPoint", &WoodPointToSaw::curPoint)
      .Field("Points", &WoodPointToSaw::Points)
      .Field("spriteOrderToChangeSaw", &WoodPointToSaw::spriteOrderToChangeSaw)
      .Field("hp", &WoodPointToSaw::hp)
      .Field("woodSaw", &WoodPointToSaw::woodSaw)
      .Field("woodSawed", &WoodPointToSaw::woodSawed);
  using S = SawMiniGameController;
  // The collider reference is left out because Start looks it up. startPosition, origMinX and
  // origMaxX are registered, but Start overwrites whatever was loaded into them.
  r.Add<S>("SawMiniGameController")
      .Field("posForRaycast", &S::posForRaycast)
      .Field("startPosition", &S::startPosition)
      .Field("downPos", &S::downPos)
      .Field("down", &S::down)
      .Field("onStart", &S::onStart)
      .Field("drawLineSize", &S::drawLineSize)
      .Field("SawPoitns", &S::SawPoitns)
      .Field("selectedWoodPoint", &S::selectedWoodPoint)
      .Field("SawSprite", &S::SawSprite)
      .Field("minX", &S::minX)
      .Field("maxX", &S::maxX)
      .Field("origMinX", &S::origMinX)
      .Field("origMaxX", &S::origMaxX)
      .Field("endX", &S::endX)
      .Field("startX", &S::startX)
      .Field("woodSaw2", &S::woodSaw2)
      .Field("particle", &S::particle)
      .Field("woodAccel", &S::woodAccel)
      .Field("MoveSound", &S::MoveSound)
      .Field("hitWithColl", &S::hitWithColl)
      .Operation("CheckByRaycast", &S::CheckByRaycast)
      .Operation("CheckOnWin", &S::CheckOnWin);
  using A = WoodMiniGameAccelerometer;
  r.Add<A>("WoodMiniGameAccelerometer")
      .Field("sawController", &A::sawController)
      .Field("speed", &A::speed)
      .Field("minX", &A::minX)
      .Field("maxX", &A::maxX)
      .Field("coef", &A::coef)
      .Field("accel", &A::accel)
      .Field("touched", &A::touched);
  using W = WoodMiniGameWithoutAccel;
  // This is the one component here registered with a base, AClickableBehaviour.
  r.Add<W>("WoodMiniGameWithoutAccel")
      .Base<AClickableBehaviour>()
      .Field("sawController", &W::sawController)
      .Field("fingerStart", &W::fingerStart)
      .Field("fingerOffset", &W::fingerOffset)
      .Field("newVelocity", &W::newVelocity)
      .Field("clickOn", &W::clickOn)
      .Field("minX", &W::minX)
      .Field("maxX", &W::maxX);
}
