/*
 * Plays the user's part on the engine's current keyboard and checks which events the activator
 * fires, and in what order. The fixture turns the four events into words in one list, so a whole
 * session reads as, for example, show, valid, hide. Frames must be stepped after the user acts,
 * because the activator notices a closed keyboard only when its routine resumes.
 */
#include "minigames/clock_timer/touch_screen_keyboard_activator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "minigames/keypads/tests/puzzle_world.h"

namespace {

using Keyboard = engine::TouchScreenKeyboard;

class ClockKeyboardActivator : public ::testing::Test {
 protected:
  ClockKeyboardActivator() {
    activator = world.CreateWith<TouchScreenKeyboardActivator>("Pad");
    activator->expectedText = "4711";
    activator->defaultText = "0";
    for (auto [event, name] : {std::pair{&activator->OnShow, "show"}, std::pair{&activator->OnHide, "hide"},
                               std::pair{&activator->OnValidInput, "valid"}, std::pair{&activator->OnInvalidInput, "invalid"}})
      event->AddListener([this, name = std::string(name)] { events.push_back(name); });
  }
  Keyboard& keyboard() { return engine::Current<Keyboard>(); }

  std::vector<std::string> events;  // outlives the world, whose teardown disables the activator
  locks_test::PuzzleWorld world;
  TouchScreenKeyboardActivator* activator = nullptr;
};

TEST_F(ClockKeyboardActivator, ConfirmedTextIsJudgedThenTheKeyboardHides) {
  const struct {
    const char* typed;
    // Typing starts behind the default "0". The backspace removes it, so the first case gives
    // "4711"; without it the second gives "04711", and the third keeps a trailing space. Only an
    // exact match is valid.
    const char* verdict;
  } cases[] = {{"\b4711", "valid"}, {"4711", "invalid"}, {"\b4711 ", "invalid"}};
  for (const auto& c : cases) {
    events.clear();
    activator->ShowKeyboard();
    // No frame has been stepped yet: the routine opens the keyboard before its first wait.
    EXPECT_TRUE(keyboard().active());
    EXPECT_EQ(keyboard().text(), "0");
    EXPECT_EQ(keyboard().type(), engine::TouchScreenKeyboardType::NumberPad);
    keyboard().Type(c.typed);
    keyboard().PressDone();
    world.StepFrames(2);
    EXPECT_THAT(events, ::testing::ElementsAre("show", c.verdict, "hide")) << c.typed;
  }
}

TEST_F(ClockKeyboardActivator, CancelFocusLossAndDisablingGiveNoVerdict) {
  const std::function<void()> ends[] = {
      [this] { keyboard().PressCancel(); },
      [this] { keyboard().LoseFocus(); },
      [this] { activator->SetEnabled(false); },
  };
  for (const auto& end : ends) {
    events.clear();
    activator->SetEnabled(true);
    activator->ShowKeyboard();
    // The correct answer is typed every time, so a verdict given by mistake would show up as
    // "valid".
    keyboard().Type("\b4711");
    // Cancel and focus loss are found by the polling routine in the next frames; disabling ends
    // the session through OnDisable at once.
    end();
    world.StepFrames(2);
    EXPECT_THAT(events, ::testing::ElementsAre("show", "hide"));
    EXPECT_FALSE(keyboard().active());
  }
}

TEST_F(ClockKeyboardActivator, TheCharacterLimitFollowsItsSetting) {
  using Limit = TouchScreenKeyboardActivator::Limit;
  const struct {
    Limit limit;
    int expected;
  } cases[] = {{Limit::None, 0}, {Limit::ExpectedTextLenght, 4}, {Limit::Custom, 2}};
  activator->customLimit = 2;
  for (const auto& c : cases) {
    activator->characterLimit = c.limit;
    activator->ShowKeyboard();
    EXPECT_EQ(keyboard().options().characterLimit, c.expected);
  }
  EXPECT_THAT(events, ::testing::ElementsAre("show", "show", "show")) << "a new keyboard replaces the watch silently";
}

}  // namespace
