/*
 * Plays the ball with simulated fingers and tilt and checks its position, its countdown text and
 * its state after fixed numbers of 0.02 s frames. The fixture prepares the ball while it is
 * inactive, and Begin chooses the steering mode and starts it. Zones are added before Begin, in
 * the ball's path to the right.
 */
#include "minigames/tilt_maze/horse_mini_game_bounce_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/circle_collider2d.h"
#include "minigames/keypads/tests/puzzle_world.h"
#include "services/settings/options.h"

namespace {

// A ball at (-2, 0) without gravity in a maze scaled by 1, four arrow keys at the bottom.
class TiltMaze : public ::testing::Test {
 protected:
  TiltMaze() {
    engine::GameObject* maze = world.CreateObject("Maze");
    engine::GameObject* o = world.CreateObject("Ball", maze);
    o->transform().SetPosition({-2.f, 0.f, 0.f});
    // Keeps Start from running until Begin has set the mode.
    o->SetActive(false);
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
    ball = o->AddComponent<HorseMiniGameBounceController>();
    ball->rb = o->AddComponent<engine::Rigidbody2D>();
    ball->rb->gravityScale = 0;
    ball->speed = 2.f;
    ball->parent = &maze->transform();
    ball->backBtn = world.CreateObject("Back");
    ball->timerCanvas = world.CreateWith<engine::Text>("Countdown");
    ball->failSound = locks_test::PuzzleWorld::Clip("fall", 5.f);
    const std::pair<const char*, engine::Vector3> keys[] = {
        {"up", {0.f, -2.f, 0.f}}, {"down", {0.f, -4.f, 0.f}}, {"left", {-1.5f, -3.f, 0.f}}, {"right", {1.5f, -3.f, 0.f}}};
    // The list order gives the indexes used by Button and Hold: 0 up, 1 down, 2 left, 3 right. The
    // object names matter too, since Pressed compares them.
    for (const auto& [name, at] : keys) ball->buttons.push_back(world.Key(name, at));
    ball->onWin.AddListener([this] { ++wins; });
  }
  void Begin(bool tilt) {
    // Must precede activation: the start routine reads the mode once to decide whether the keys
    // get receivers.
    ball->enableAccel = tilt;
    ball->gameObject().SetActive(true);
    // Start waits one frame before it records startPos and attaches the receivers; three frames
    // cover that.
    world.StepFrames(3, 0.02f);
  }
  engine::GameObject* Button(int i) { return ball->buttons[static_cast<std::size_t>(i)].get(); }
  engine::Vector3 At() { return ball->transform().position(); }
  // A trigger zone named `name` at (x, 0).
  void Zone(const char* name, float x) {
    engine::GameObject* zone = world.CreateObject(name);
    zone->transform().SetPosition({x, 0.f, 0.f});
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {0.5f, 0.5f};
  }
  void Hold(int key, float seconds, int fingerId = 0) {
    world.finger().Hold(locks_test::PuzzleWorld::Screen(Button(key)->transform().position()), seconds, fingerId);
  }

