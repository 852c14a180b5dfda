/*
 * Makes the hair-brushing components known to the type registry under the names that scene data
 * uses, binding each field name to its member, so renaming a string here breaks scenes that use
 * it.
 */
#include "minigames/hair_brushing/register_hair_brushing.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/hair_brushing/hair_mini_game.h"

void RegisterHairBrushing(engine::TypeRegistry& r) {
  using C = HairMiniGameCurl;
  // Loaded startPos values last only until Start, which overwrites them for the bones that are
  // set.
  r.Add<C>("HairMiniGameCurl")
      .Field("boneForMove", &C::boneForMove)
      .Field("boneForMove2", &C::boneForMove2)
      .Field("boneForMove3", &C::boneForMove3)
      .Field("hairBrush", &C::hairBrush)
      .Field("startPos", &C::startPos)
      .Field("startPos2", &C::startPos2)
      .Field("startPos3", &C::startPos3)
      .Field("grabbed", &C::grabbed)
      .Field("myCollider", &C::myCollider)
      .Field("speed1", &C::speed1)
      .Field("speed2", &C::speed2)
      .Field("speed3", &C::speed3)
      .Field("speed", &C::speed)
      .Operation("goToStart", &C::goToStart);
  // The curl's Start adds this component and fills in manager itself.
  r.Add<C::HairCurlCollider>("HairCurlCollider").Field("manager", &C::HairCurlCollider::manager);
  using M = HairMiniGameManager;
  // The check keeps curLevel to the stages the brush's zone logic handles; at 3, no zone could
  // finish anything.
  r.Add<M>("HairMiniGameManager")
      .Field("curLevel", &M::curLevel, [](int v) { return v >= 0 && v <= 2; }, "0..2")
      .Field("Hairs", &M::Hairs)
      .Field("HairsDecors", &M::HairsDecors)
      .Field("HairsLevel0", &M::HairsLevel0)
      .Field("HairsLevel1", &M::HairsLevel1)
      .Field("HairsLevel2", &M::HairsLevel2);
  using B = HairMiniGameHairbrush;
  r.Add<B>("HairMiniGameHairbrush")
      .Field("manager", &B::manager)
      .Field("startPos", &B::startPos)
      .Field("colliderToGrab", &B::colliderToGrab);
}
