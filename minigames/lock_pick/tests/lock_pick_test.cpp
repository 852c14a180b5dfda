/*
 * Plays the lock with scripted taps and fixed frames of 1/64 second, checking levels, pin heights,
 * pick stops and the times of both win events. The fixture builds an inactive lock so that a test
 * can change levels or add picks before enabling it, which is when the manager looks for picks
 * away from home. A tap helper waits out a whole step, so tests that look inside a step advance
 * the frames themselves.
 */
#include "minigames/lock_pick/lock_pick_mini_game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "minigames/keypads/tests/puzzle_world.h"

namespace {

using ::testing::ElementsAre;

// Three slots at x = -1, 0, 1; upper levels 0..2 at y = 1, 1.4, 1.8 and lower ones mirrored;
// an upper pick over the lock with a home stop and one stop per slot. The lock starts inactive.
class LockPick : public ::testing::Test {
 protected:
  LockPick() {
    lockObject = world.CreateObject("Lock");
    lockObject->SetActive(false);
    lock = lockObject->AddComponent<LockPickMiniGameManager>();
    lock->Blocker = world.CreateObject("Blocker");
    lock->Blocker->SetActive(false);
    for (int level = 0; level < 3; ++level) {
      // The x of 2.5 lies away from every slot, so a pin that wrongly took its marker's x would be
      // easy to notice.
      lock->positionsForMoveUpParts.push_back(Point("Up" + std::to_string(level), {2.5f, 1.f + 0.4f * level}));
      lock->positionsForMoveDownParts.push_back(Point("Down" + std::to_string(level), {2.5f, -1.f - 0.4f * level}));
    }
    for (int slot = 0; slot < 3; ++slot) {
      lock->upParts.push_back(Point("UpPin", {slot - 1.f, 1.f}));
      lock->downParts.push_back(Point("DownPin", {slot - 1.f, -1.f}));
    }
    lock->upPartsPositions = lock->downPartsPositions = {0, 0, 0};
    // Level 1 is what a default pick pushes to, so three taps of the upper pick solve the lock
    // while the lower row stays at rest.
    lock->winUpPartsPositions = {1, 1, 1};
    lock->winDownPartsPositions = {0, 0, 0};
    lock->onWin.AddListener([this] { events.push_back("win at " + Now()); });
    lock->onWinAfterSec.AddListener([this] { events.push_back("after at " + Now()); });
    pick = AddPick("Pick", 3.f, 3);
  }
  engine::Ref<engine::Transform> Point(const std::string& name, engine::Vector2 at) {
    engine::GameObject* o = world.CreateObject(name);
    o->transform().SetPosition({at.x, at.y, 0.f});
    return &o->transform();
  }
  LockPickMiniGameController* AddPick(const std::string& name, float y, int slots) {
    engine::GameObject* o = world.Key(name, {-2.f, y, 0.f});
    auto* p = o->AddComponent<LockPickMiniGameController>();
    p->manager = lock;
    p->collider = o->GetComponent<engine::BoxCollider2D>();
    // Three slots give four stops, at x = -2, -1, 0 and 1. The pick pushes slot k while standing
    // at stop k, so the last stop is only a place to end.
    for (int k = 0; k <= slots; ++k) p->PositionsForMove.push_back(Point(name + "Stop", {k == 0 ? -2.f : k - 2.f, y}));
    p->failSound = o->AddComponent<engine::AudioSource>();
    p->failSound->playOnAwake = false;
    // Three seconds is long enough for the sound to be still playing when the tests look at it.
    p->failSound->clip = locks_test::PuzzleWorld::Clip("fail", 3.f);
    lock->Contollers.push_back(p);
    return p;
  }
  static std::string Now() {
    // Adding 0.5 rounds to the nearest millisecond instead of cutting off the fraction.
    const int ms = static_cast<int>(engine::Time::time() * 1000 + 0.5f);
    return std::to_string(ms);
  }
  // A tap on the pick, then time for its step to end.
  void Tap(LockPickMiniGameController* p) {
    world.Tap(&p->gameObject());
    // 40 frames are 0.625 seconds, past the 0.5 of a step, so the colliders are back on for the
    // next tap.
    world.StepFrames(40, 1.f / 64);
  }
  float PinY(bool lower, int slot) { return (lower ? lock->downParts : lock->upParts)[static_cast<std::size_t>(slot)]->position().y; }

