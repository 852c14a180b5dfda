/*
 * The tests run real components in a test world, with objects built in code. MakeDigit wires a
 * digit to seven child objects, Lit reads back which are active, and MakeClock joins four digits
 * into a clock that is still inactive. Activating it runs OnEnable, which already reports a time
 * once, so a test must clear that report or expect it. Stored times are checked through the prefs
 * keys and by building the clock a second time.
 */
#include "minigames/clock_timer/digit_clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "minigames/clock_timer/clock_checker.h"
#include "minigames/keypads/tests/puzzle_world.h"

namespace {

using engine::Vector2Int;

// A digit whose seven segments are children named after their fields.
DigitNumber* MakeDigit(engine::testing::TestWorld& world, const std::string& name, int value) {
  engine::GameObject* o = world.CreateObject(name);
  auto* digit = o->AddComponent<DigitNumber>();
  // Assigned directly, so no segment is switched here; GetTime needs only the value.
  digit->value = value;
  digit->T = world.CreateObject("T", o);
  digit->B = world.CreateObject("B", o);
  digit->TR = world.CreateObject("TR", o);
  digit->TL = world.CreateObject("TL", o);
  digit->M = world.CreateObject("M", o);
  digit->BL = world.CreateObject("BL", o);
  digit->BR = world.CreateObject("BR", o);
  return digit;
}

// Names come out in the fixed order T, TL, TR, M, BL, BR, B, which expected strings must follow; a
// 7 reads "T TR BR".
std::string Lit(const DigitNumber& d) {
  std::string lit;
  const std::pair<const char*, const engine::Ref<engine::GameObject>*> segments[] = {
      {"T", &d.T}, {"TL", &d.TL}, {"TR", &d.TR}, {"M", &d.M}, {"BL", &d.BL}, {"BR", &d.BR}, {"B", &d.B}};
  for (const auto& [name, segment] : segments)
    if ((*segment)->activeSelf()) lit += std::string(lit.empty() ? "" : " ") + name;
  return lit;
}

TEST(ClockDigitNumber, ShowTheStandardFiguresAndRefuseOtherValues) {
  locks_test::PuzzleWorld world;
  DigitNumber* digit = MakeDigit(world, "Digit", 0);
  // The index is the digit, so the order of the strings matters.
  const char* figures[] = {"T TL TR BL BR B", "TR BR",         "T TR M BL B", "T TR M BR B",
                           "TL TR M BR",      "T TL M BR B",   "T TL M BL BR B", "T TR BR",
                           "T TL TR M BL BR B", "T TL TR M BR B"};
  for (int v = 0; v < 10; ++v) {
    EXPECT_TRUE(digit->Set(v));
    EXPECT_EQ(Lit(*digit), figures[v]) << v;
  }
  // The loop above ends on 9, so 9 is what a refused value must leave in place. The two values lie
  // just past either end of the range.
  for (int bad : {10, -1}) {
    EXPECT_FALSE(digit->Set(bad));
    EXPECT_EQ(digit->Get(), 9);
    EXPECT_EQ(Lit(*digit), figures[9]) << bad << " changes nothing";
  }
  world.CreateWith<DigitNumber>("Bare")->Set(8);  // no segments set: nothing to show, no fault
}

class ClockDigitClock : public ::testing::Test {
 protected:
  // A clock showing hh:mm, disabled so that a test can set it up before its first enable.
  DigitClock* MakeClock(int h, int m, bool save = false) {
    engine::GameObject* o = world.CreateObject("Clock");
    // This must precede AddComponent: otherwise the component could be enabled with no digits, key
    // or listener.
    o->SetActive(false);
    clock = o->AddComponent<DigitClock>();
    clock->saveInPrefs = save;
    clock->prefsKey = "Hall";
    // 12:34 is split into 1, 2, 3 and 4; an hour of 7 becomes 0 and 7.
    clock->hour10Digit = MakeDigit(world, "H10", h / 10);
    clock->hour01Digit = MakeDigit(world, "H01", h % 10);
    clock->minute10Digit = MakeDigit(world, "M10", m / 10);
    clock->minute01Digit = MakeDigit(world, "M01", m % 10);
    // Listening starts before the first enable, so the report made by OnEnable is recorded too.
    clock->TimeChange.AddListener([this](Vector2Int t) { reported.push_back(t); });
    return clock;
  }

