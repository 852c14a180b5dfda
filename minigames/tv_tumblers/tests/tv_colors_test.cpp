/*
 * Tests how tumbler angles drive the colours of the selected pixel's three layers, the lock events
 * and the manager's own Unlocked event. A tumbler counts as unlocked inside its zone, where its
 * layer shows the target colour, and as locked outside, where the layer is dimmed. Many checks
 * turn a knob with AddAngle and read the colour at once; the brightening of the number and the
 * manager's event happen over frames, so those checks step the world first.
 */
#include "minigames/tv_tumblers/tv_colors_mini_game_tubmler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics2d/circle_collider2d.h"
#include "minigames/keypads/tests/puzzle_world.h"

namespace {

using Charger = TvColorsMiniGameTubmler::Charger;

const engine::Color kRed{1.f, 0.f, 0.f, 1.f};
const engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
// Alpha 0.5 lies between the dimmed 0.1 and the full 1, so the three states of the number layer
// can be told apart.
const engine::Color kNumber{0.f, 0.f, 1.f, 0.5f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// A television with two pixels (grey layers; targets red, white and half-transparent blue), a
// button per pixel, and tumblers added by the tests to the selected pixel's group.
class TvTumblers : public ::testing::Test {
 protected:
  TvTumblers() {
    engine::GameObject* tv = world.CreateObject("Tv");
    // Kept inactive while its pixels, buttons and listener are filled in, so the game is activated
    // with its data complete.
    tv->SetActive(false);
    game = tv->AddComponent<TvColorsMiniGame>();
    for (int p = 0; p < 2; ++p) {
      TvColorsMiniGame::PixelTv pixel;
      pixel.Selected = world.CreateObject("Selected");
      pixel.MyGroupControllers = world.CreateObject("Group");
      for (auto* layer : {&pixel.Color, &pixel.White, &pixel.Number}) {
        *layer = world.CreateWith<engine::SpriteRenderer>("Layer");
        (*layer)->color = kGrey;
      }
      pixel.winColor = kRed;
      pixel.winWhite = kWhite;
      pixel.winNumber = kNumber;
      game->Pixels.push_back(pixel);
      game->pixelBtns.push_back(world.Key("Button", {p * 2.f - 1.f, -3.f, 0.f}));
    }
    game->curPixel = game->Pixels[0];
    game->Unlocked.AddListener([this] { ++frameUnlocks; });
    tv->SetActive(true);
    world.Step();
  }
  // A tumbler of the pixel's group at `angle` degrees, zone 90 +- 10, enabled now.
  TvColorsMiniGameTubmler* Tumbler(Charger layer, float angle, int pixel = 0, bool follows = false) {
    engine::GameObject* o = world.CreateObject("Knob", game->Pixels[static_cast<std::size_t>(pixel)].MyGroupControllers.get());
    // The first enable already paints and fires events, so angle, zone, manager and listeners must
    // be in place before it.
    o->SetActive(false);
    o->transform().SetLocalEulerAngles({0.f, 0.f, angle});
    o->AddComponent<engine::CircleCollider2D>()->radius = 2.f;
    auto* t = o->AddComponent<TvColorsMiniGameTubmler>();
    t->manager = game;
    t->charger = layer;
    t->unlockAngle = 90.f;
    t->unlockAngleGap = 20.f;
    t->trackPointer = follows;
    t->Unlocked.AddListener([this] { events.push_back("Unlocked"); });
    t->Locked.AddListener([this] { events.push_back("Locked"); });
    t->LockChange.AddListener([this](bool locked) { events.push_back(locked ? "LockChange(true)" : "LockChange(false)"); });
    game->colorsMiniGameTubmler.push_back(t);
    o->SetActive(true);
    return t;
  }
  TvColorsMiniGame::PixelTv& Pixel(int p) { return game->Pixels[static_cast<std::size_t>(p)]; }

  locks_test::PuzzleWorld world;
  TvColorsMiniGame* game = nullptr;
  std::vector<std::string> events;
  int frameUnlocks = 0;
};

TEST_F(TvTumblers, AtItsFirstEnableATumblerPaintsItsLayerAndReports) {
  // 85 lies in the zone from 80 to 100; the next two tumblers start at 0, outside it.
  Tumbler(Charger::Color, 85.f);
  EXPECT_EQ(game->curPixel.Color->color, kRed) << "inside its zone: the target colour";
  Tumbler(Charger::White, 0.f);
  EXPECT_EQ(game->curPixel.White->color, (engine::Color{0.5f, 0.5f, 0.5f, 0.8f})) << "outside: its colour, dimmed";
  Tumbler(Charger::Number, 0.f);
  EXPECT_FLOAT_EQ(game->curPixel.Number->color.a, 0.1f);
  // Each tumbler fires its Unlocked or Locked event first and LockChange with the matching flag
  // second.
  EXPECT_THAT(events, ::testing::ElementsAre("Unlocked", "LockChange(false)", "Locked", "LockChange(true)", "Locked",
                                             "LockChange(true)"));
}

TEST_F(TvTumblers, SweepingThroughTheZoneShowsTheTargetOnlyWhileInside) {
  TvColorsMiniGameTubmler* knob = Tumbler(Charger::Color, 0.f, 0, true);
  events.clear();
  // The 0.1 rise takes the finger above the knob's centre, so its direction turns from 0 through
  // 90 to about 176 degrees and crosses the zone once.
  world.finger().Drag(locks_test::PuzzleWorld::Screen({1.5f, 0.f, 0.f}), locks_test::PuzzleWorld::Screen({-1.5f, 0.1f, 0.f}), 0.5f);
  bool sawTarget = false;
  for (int i = 0; i < 60 && world.finger().busy(); ++i) {
    world.Step();
    sawTarget = sawTarget || game->curPixel.Color->color == kRed;
  }
  EXPECT_TRUE(sawTarget);
  EXPECT_THAT(events, ::testing::ElementsAre("Unlocked", "LockChange(false)", "Locked", "LockChange(true)"));
  // The layer keeps the target's red on leaving and loses only alpha; it does not go back to grey.
  EXPECT_EQ(game->curPixel.Color->color, (engine::Color{1.f, 0.f, 0.f, 0.8f}));
  EXPECT_TRUE(knob->IsLocked());
}

TEST_F(TvTumblers, ACompletedPixelBrightensItsNumberUntilALayerLeaves) {
  TvColorsMiniGameTubmler* colour = Tumbler(Charger::Color, 90.f);
  Tumbler(Charger::White, 90.f);
  TvColorsMiniGameTubmler* number = Tumbler(Charger::Number, 0.f);
  number->AddAngle(90.f);
  EXPECT_EQ(game->curPixel.Number->color, kNumber);
  // Five frames add 0.25 to the alpha of 0.5; twenty more would pass 1, where it stops.
  world.StepFrames(5);
  EXPECT_NEAR(game->curPixel.Number->color.a, 0.75f, 1e-4f) << "0.05 a frame";
  world.StepFrames(20);
  EXPECT_NEAR(game->curPixel.Number->color.a, 1.f, 1e-4f);
  EXPECT_EQ(game->curPixel.oldNumber, kNumber);

  colour->AddAngle(-90.f);
  EXPECT_EQ(game->curPixel.Number->color, kNumber) << "back to the colour saved at completion";
  colour->AddAngle(90.f);
  world.StepFrames(20);
  // The number has brightened again by now; when its own tumbler leaves, the alpha goes to 0.1 and
  // not to the saved 0.5.
  number->AddAngle(-90.f);
  EXPECT_EQ(game->curPixel.Number->color, (engine::Color{0.f, 0.f, 1.f, 0.1f})) << "the number tumbler only dims";
}

TEST_F(TvTumblers, TheManagerReportsOnceEachTimeNoTumblerIsLockedAnyMore) {
  world.StepFrames(3);
  EXPECT_EQ(frameUnlocks, 1) << "no tumblers: once, not every frame";
  TvColorsMiniGameTubmler* a = Tumbler(Charger::Color, 90.f);
  Tumbler(Charger::White, 90.f);
  frameUnlocks = 0;
  world.StepFrames(3);
  EXPECT_EQ(frameUnlocks, 0) << "still unlocked";
  // 90 + 45 = 135 is outside the zone, so one tumbler is locked; turning it back is what brings
  // the next report.
  a->AddAngle(45.f);
  world.StepFrames(3);
  EXPECT_EQ(frameUnlocks, 0);
  a->AddAngle(-45.f);
  world.StepFrames(3);
  EXPECT_EQ(frameUnlocks, 1) << "unlocked again";
}

TEST_F(TvTumblers, TumblersPaintThePixelSelectedNow) {
  // The knob sits in pixel 1's group but is enabled while pixel 0 is selected, so its first paint
  // goes to pixel 0.
  TvColorsMiniGameTubmler* knob = Tumbler(Charger::White, 0.f, 1);
  world.Tap(game->pixelBtns[1].get());
  EXPECT_TRUE(Pixel(1).Selected->activeSelf());
  EXPECT_TRUE(Pixel(1).MyGroupControllers->activeSelf());
  EXPECT_FALSE(Pixel(0).Selected->activeSelf());
  EXPECT_FALSE(Pixel(0).MyGroupControllers->activeSelf());
  EXPECT_FLOAT_EQ(knob->transform().localEulerAngles().z, 0.f) << "selecting changes no angle";
  knob->AddAngle(90.f);
  EXPECT_EQ(Pixel(1).White->color, kWhite);
  EXPECT_EQ(Pixel(0).White->color, (engine::Color{0.5f, 0.5f, 0.5f, 0.8f})) << "painted at the first enable, before";
}

}  // namespace