  locks_test::PuzzleWorld world;
  engine::GameObject* lockObject = nullptr;
  LockPickMiniGameManager* lock = nullptr;
  LockPickMiniGameController* pick = nullptr;
  std::vector<std::string> events;
};

TEST_F(LockPick, StepsPushPinsAndTheLockOpensTimeMoveAfterTheLastPush) {
  lockObject->SetActive(true);
  Tap(pick);
  Tap(pick);
  EXPECT_EQ(pick->curPos, 2);
  EXPECT_THAT(lock->upPartsPositions, ElementsAre(1, 1, 0));
  EXPECT_NEAR(PinY(false, 0), 1.4f, 1e-4f);
  EXPECT_FALSE(lock->Blocker->activeSelf());

  world.finger().Tap(locks_test::PuzzleWorld::Screen(pick->transform().position()));
  float pressed = -1;
  // The blocker appears when the step begins, so its first visible frame marks the moment of the
  // push.
  for (int i = 0; i < 20 && pressed < 0; ++i) {
    world.Step(1.f / 64);
    if (lock->Blocker->activeSelf()) pressed = engine::Time::time();
  }
  ASSERT_GE(pressed, 0.f);
  // 8 frames are 0.125 seconds: longer than the pin move of 0.1, shorter than the pick's step of
  // 0.5.
  world.StepFrames(8, 1.f / 64);
  ASSERT_EQ(events.size(), 1u);
  // Seven characters are the length of "win at "; the nine skipped further down are "after at ".
  const float opened = std::stof(events[0].substr(7)) / 1000.f;
  // A move ends on the first frame at or past 0.1 seconds, here the seventh at about 0.109, hence
  // a tolerance counted in frames.
  EXPECT_NEAR(opened - pressed, 0.1f, 1.5f / 64) << "the pin move's time";
  EXPECT_TRUE(lock->Blocker->activeSelf()) << "the pick is still moving";
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("Win"));
  world.StepFrames(100, 1.f / 64);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NEAR(std::stof(events[1].substr(9)) / 1000.f - opened, 1.5f, 1.5f / 64);
}

TEST_F(LockPick, AWeakerPickNeverLowersAPin) {
  // The pin starts at level 2 and the pick pushes to 1, so PushPin returns without starting a
  // move.
  lock->upPartsPositions = {2, 0, 0};
  lock->upParts[0]->SetPosition({-1.f, 1.8f, 0.f});
  lockObject->SetActive(true);
  Tap(pick);
  EXPECT_THAT(lock->upPartsPositions, ElementsAre(2, 0, 0));
  EXPECT_NEAR(PinY(false, 0), 1.8f, 1e-5f);
  EXPECT_EQ(pick->curPos, 1) << "the pick still steps on";
}

TEST_F(LockPick, ATapAtTheLastStopSendsEveryPickHomeAndDropsThePins) {
  auto* low = AddPick("LowPick", -3.f, 3);
  low->isDown = true;
  lockObject->SetActive(true);
  // This raises a lower pin whose target is rest, which keeps the lock shut when the upper row
  // reaches its targets after three taps.
  Tap(low);
  Tap(pick);
  Tap(pick);
  Tap(pick);
  EXPECT_THAT(lock->downPartsPositions, ElementsAre(1, 0, 0));
  EXPECT_FALSE(pick->HasNextStop());
  // The fourth tap finds no next stop and becomes a reset, which also brings home the lower pick
  // that was not tapped.
  Tap(pick);
  EXPECT_TRUE(pick->failSound->isPlaying());
  EXPECT_TRUE(low->failSound->isPlaying());
  world.StepFrames(40, 1.f / 64);
  EXPECT_THAT(lock->upPartsPositions, ElementsAre(0, 0, 0));
  EXPECT_THAT(lock->downPartsPositions, ElementsAre(0, 0, 0));
  EXPECT_NEAR(PinY(true, 0), -1.f, 1e-4f);
  for (auto* p : {pick, low}) {
    EXPECT_EQ(p->curPos, 0);
    EXPECT_EQ(p->curPosForMove, 1);
    EXPECT_NEAR(p->transform().position().x, -2.f, 1e-5f);
  }
  EXPECT_THAT(events, ::testing::IsEmpty());
}