  locks_test::PuzzleWorld world;
  HorseMiniGameBounceController* ball = nullptr;
  int wins = 0;
};

TEST_F(TiltMaze, InTiltModeTheBallFollowsTheDeviceWhateverThePlayersSetting) {
  // The controller reads its own enableAccel and not this option, so switching the option off must
  // change nothing.
  Options::inst().useAccelerometer.SetValue(false);
  Begin(true);
  EXPECT_EQ(Button(0)->GetComponent<HorseMiniGameBounceController::HorseBounceBtn>(), nullptr);
  world.finger().Tilt({0.5f, 0.f, 0.f});
  // One second at speed 2 and tilt 0.5 gives 1 unit at most. The steering needs 0.05 s to reach
  // 0.5, which costs a little of it.
  world.StepFrames(50, 0.02f);
  EXPECT_GT(At().x, -2.f + 0.9f) << "about 1 unit in a second at speed 2 and tilt 0.5, the steering eased in";
  EXPECT_LE(At().x, -2.f + 1.f);
  EXPECT_NEAR(At().y, 0.f, 1e-4f);
  EXPECT_FALSE(ball->started);
  EXPECT_TRUE(ball->backBtn->activeSelf());
}

TEST_F(TiltMaze, ReleasingUpClearsTheVerticalInputWhileDownIsHeld) {
  Begin(false);
  auto& finger = world.finger();
  // Down goes first, so that up overwrites btnY with 1. Releasing up then writes 0, and the held
  // down key does not bring back -1.
  finger.Press(locks_test::PuzzleWorld::Screen(Button(1)->transform().position()), 1);
  finger.Press(locks_test::PuzzleWorld::Screen(Button(0)->transform().position()), 0);
  world.Settle(0.02f);
  EXPECT_EQ(ball->btnY, 1.f);
  finger.Release(0);
  world.Settle(0.02f);
  EXPECT_EQ(ball->btnY, 0.f);
  EXPECT_THAT(world.log().Texts(), ::testing::IsSupersetOf({"click on: down", "click on: up"}));
  EXPECT_TRUE(ball->started) << "the first key press starts the countdown";
  EXPECT_FALSE(ball->backBtn->activeSelf());
}

TEST_F(TiltMaze, TheCountdownReturnsTheBallASecondAfterZero) {
  ball->origTimer = 2;
  Begin(false);
  const engine::Vector3 start = At();
  Hold(3, 0.5f);
  world.Settle(0.02f);
  EXPECT_EQ(ball->timerCanvas->text, "2");
  EXPECT_GT(At().x, start.x + 0.3f);
  // Each block of 50 frames is one second of the countdown: 1, then 0, then the return with the
  // full time shown again.
  world.StepFrames(50, 0.02f);
  EXPECT_EQ(ball->timerCanvas->text, "1");
  world.StepFrames(50, 0.02f);
  EXPECT_EQ(ball->timerCanvas->text, "0");
  EXPECT_GT(At().x, start.x + 0.3f);
  world.StepFrames(50, 0.02f);
  EXPECT_EQ(ball->timerCanvas->text, "2");
  EXPECT_NEAR(At().x, start.x, 1e-4f);
  EXPECT_FALSE(ball->started);
  EXPECT_TRUE(ball->backBtn->activeSelf());
}

TEST_F(TiltMaze, AHoleSwallowsTheBallBackToTheStartAndStopsTheCountdown) {
  Zone("hole", -1.f);
  Begin(false);
  Hold(3, 0.5f);
  // The ball touches the hole at x = -1.45, falls at half its speed to within 0.1 of the centre
  // and then starts to shrink.
  world.StepFrames(40, 0.02f);
  EXPECT_FALSE(ball->move);
  EXPECT_EQ(locks_test::PuzzleWorld::Playing(ball->failSound), 1);
  EXPECT_LT(ball->transform().localScale().x, 1.f) << "shrinking in the hole";
  world.StepFrames(100, 0.02f);
  // accelX is frozen while `move` is off. From 1 it eases through 0.8, 0.6, 0.4 and 0.2, which at
  // speed 2 rolls the ball about 0.08 units after its return.
  EXPECT_NEAR(At().x, -2.f, 0.1f) << "back at the start; the steering eases out from where it stood";
  EXPECT_EQ(ball->transform().localScale(), engine::Vector3::one());
  EXPECT_FALSE(ball->started);
  EXPECT_EQ(ball->timerCanvas->text, "25");
  // 1.2 s would show at least one tick if the countdown still ran.
  world.StepFrames(60, 0.02f);
  EXPECT_EQ(ball->timerCanvas->text, "25") << "the countdown was stopped";
}

TEST_F(TiltMaze, TheWinHoleWinsWithTheSameClipAndTheCountdownGoesOn) {
  Zone("winHole", -1.f);
  Begin(false);
  Hold(3, 0.5f);
  world.StepFrames(40, 0.02f);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(locks_test::PuzzleWorld::Playing(ball->failSound), 1);
  // Checked before the first tick, a second after the key press, which writes the text again.
  EXPECT_EQ(ball->timerCanvas->text, "");
  EXPECT_FALSE(ball->move);
  world.StepFrames(60, 0.02f);
  EXPECT_EQ(ball->timerCanvas->text, "24") << "counting on from the full time";
}

}  // namespace