  locks_test::PuzzleWorld world;
  DigitClock* clock = nullptr;
  std::vector<Vector2Int> reported;
};

TEST_F(ClockDigitClock, OutOfRangeTimesAreRefusedAndShowNothingNew) {
  MakeClock(12, 34)->gameObject().SetActive(true);
  // Drops the report of 12:34 from enabling, so the empty list at the end shows that no refusal
  // fired the event.
  reported.clear();
  // Each time has one valid half and one out of range: a single bad half refuses the whole.
  for (Vector2Int bad : {Vector2Int{24, 0}, Vector2Int{12, 60}, Vector2Int{-1, 5}}) EXPECT_FALSE(clock->SetTime(bad));
  EXPECT_FALSE(clock->SetHour(24));
  EXPECT_FALSE(clock->SetMinute(-1));
  EXPECT_EQ(clock->GetTime(), (Vector2Int{12, 34}));
  EXPECT_THAT(reported, ::testing::IsEmpty());
}

TEST_F(ClockDigitClock, ButtonsWrapEachHalfWithoutCarrying) {
  MakeClock(10, 59)->gameObject().SetActive(true);
  // 59 + 1 wraps to 0 while the hour stays 10, and the step back borrows nothing from it.
  clock->ChangeMinute(+1);
  EXPECT_EQ(clock->GetTime(), (Vector2Int{10, 0}));
  clock->ChangeMinute(-1);
  EXPECT_EQ(clock->GetTime(), (Vector2Int{10, 59}));
  clock->SetHour(0);
  clock->ChangeHour(-1);
  EXPECT_EQ(clock->GetTime(), (Vector2Int{23, 59}));
  clock->ChangeHour(+1);
  // One report from enabling, then one for each of the five calls, SetHour included.
  EXPECT_THAT(reported, ::testing::ElementsAre(Vector2Int{10, 59}, Vector2Int{10, 0}, Vector2Int{10, 59},
                                               Vector2Int{0, 59}, Vector2Int{23, 59}, Vector2Int{0, 59}));
}

TEST_F(ClockDigitClock, RemembersItsTimeUnlessItIsMidnight) {
  MakeClock(1, 15, true)->gameObject().SetActive(true);
  clock->SetTime({7, 30});
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(engine::Prefs::GetInt("TIMERS_Hall_H", -1), 7);
  EXPECT_EQ(engine::Prefs::GetInt("TIMERS_Hall_M", -1), 30);
  // Only the prefs outlive the object. The next clock is built with 1:15 on its digits, so 7:30
  // can come only from the saved keys.
  engine::DestroyImmediate(&clock->gameObject());
  reported.clear();
  MakeClock(1, 15, true)->gameObject().SetActive(true);
  EXPECT_EQ(clock->GetTime(), (Vector2Int{7, 30})) << "as after a scene reload";
  EXPECT_THAT(reported, ::testing::ElementsAre(Vector2Int{7, 30}));

  clock->SetTime({0, 0});
  engine::DestroyImmediate(&clock->gameObject());
  MakeClock(1, 15, true)->gameObject().SetActive(true);
  EXPECT_EQ(clock->GetTime(), (Vector2Int{1, 15})) << "a stored 00:00 reads as nothing stored";
}

TEST_F(ClockDigitClock, AStoredTimeOutOfRangeIsReportedAndTheSceneTimeShown) {
  // Only the hour is stored; the minute reads as its default 0, hence "31:0" in the message,
  // without padding.
  engine::Prefs::SetInt("TIMERS_Hall_H", 31);
  MakeClock(1, 15, true)->gameObject().SetActive(true);
  EXPECT_EQ(clock->GetTime(), (Vector2Int{1, 15}));
  EXPECT_THAT(world.log().Errors(),
              ::testing::ElementsAre(
                  "DigitClock: stored time 31:0 under TIMERS_Hall is out of range; showing the scene's time"));
}

// The window is 360 to 420 minutes. The cases take both ends, and 5:59 (359) and 7:01 (421) just
// beyond them.
TEST(ClockCheckerWindow, FiresInsideTheWindowOrOutsideWhenInverted) {
  const struct {
    Vector2Int time;
    bool inverted;
    bool fires;
  } cases[] = {
      {{6, 30}, false, true}, {{7, 1}, false, false}, {{6, 0}, false, true},  {{7, 0}, false, true},
      {{5, 59}, false, false}, {{6, 30}, true, false}, {{7, 1}, true, true},
  };
  locks_test::PuzzleWorld world;
  auto* checker = world.CreateWith<ClockChecker>("Checker");
  checker->minTime = {6, 0};
  checker->maxTime = {7, 0};
  int fired = 0;
  checker->OnTargetTime.AddListener([&fired] { ++fired; });
  for (const auto& c : cases) {
    // One checker and one listener serve the whole table, so the count restarts for each case.
    fired = 0;
    checker->invertedRage = c.inverted;
    checker->OnTimeChange(c.time);
    // The same time is sent twice to show that the checker remembers nothing: a match fires again,
    // which makes the expected count 2.
    checker->OnTimeChange(c.time);
    EXPECT_EQ(fired, c.fires ? 2 : 0) << c.time.x << ":" << c.time.y << (c.inverted ? " inverted" : "");
  }
}

}  // namespace