TEST_F(LockPick, AResetLeavesAFailSoundThatStillPlays) {
  lockObject->SetActive(true);
  lock->ResetGame();
  // 32 frames are half a second, well inside the clip, so the second reset meets a sound that is
  // still running.
  world.StepFrames(32, 1.f / 64);
  const float played = pick->failSound->time();
  EXPECT_NEAR(played, 0.5f, 0.05f);
  lock->ResetGame();
  world.Step(1.f / 64);
  EXPECT_GT(pick->failSound->time(), played) << "not started over";
}

TEST_F(LockPick, ABigPickResetsWhenTheCarriedPickHasNoStopLeft) {
  // One slot means two stops, so the carried pick has a single step in it while the big one has
  // three.
  auto* small = AddPick("Small", 4.f, 1);
  small->parent = pick;
  pick->isBig = true;
  pick->child = small;
  lockObject->SetActive(true);
  Tap(pick);
  EXPECT_EQ(small->curPos, 1);
  // The two picks push the same pin to the same level, so it ends at 1 and not at 2.
  EXPECT_THAT(lock->upPartsPositions, ElementsAre(1, 0, 0)) << "both pushed slot 0";
  Tap(pick);
  EXPECT_EQ(pick->curPos, 0) << "the big pick had a next stop, its child had none";
  EXPECT_TRUE(pick->collider->enabled());
}

TEST_F(LockPick, ALockWhoseTargetsAreRestOpensDuringAReset) {
  lock->winUpPartsPositions = {0, 0, 0};
  lock->upPartsPositions = {1, 1, 1};
  lockObject->SetActive(true);
  lock->ResetGame();
  // After 0.125 seconds slot 0 has not begun to drop, so its recorded level is still 1 and no
  // check can succeed.
  world.StepFrames(8, 1.f / 64);
  EXPECT_THAT(events, ::testing::IsEmpty()) << "slot 0 drops last";
  world.StepFrames(30, 1.f / 64);
  // Only onWin is due by now, as onWinAfterSec follows 1.5 seconds later.
  EXPECT_EQ(events.size(), 1u);
  EXPECT_TRUE(lock->win);
}

TEST_F(LockPick, AnOpenLockIgnoresTapsButAnEnableStillSendsThePicksHome) {
  lockObject->SetActive(true);
  for (int i = 0; i < 3; ++i) Tap(pick);
  ASSERT_TRUE(lock->win);
  Tap(pick);
  EXPECT_EQ(pick->curPos, 3) << "no reset at the last stop while open";
  // This lets onWinAfterSec fire before the list is cleared, so anything noted afterwards would
  // come from the enable.
  world.StepFrames(100, 1.f / 64);
  events.clear();
  lockObject->SetActive(false);
  lockObject->SetActive(true);
  world.StepFrames(40, 1.f / 64);
  EXPECT_EQ(pick->curPos, 0);
  // The pins drop although the lock is open, and win stays true: with it set, the moves skip
  // CheckWin and no event repeats.
  EXPECT_THAT(lock->upPartsPositions, ElementsAre(0, 0, 0));
  EXPECT_TRUE(lock->win);
  EXPECT_THAT(events, ::testing::IsEmpty());
}

}  // namespace
