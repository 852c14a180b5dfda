/*
 * Steps a simulated world frame by frame and compares what a countdown displayed and reported with
 * a written log. The fixture builds a timer that is still switched off; each of its tests sets it
 * up and switches it on, and two listeners append to events what the display showed at that
 * moment. Order and timing can thus be checked from strings alone. The last test drives an integer
 * counter in the same kind of world, without the fixture.
 */
#include "minigames/clock_timer/timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "minigames/clock_timer/int_incremeter.h"
#include "minigames/keypads/tests/puzzle_world.h"

namespace {

class Host : public engine::Behaviour {};

class ClockTimer : public ::testing::Test {
 protected:
  ClockTimer() {
    // The ten images have identical pixels. Shown() tells them apart by pointer, so each digit
    // needs a sprite of its own.
    for (int i = 0; i < 10; ++i)
      digits.push_back(engine::Sprite::Create(std::make_shared<engine::Texture>(1, 1, std::vector<std::uint32_t>{0u})));
  }

  // A disabled timer of `count` seconds on two renderers, recording its events with the time.
  Timer* MakeTimer(int count) {
    engine::GameObject* o = world.CreateObject("Timer");
    // Inactive before the component is added, so OnEnable cannot start a countdown until seconds,
    // sprites and renderers are filled in.
    o->SetActive(false);
    timer = o->AddComponent<Timer>();
    timer->seconds = count;
    timer->sprites = digits;
    for (const char* name : {"Units", "Tens"})
      timer->spriteRenderers.push_back(world.CreateWith<engine::SpriteRenderer>(name));
    timer->onTick.AddListener([this] { events.push_back("tick " + Shown()); });
    timer->onTimeEnd.AddListener([this] { events.push_back("end " + Shown() + " at " + std::to_string(engine::Time::time())); });
    return timer;
  }
  std::string Shown() const {
    std::string s;
    // Renderers are stored units first, so walking backwards gives reading order: 3 on Units and 0
    // on Tens reads "03".
    for (auto it = timer->spriteRenderers.rbegin(); it != timer->spriteRenderers.rend(); ++it)
      for (int d = 0; d < 10; ++d)
        if ((*it)->sprite == digits[static_cast<std::size_t>(d)]) s += std::to_string(d);
    return s;
  }

  locks_test::PuzzleWorld world;
  std::vector<std::shared_ptr<engine::Sprite>> digits;
  Timer* timer = nullptr;
  std::vector<std::string> events;
};

TEST_F(ClockTimer, CountsDownShowingEverySecondThenEnds) {
  MakeTimer(3);
  world.Step(0.5f);
  timer->gameObject().SetActive(true);
  std::vector<std::string> shown{Shown()};
  for (int i = 0; i < 4; ++i) {
    world.StepFrames(10, 0.1f);
    shown.push_back(Shown());
  }
  EXPECT_THAT(shown, ::testing::ElementsAre("03", "02", "01", "00", "00"));
  ASSERT_EQ(events.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(events.begin(), events.begin() + 3),
              ::testing::ElementsAre("tick 03", "tick 02", "tick 01"))
      << "each tick comes after the wait, before the next number is shown";
  // Switched on at 0.5 s, the countdown ends near 3.5 s; the 11-character prefix leaves out
  // decimals that depend on float rounding.
  EXPECT_EQ(events.back().substr(0, 11), "end 00 at 3");
  EXPECT_FALSE(timer->isCounting());
}

TEST_F(ClockTimer, ASecondStartWhileCountingIsIgnored) {
  MakeTimer(2)->gameObject().SetActive(true);
  world.StepFrames(5, 0.1f);
  timer->StartTimer(9);
  EXPECT_EQ(Shown(), "02");
  world.StepFrames(20, 0.1f);
  // By now 2.5 s have passed: two ticks and one end. A restart with 9 would still be counting.
  EXPECT_EQ(events.size(), 3u);
  timer->StartTimer();
  EXPECT_EQ(Shown(), "02") << "idle again: a new countdown starts";
}

TEST_F(ClockTimer, DisablingResetsSilentlyOrLeavesACountdownOnAnotherOwner) {
  MakeTimer(5)->gameObject().SetActive(true);
  // 1.2 s cover one tick and leave 04 on the display, so the 00 expected below can only come from
  // the reset.
  world.StepFrames(12, 0.1f);
  timer->gameObject().SetActive(false);
  EXPECT_EQ(Shown(), "00");
  EXPECT_THAT(events, ::testing::ElementsAre("tick 05"));
  world.StepFrames(60, 0.1f);
  EXPECT_EQ(events.size(), 1u);

  events.clear();
  MakeTimer(2);
  timer->coroutineOwner = world.CreateWith<Host>("Owner");
  timer->resetOnDisable = false;
  timer->gameObject().SetActive(true);
  timer->gameObject().SetActive(false);
  world.StepFrames(25, 0.1f);
  EXPECT_EQ(events.size(), 3u) << "the owner's countdown outlives the switched-off timer";
}

TEST_F(ClockTimer, ACountdownWhoseTimerIsDestroyedEndsSilently) {
  MakeTimer(3);
  auto* owner = world.CreateWith<Host>("Owner");
  timer->coroutineOwner = owner;
  timer->gameObject().SetActive(true);
  engine::Destroy(&timer->gameObject());
  // Four seconds exceed the count of 3, so a countdown that still reported would have left entries
  // in events.
  world.StepFrames(40, 0.1f);
  EXPECT_THAT(events, ::testing::IsEmpty());
}

TEST(ClockIntIncremeter, StopsAtTheMaximumAndReportsEveryCall) {
  locks_test::PuzzleWorld world;
  auto* counter = world.CreateWith<IntIncremeter>("Counter");
  counter->value = 99;
  counter->delta = 5;
  std::vector<int> reported;
  counter->OnChange.AddListener([&reported](int v) { reported.push_back(v); });
  // 99 + 5 would pass 100, so the first call is expected to stop there; the second changes nothing
  // yet still reports.
  counter->Increment();
  counter->Increment();
  EXPECT_THAT(reported, ::testing::ElementsAre(100, 100));
}

}  // namespace
