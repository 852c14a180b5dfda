/*
 * Describes ColorsManager, HoleLiquid and BottleDrag to the type registry, each in one chain of
 * calls that ties quoted names to members, so that scene data can fill the fields and bindings can
 * call the operations.
 */
#include "minigames/colour_mixing/register_colour_mixing.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/colour_mixing/bottle_drag.h"
#include "minigames/colour_mixing/colors_manager.h"
#include "minigames/colour_mixing/hole_liquid.h"

void RegisterColourMixing(engine::TypeRegistry& r) {
  // The mix table refers to both lists by index, 0 to 16 in colors and 0 to 5 in holes, so their
  // order in the scene data decides which colour a mix shows and which vessel it makes right.
  r.Add<ColorsManager>("ColorsManager")
      .Field("colors", &ColorsManager::colors)
      .Field("holes", &ColorsManager::holes)
      .Field("animation", &ColorsManager::animation)
      .Field("Blocker", &ColorsManager::Blocker)
      .Field("EventWin", &ColorsManager::EventWin)
      .Operation("CheckAllHoles", &ColorsManager::CheckAllHoles)
      .Operation("onWin", &ColorsManager::onWin)
      .Operation("ResetGame", &ColorsManager::ResetGame)
      .Operation("SmokeAll", &ColorsManager::SmokeAll)
      .Operation("SaveAll", &ColorsManager::SaveAll);
  // A level of 4 passes because it means a full vessel, while 5 fails. The check on colors counts
  // entries, as a mix key is made of exactly four codes.
  r.Add<HoleLiquid>("HoleLiquid")
      .Field("manager", &HoleLiquid::manager)
      .Field("level", &HoleLiquid::level, [](int v) { return v >= 0 && v <= 4; }, "0..4")
      .Field("Liquid", &HoleLiquid::Liquid)
      .Field("Blicks", &HoleLiquid::Blicks)
      .Field("newColor", &HoleLiquid::newColor)
      .Field("colors", &HoleLiquid::colors, [](const std::vector<int>& v) { return v.size() == 4; },
             "four slot codes")
      .Field("animation", &HoleLiquid::animation)
      .Field("trueColor", &HoleLiquid::trueColor)
      .Field("myParticle", &HoleLiquid::myParticle)
      .Field("failSound", &HoleLiquid::failSound)
      .Field("delay", &HoleLiquid::delay)
      .Operation("AddColor", &HoleLiquid::AddColor)
      .Operation("Save", &HoleLiquid::Save)
      .Operation("Load", &HoleLiquid::Load)
      .Operation("ResetMe", &HoleLiquid::ResetMe)
      .Operation("SmokeMe", &HoleLiquid::SmokeMe);
  // StandBottle has to be callable by name because a bottle that has poured stays parked at the
  // vessel until it is called.
  r.Add<BottleDrag>("BottleDrag")
      .Field("manager", &BottleDrag::manager)
      .Field("OnStateSprite", &BottleDrag::OnStateSprite)
      .Field("OnTouchSprites", &BottleDrag::OnTouchSprites)
      .Field("startPos", &BottleDrag::startPos)
      .Field("StartCast", &BottleDrag::StartCast)
      .Field("EndCast", &BottleDrag::EndCast)
      .Field("animation", &BottleDrag::animation)
      .Field("Blocker", &BottleDrag::Blocker)
      .Field("colorCode", &BottleDrag::colorCode)
      .Field("childOrigPos", &BottleDrag::childOrigPos)
      .Field("upSound", &BottleDrag::upSound)
      .Field("sndLiquid", &BottleDrag::sndLiquid)
      .Operation("StandBottle", &BottleDrag::StandBottle);
}
