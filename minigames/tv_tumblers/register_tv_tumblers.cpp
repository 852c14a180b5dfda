/*
 * Describes the television game, its per-pixel record, its button receiver and the tumbler to the
 * type registry. Fields are bound by member pointer under string names, the tumbler's charger
 * values through a named enum, and some tumbler methods as named operations. The shared knob
 * fields come last, from AddRotaryKnobFields, so the tumbler's list here is only its own part.
 */
#include "minigames/tv_tumblers/register_tv_tumblers.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/knobs_shared/register_knobs_shared.h"
#include "minigames/tv_tumblers/tv_colors_mini_game.h"
#include "minigames/tv_tumblers/tv_colors_mini_game_tubmler.h"

void RegisterTvTumblers(engine::TypeRegistry& registry) {
  using Game = TvColorsMiniGame;
  // PixelTv is a record and not a component, so it goes through Struct instead of Add; the game's
  // Pixels list holds such records.
  registry.Struct<Game::PixelTv>("TvColorsMiniGame.PixelTv")
      .Field("Selected", &Game::PixelTv::Selected)
      .Field("MyGroupControllers", &Game::PixelTv::MyGroupControllers)
      .Field("Color", &Game::PixelTv::Color)
      .Field("White", &Game::PixelTv::White)
      .Field("Number", &Game::PixelTv::Number)
      .Field("winColor", &Game::PixelTv::winColor)
      .Field("winWhite", &Game::PixelTv::winWhite)
      .Field("winNumber", &Game::PixelTv::winNumber)
      .Field("oldNumber", &Game::PixelTv::oldNumber);
  registry.Add<Game>("TvColorsMiniGame")
      .Field("animation", &Game::animation)
      .Field("snd", &Game::snd)
      .Field("pixelBtns", &Game::pixelBtns)
      .Field("Pixels", &Game::Pixels)
      .Field("curPixel", &Game::curPixel)
      .Field("Unlocked", &Game::Unlocked)
      .Field("colorsMiniGameTubmler", &Game::colorsMiniGameTubmler);
  registry.Add<Game::PixelTvBtn>("TvColorsMiniGame.PixelTvBtn")
      .Field("manager", &Game::PixelTvBtn::manager)
      .Field("myNumb", &Game::PixelTvBtn::myNumb);

  using Tumbler = TvColorsMiniGameTubmler;
  // Pairs names with enumerators and not with their numbers, so the order in the enum plays no
  // part here.
  registry.Enum<Tumbler::Charger>("TvColorsMiniGameTubmler.Charger", {{"Color", Tumbler::Charger::Color},
                                                                      {"White", Tumbler::Charger::White},
                                                                      {"Number", Tumbler::Charger::Number}});
  // The builder is kept in a variable because AddRotaryKnobFields takes it after the tumbler's own
  // members are listed.
  auto tumbler = registry.Add<Tumbler>("TvColorsMiniGameTubmler");
  tumbler.Field("manager", &Tumbler::manager)
      .Field("charger", &Tumbler::charger)
      .Field("id", &Tumbler::id)
      .Field("unlockAngle", &Tumbler::unlockAngle)
      .Field("unlockAngleGap", &Tumbler::unlockAngleGap)
      .Field("secondUnlockAngleAddition", &Tumbler::secondUnlockAngleAddition)
      .Field("LockChange", &Tumbler::LockChange)
      .Field("Unlocked", &Tumbler::Unlocked)
      .Field("Locked", &Tumbler::Locked)
      .Operation("Initialize", &Tumbler::Initialize)
      .Operation("IsValidAngle", &Tumbler::IsValidAngle)
      .Operation("AddAngle", &Tumbler::AddAngle)
      .Operation("UpdateLockState", &Tumbler::UpdateLockState)
      .Operation("FireEvents", &Tumbler::FireEvents)
      .Operation("PointerProcessingEnd", &Tumbler::PointerProcessingEnd);
  AddRotaryKnobFields(tumbler);
}
