/*
 * Checks the lock as a whole: the order of blocking, delay, sound and events, and what is read
 * from and written to the preferences. The events list records "true" and "false" as the window
 * fires them, beginning with the check made inside Open(). Stored digits are therefore written
 * before Open(), and hiding the lock triggers the save.
 */
#include "minigames/digit_roller_lock/lock_digits_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "minigames/digit_roller_lock/tests/digit_lock_fixture.h"

namespace digit_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(DigitLockTest, RightCombinationBlocksInputThenOpensAfterTheDelayWithSound) {
  Open();
  Tap(0, 1, 1);
  Tap(1, 1, 1);
  Tap(1, 1, 1);
  events.clear();
  // The seventh tap completes 1-2-3 and blocks input at once, so the eighth cannot turn the 3 into
  // a 2.
  for (int i = 0; i < 7; ++i) Tap(2, -1, -1);  // 0 down to 3, through 9
  Tap(2, -1, -1);
  EXPECT_EQ(window->combination, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(blocker->activeSelf());
  EXPECT_TRUE(rollers[0]->isBlocked()) << "the last tap came too late";
  // 20 frames are short of the 30 that the delay takes; the next 20 go past it.
  world.StepFrames(20);
  EXPECT_THAT(events, ::testing::Each(::testing::Eq("false")));
  world.StepFrames(20);
  EXPECT_EQ(events.back(), "true");
  EXPECT_TRUE(sounds->IsPlaying("unlocked"));
}

TEST_F(DigitLockTest, WrongCheckSoundsLockedAndFiresFalseEvenForAReleaseWithoutAStep) {
  Open();
  EXPECT_THAT(events, ElementsAre("false"));
  EXPECT_FALSE(sounds->IsPlaying("locked")) << "the check at enable is silent";
  Tap(0, 0, 0);
  EXPECT_THAT(events, ElementsAre("false"));
  // A drag of 0.6 is below the step distance, yet its release still makes the window check.
  DragWorld({-1.5f, 0.2f, 0}, {-1.5f, 0.8f, 0}, 0.2f);
  EXPECT_THAT(events, ElementsAre("false", "false"));
  EXPECT_TRUE(sounds->IsPlaying("locked"));
}

TEST_F(DigitLockTest, DefaultsEqualToTheAnswerOpenSilentlyAtEnable) {
  window->defCombination = {1, 2, 3};
  Open();
  EXPECT_THAT(events, IsEmpty());
  // One frame more than the half-second delay.
  world.StepFrames(31);
  EXPECT_THAT(events, ElementsAre("true"));
  EXPECT_FALSE(sounds->IsPlaying("unlocked"));
}

class DigitLockStoreTest : public DigitLockTest, public ::testing::WithParamInterface<bool> {};

// Stored digits are 4-5-6. With reset the defaults replace them, so the tap makes 1-0-0 and the
// save overwrites the stored 5 of roller 1 with 0. Without it the tap makes 5-5-6.
TEST_P(DigitLockStoreTest, StoredDigitsShowOnlyWithoutResetOnEnableAndDisableStoresWhatIsSet) {
  const bool reset = GetParam();
  for (int i = 0; i < 3; ++i) engine::Prefs::SetInt("DGITLOCK_k" + std::to_string(i), 4 + i);
  window->saveInPrefs = true;
  window->resetOnEnable = reset;
  Open();
  EXPECT_EQ(window->combination, reset ? (std::vector<int>{0, 0, 0}) : (std::vector<int>{4, 5, 6}));
  Tap(0, 1, 1);
  window->gameObject().SetActive(false);
  EXPECT_EQ(engine::Prefs::GetInt("DGITLOCK_k0", -1), reset ? 1 : 5);
  EXPECT_EQ(engine::Prefs::GetInt("DGITLOCK_k1", -1), reset ? 0 : 5);
}

INSTANTIATE_TEST_SUITE_P(ResetOnEnable, DigitLockStoreTest, ::testing::Bool());

TEST_F(DigitLockTest, WithoutSavingNothingIsReadOrWritten) {
  engine::Prefs::SetInt("DGITLOCK_k0", 7);
  window->resetOnEnable = false;
  Open();
  EXPECT_EQ(window->combination[0], 0);
  Tap(1, 1, 1);
  window->gameObject().SetActive(false);
  EXPECT_FALSE(engine::Prefs::HasKey("DGITLOCK_k1"));
}

TEST_F(DigitLockTest, ShortDefaultCombinationIsReportedAndChangesNothing) {
  window->defCombination = {1};
  Open();
  EXPECT_THAT(world.log().Errors(), ::testing::Contains(::testing::HasSubstr("the combination has 1 digits for 3 rollers")));
  // With combination still empty, the window refuses the roller's new digit instead of storing it.
  Tap(0, 1, 1);
  EXPECT_THAT(window->combination, IsEmpty());
}

}  // namespace
}  // namespace digit_test
