/*
 * Drives the pump, the gauge and the burner through a simulated world in steps of 0.02 s, so that
 * 50 frames make one second. The two fixtures build their objects by code and record events or
 * wins, and the tests then tap, step and compare positions with speed times time. Frame counts
 * leave a small margin around the computed moment, because routines and triggers take a frame or
 * so to react. Changing a speed, a zone or a delay means working out the counts again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/rigidbody2d.h"
#include "minigames/keypads/tests/puzzle_world.h"
#include "minigames/tilt_maze/burner_mini_game.h"
#include "minigames/tilt_maze/canister_mini_game.h"
#include "minigames/tilt_maze/hose_mini_game_manager.h"

namespace {

// The runner (a trigger on a body without gravity) between its bottom at y = -2.5 and the
// lift's top at 2.5, a handle at the side; zones as the test places them.
class TiltPump : public ::testing::Test {
 protected:
  TiltPump() {
    engine::GameObject* o = world.CreateObject("Pump");
    // Inactive while it is being wired, so that Start finds the runner, the handle and the marks
    // in place. Each test activates the pump once its zones exist.
    o->SetActive(false);
    pump = o->AddComponent<HoseMiniGameManager>();
    engine::GameObject* runner = world.CreateObject("Runner");
    runner->transform().SetPosition({0.f, 0.f, 0.f});
    auto* box = runner->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {0.2f, 0.2f};
    runner->AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
    pump->runner = &runner->transform();
    pump->upMax = &world.CreateObject("Top")->transform();
    pump->upMax->SetPosition({0.f, 2.5f, 0.f});
    pump->downMax = &world.CreateObject("Bottom")->transform();
    pump->downMax->SetPosition({0.f, -2.5f, 0.f});
    pump->movespeedRunner = 0.2f;
    pump->handleCollider = world.Key("Handle", {2.f, 3.f, 0.f})->GetComponent<engine::BoxCollider2D>();
    pump->handle1 = world.CreateObject("HandleUp");
    pump->handle2 = world.CreateObject("HandleDown");
    pump->Blocker = world.CreateObject("Blocker");
    pump->timeForWin = 1.f;
    // With a single clip the random choice can only be index 0.
    pump->handleMoveSound = {locks_test::PuzzleWorld::Clip("squeak")};
    // All three events write to one list, so a test sees their order and repeats as well as their
    // presence. The name is copied into the listener, which outlives this loop.
    for (auto [event, name] : {std::pair{&pump->onUpZone, "up"}, std::pair{&pump->onDownZone, "down"}, std::pair{&pump->onWin, "win"}})
      event->AddListener([this, n = std::string(name)] { events.push_back(n); });
  }
  void Zone(const char* name, float bottom, float top) {
    engine::GameObject* zone = world.CreateObject(name);
    zone->transform().SetPosition({0.f, (bottom + top) / 2, 0.f});
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    // The runner's box is 0.2 high, so it touches a zone once its centre is within 0.1 of the
    // zone's edge.
    box->size = {1.f, top - bottom};
  }
  float Y() { return pump->runner->position().y; }
  void LiftEnds() {
    // The limit of 100 frames is 2 s, four times the default lift, so a lift that never ends fails
    // the test instead of hanging it.
    for (int i = 0; i < 100 && pump->movedUp; ++i) world.Step(0.02f);
  }
  void Press() { world.Tap(&pump->handleCollider->gameObject()); }

  locks_test::PuzzleWorld world;
  HoseMiniGameManager* pump = nullptr;
  std::vector<std::string> events;
};

TEST_F(TiltPump, ALiftHoldsTheRunnerUpThenItSinksFromThere) {
  pump->gameObject().SetActive(true);
  world.Step(0.02f);
  EXPECT_NEAR(Y(), -2.5f, 1e-5f) << "the game starts at the bottom";
  Press();
  EXPECT_TRUE(pump->movedUp);
  EXPECT_TRUE(pump->handle2->activeSelf());
  EXPECT_FALSE(pump->handle1->activeSelf());
  LiftEnds();
  EXPECT_FALSE(pump->Blocker->activeSelf());
  EXPECT_NEAR(Y(), -2.f, 1e-4f) << "one lift is `speed` high and nothing sinks meanwhile";
  // One second of sinking at 0.2 units per second; the tolerance covers about one frame of 0.004.
  world.StepFrames(50, 0.02f);
  EXPECT_NEAR(Y(), -2.f - 0.2f, 0.005f);

  // A full lift from 2.2 would reach 2.7, so the cap at upMax is what gets tested.
  pump->runner->SetPosition({0.f, 2.2f, 0.f});
  Press();
  LiftEnds();
  EXPECT_NEAR(Y(), 2.5f, 1e-5f) << "a lift within reach of the top ends on it";
}

TEST_F(TiltPump, LimitZonesCountOnlyAfterTheStartZone) {
  Zone("downZone", -2.6f, -2.1f);
  Zone("blueZoneForStart", -1.2f, -0.8f);
  Zone("upZone", 1.5f, 2.6f);
  // Longer than the 6 s of sinking below, so a win cannot come before the lower zone is reached.
  pump->timeForWin = 10.f;
  pump->gameObject().SetActive(true);
  world.StepFrames(5, 0.02f);
  EXPECT_THAT(events, ::testing::IsEmpty()) << "the bottom zone before the start";
  // Each round lifts 0.5 in 25 frames and sinks for about two: from -2.5 to roughly -2.0, -1.5 and
  // -1.0. Only the third round reaches the start zone, whose lower edge is at -1.2.
  for (int i = 0; i < 3; ++i) {
    Press();
    world.StepFrames(27, 0.02f);
  }
  EXPECT_TRUE(pump->gameRunnig);
  // 300 frames sink the runner by up to 1.2 units, from about -1.0 to below -2.0, where its box
  // meets the top of the lower zone at -2.1.
  world.StepFrames(300, 0.02f);
  EXPECT_THAT(events, ::testing::ElementsAre("down"));
  EXPECT_TRUE(pump->gameEnd);
  Press();
  EXPECT_FALSE(pump->movedUp) << "an ended game takes no press";
  pump->StartGame();
  EXPECT_FALSE(pump->gameRunnig);
  EXPECT_FALSE(pump->gameEnd);
}

TEST_F(TiltPump, StayingBetweenTheLimitsWins) {
  Zone("blueZoneForStart", -2.3f, -2.2f);
  // Without sinking the runner stays at -2.0 after its lift, clear of any limit, and only the
  // timer can end the game.
  pump->movespeedRunner = 0;
  pump->gameObject().SetActive(true);
  world.Step(0.02f);
  Press();
  // The runner touches the start zone at y = -2.4, about 0.1 s into the lift. The timer of 1 s
  // therefore ends about 1.1 s after the press: after these 0.6 s, but within the 1.2 s of both
  // steps.
  world.StepFrames(30, 0.02f);
  EXPECT_TRUE(pump->gameRunnig);
  world.StepFrames(30, 0.02f);
  EXPECT_THAT(events, ::testing::ElementsAre("win"));
}

TEST_F(TiltPump, StartGameDuringARunEndsItsTimer) {
  Zone("blueZoneForStart", -2.3f, -2.2f);
  pump->movespeedRunner = 0;
  pump->gameObject().SetActive(true);
  world.Step(0.02f);
  Press();
  world.StepFrames(30, 0.02f);
  ASSERT_TRUE(pump->gameRunnig);
  // Also puts the runner back at -2.5, outside the start zone, so that the next lift enters it
  // afresh.
  pump->StartGame();
  // 1.2 s is more than the old timer had left, so a surviving one would have added a win.
  world.StepFrames(60, 0.02f);
  EXPECT_THAT(events, ::testing::IsEmpty()) << "the old run's timer is gone";
  Press();
  world.StepFrames(30, 0.02f);
  ASSERT_TRUE(pump->gameRunnig) << "the new run started in the zone";
  world.StepFrames(30, 0.02f);
  EXPECT_THAT(events, ::testing::ElementsAre("win"));
}

class TiltGauge : public ::testing::Test {
 protected:
  TiltGauge() {
    gauge = world.CreateWith<CanisterMiniGame>("Canister");
    gauge->gas = &world.CreateObject("Fill")->transform();
    for (float y : {0.1f, 0.2f}) {
      gauge->positionsForGas.push_back(&world.CreateObject("Mark")->transform());
      // The marks are 0.1 apart, which is 0.4 s or 20 frames of filling at 0.25 units per second.
      gauge->positionsForGas.back()->SetPosition({0.f, y, 0.f});
    }
    gauge->backBtn = world.CreateObject("Back");
    gauge->onClickCollider = world.CreateObject("Tap");
    gauge->onWin.AddListener([this] { ++wins; });
  }

  locks_test::PuzzleWorld world;
  CanisterMiniGame* gauge = nullptr;
  int wins = 0;
};

TEST_F(TiltGauge, EachFillReachesTheNextMarkAndTheLastWins) {
  // Hides the controls first, so that the check after the first fill proves they were shown again.
  gauge->offColliders();
  gauge->FillGas();
  world.StepFrames(19, 0.02f);
  EXPECT_EQ(gauge->gasLevel, 0) << "0.1 units at 0.25 per second";
  world.StepFrames(4, 0.02f);
  EXPECT_EQ(gauge->gasLevel, 1);
  EXPECT_TRUE(gauge->onClickCollider->activeSelf());
  gauge->FillGas();
  // The second mark takes another 20 frames; the rest is margin.
  world.StepFrames(30, 0.02f);
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(gauge->onClickCollider->activeSelf());
  EXPECT_FALSE(gauge->backBtn->activeSelf());
}

TEST_F(TiltGauge, TwoFillsAtOnceRaiseTwoLevelsAndAFillPastTheLastIsLogged) {
  gauge->FillGas();
  gauge->FillGas();
  // Two routines each move 0.005 a frame, so the first mark is reached in about 10 frames instead
  // of 20.
  world.StepFrames(14, 0.02f);
  EXPECT_EQ(gauge->gasLevel, 1) << "both routines move the fill";
  // One routine ended at the first mark. The other read the raised level and goes on alone at
  // normal speed, needing about 20 frames.
  world.StepFrames(25, 0.02f);
  EXPECT_EQ(gauge->gasLevel, 2);
  EXPECT_EQ(wins, 1);
  gauge->FillGas();
  // Level 2 has no mark, so the routine logs and leaves before raising the level.
  world.StepFrames(3, 0.02f);
  EXPECT_EQ(gauge->gasLevel, 2);
  EXPECT_THAT(world.log().Errors(), ::testing::ElementsAre("CanisterMiniGame: no mark for level 2"));
}

TEST(TiltBurner, ATapLightsItAndTheParticlesStopTheSound) {
  locks_test::PuzzleWorld world;
  engine::GameObject* o = world.CreateObject("Burner");
  o->SetActive(false);
  auto* burner = o->AddComponent<BurnerMiniGame>();
  auto clip = std::make_shared<engine::AnimationClip>();
  // GetState below looks the animation up by this name.
  clip->SetIdentity("flame", "");
  clip->SetLength(1.f);
  burner->animation = o->AddComponent<engine::Animation>();
  burner->animation->clip = clip;
  burner->partcle = o->AddComponent<engine::ParticleSystem>();
  burner->partcle->playOnAwake = false;
  // A looping system would not run out, and the sound loops as well, so the stop callback is what
  // has to silence it.
  burner->partcle->looping = false;
  burner->partcle->duration = 0.1f;
  burner->partcle->startLifetime = 0.1f;
  burner->partcle->stopAction = engine::ParticleSystemStopAction::Callback;
  burner->sound = o->AddComponent<engine::AudioSource>();
  burner->sound->playOnAwake = false;
  burner->sound->loop = true;
  burner->sound->clip = locks_test::PuzzleWorld::Clip("hiss");
  burner->burner = world.Key("Knob", {0.f, -1.f, 0.f});
  o->SetActive(true);
  world.Step(0.02f);
  // The test leaves burnerCollider unset, so it must have been filled in after activation.
  ASSERT_TRUE(burner->burnerCollider);
  world.Tap(burner->burner.get());
  EXPECT_FALSE(burner->burnerCollider->enabled());
  EXPECT_TRUE(burner->sound->isPlaying());
  EXPECT_EQ(burner->animation->GetState("flame")->speed(), 1.f);
  burner->Stop();
  EXPECT_EQ(burner->animation->GetState("flame")->speed(), 0.f);
  EXPECT_TRUE(burner->burnerCollider->enabled());
  EXPECT_TRUE(burner->sound->isPlaying()) << "dimming keeps the sound";
  // Emission and particle life last 0.1 s each, so 0.4 s outlasts both.
  world.StepFrames(20, 0.02f);
  EXPECT_FALSE(burner->sound->isPlaying()) << "the particles ran out";
}

}  // namespace
