/*
 * Drives the rollers of the fixture's lock by direct HandleDrag calls, taps, world drags and
 * clicks, then checks the image shown, the roller's number and the window's combination. Tests
 * change settings before Open(), because creation and the first enable already load and check the
 * digits. Timed tests count frames, with 60 to the second.
 */
#include "minigames/digit_roller_lock/lock_digit_roller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/digit_roller_lock/lock_digit_roller_animation.h"
#include "minigames/digit_roller_lock/tests/digit_lock_fixture.h"

namespace digit_test {
namespace {

using ::testing::ElementsAre;

TEST_F(DigitLockTest, DragSlidesFadesAndStepsTheImageAtOddMultiplesOfTheStepDistance) {
  struct Case {
    int digit;
    float drag;  // up is positive
    int shown;
    float imageY;
    float alpha;
  };
  const Case cases[] = {{5, 0.9f, 5, 0.9f, 0.1f},  {5, 1.1f, 4, -0.9f, 0.1f}, {5, -3.2f, 7, 0.8f, 0.2f},
                        {9, -1.1f, 0, 0.9f, 0.1f}, {0, 1.1f, 9, -0.9f, 0.1f}, {5, 0.f, 5, 0.f, 1.f}};
  Open();
  for (const Case& c : cases) {
    window->SetCombination({c.digit, 0, 0});
    rollers[0]->HandleDrag({0, c.drag, 0}, false);
    EXPECT_EQ(Shown(0), c.shown) << c.digit << " dragged " << c.drag;
    EXPECT_NEAR(Image(0).localPosition().y, c.imageY, 1e-4f) << c.digit << " dragged " << c.drag;
    EXPECT_NEAR(rollers[0]->spriteRenderer()->color.a, c.alpha, 1e-4f) << c.digit << " dragged " << c.drag;
  }
}

TEST_F(DigitLockTest, TapsInTheOuterThirdsStepAndAnyOtherTapOnlyConfirms) {
  struct Case {
    float from, to;
    int digit;
  };
  // The box is 3 high, so the outer thirds begin 0.5 from its centre. Press and release must fall
  // in the same outer third to step: the top one adds 1, the bottom one takes 1 off.
  const Case cases[] = {{1.f, 1.f, 6}, {1.f, 0.f, 5}, {-1.f, -1.f, 4}, {0.f, 1.f, 5}, {-1.f, 1.f, 5}};
  Open();
  for (const Case& c : cases) {
    window->SetCombination({5, 0, 0});
    events.clear();
    Tap(0, c.from, c.to);
    EXPECT_EQ(rollers[0]->curNumber(), c.digit) << c.from << " to " << c.to;
    EXPECT_EQ(window->combination[0], c.digit);
  }
}

TEST_F(DigitLockTest, FingerDragStepsTheDigitAtReleaseAndResetsTheImage) {
  Open();
  const engine::Vector3 start = Image(1).localPosition();
  // A drag of 2.2 lies between the steps at 1 and 3, so the digit moves once, from 0 to 1.
  DragWorld({0, 0.5f, 0}, {0, -1.7f, 0}, 0.3f);
  EXPECT_EQ(rollers[1]->curNumber(), 1) << "2.2 down is one step";
  EXPECT_EQ(window->combination[1], 1);
  EXPECT_EQ(Shown(1), 1);
  EXPECT_EQ(Image(1).localPosition(), start);
  EXPECT_FLOAT_EQ(rollers[1]->spriteRenderer()->color.a, 1.f);
  EXPECT_THAT(events, ElementsAre("false", "false")) << "the silent check at enable, then the release";
}

TEST_F(DigitLockTest, ClickRollerCountsClicksEvenWhileBlocked) {
  rollers[2]->type = LockDigitRoller::RollType::Click;
  Open();
  window->BlockInput(true);
  engine::PointerEventData click;
  rollers[2]->OnPointerClick(click);
  rollers[2]->OnPointerClick(click);
  EXPECT_EQ(rollers[2]->curNumber(), 2);
  EXPECT_TRUE(sounds->IsPlaying("tick"));
  Tap(0, 1.f, 1.f);
  EXPECT_EQ(rollers[0]->curNumber(), 0) << "a blocked drag roller ignores taps";
}

TEST_F(DigitLockTest, ClickRollersTurnedOnPastTheAnswerDoNotOpenTheLockAgain) {
  for (LockDigitRoller* r : rollers) r->type = LockDigitRoller::RollType::Click;
  window->trueCombination = {0, 0, 1};
  Open();
  engine::PointerEventData click;
  rollers[2]->OnPointerClick(click);
  // 40 frames outlast the unlock delay of 0.5 seconds, which is 30 frames.
  world.StepFrames(40);
  ASSERT_EQ(events.back(), "true");
  for (int i = 0; i < 10; ++i) rollers[2]->OnPointerClick(click);  // round to 1 again
  world.StepFrames(40);
  EXPECT_EQ(std::count(events.begin(), events.end(), "true"), 1);
  // Unblocking clears the window's opened state, so the next ten clicks, again ending on 1, count
  // as a new success.
  window->BlockInput(false);
  for (int i = 0; i < 10; ++i) rollers[2]->OnPointerClick(click);
  world.StepFrames(40);
  EXPECT_EQ(std::count(events.begin(), events.end(), "true"), 2) << "unblocked, the lock opens again";
}

TEST_F(DigitLockTest, SetCurNumberByActiveSpriteConfirmsTheShownImage) {
  Open();
  // The sprite is swapped behind the roller's back, so the number 7 can only come from looking the
  // image up.
  rollers[0]->spriteRenderer()->sprite = images[7];
  rollers[0]->SetCurNumberByActiveSprite();
  EXPECT_EQ(window->combination[0], 7);
}

TEST_F(DigitLockTest, SpinTurnsEveryRollerThroughItsDigitsAndEndsWhereItStarted) {
  Open();
  window->SetCombination({3, 0, 9});
  auto* spin = world.CreateWith<LockDigitRollerAnimation>("Spin");
  spin->rollers = {rollers[0], rollers[2]};
  spin->rotationSpeed = 10.f;
  int ended = 0;
  spin->onRollEnd.AddListener([&] { ++ended; });
  world.Step();
  spin->Rotate(10);
  // At speed 10 the drag is now 10, midway between the steps at 9 and 11, so a frame more or less
  // would not change the digit.
  world.StepFrames(60);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Shown(0), (3 + 5) % 10) << "one second spins five digits";
  world.StepFrames(62);
  EXPECT_EQ(ended, 1) << "20 x 1 / 10 seconds";
  EXPECT_EQ(Shown(0), 3);
  EXPECT_EQ(Shown(2), 9);
  EXPECT_EQ(window->combination, (std::vector<int>{3, 0, 9}));

  spin->Rotate(3);
  // Ten frames drag about 1.67, past the first step at 1, so another digit shows when the spin is
  // cut off.
  world.StepFrames(10);
  ASSERT_NE(Shown(0), 3);
  spin->SetEnabled(false);
  EXPECT_EQ(Shown(0), 3);
  EXPECT_FLOAT_EQ(rollers[0]->spriteRenderer()->color.a, 1.f);
  world.StepFrames(60);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace digit_test
