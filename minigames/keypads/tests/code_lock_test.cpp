/*
 * Types codes on a simulated keypad and checks the judgement, the display, the sound and the state
 * of the keys. The fixture's listeners store curText with each event, which also proves that the
 * code is still readable when the event fires. Tests adjust the lock before the first Step,
 * because Start resets the lock and attaches the receivers.
 */
#include "minigames/keypads/code_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/box_collider2d.h"
#include "minigames/keypads/tests/puzzle_world.h"

namespace {

// Keys 0..9 in two rows on a keypad with a display, before its first frame.
class KeypadCodeLock : public ::testing::Test {
 protected:
  KeypadCodeLock() {
    lock = world.CreateWith<CodeLock>("Pad");
    // Names run from A to J, while the index gives the place: key 7 is H, in column 2 and row 1,
    // at x = 0 and y = 1.5.
    for (int i = 0; i < 10; ++i)
      lock->numbers.push_back(world.Key(std::string(1, static_cast<char>('A' + i)), {(i % 5 - 2) * 1.1f, (i / 5) * 1.5f, 0.f}));
    lock->text = world.CreateWith<engine::Text>("Display");
    lock->winText = "1234";
    lock->winText_2 = "4321";
    lock->maxLenght = 4;
    lock->onWin.AddListener([this] { events.push_back("win " + lock->curText); });
    lock->onBad.AddListener([this] { events.push_back("bad " + lock->curText); });
  }
  void Press(std::initializer_list<int> keys) {
    for (int k : keys) world.Tap(lock->numbers[static_cast<std::size_t>(k)].get());
  }
  bool KeyEnabled(int k) { return lock->numbers[static_cast<std::size_t>(k)]->GetComponent<engine::BoxCollider2D>()->enabled(); }

  locks_test::PuzzleWorld world;
  CodeLock* lock = nullptr;
  std::vector<std::string> events;
};

TEST_F(KeypadCodeLock, JudgesTheFullCodeAgainstEitherAnswer) {
  const struct {
    std::initializer_list<int> keys;
    const char* event;
  } cases[] = {{{1, 2, 3, 4}, "win 1234"}, {{4, 3, 2, 1}, "win 4321"}, {{1, 2, 4, 3}, "bad 1243"}};
  world.Step();
  for (const auto& c : cases) {
    events.clear();
    Press(c.keys);
    EXPECT_THAT(events, ::testing::ElementsAre(c.event));
    // Without this the next case would tap disabled keys and get no event.
    lock->ResetText();
  }
}

TEST_F(KeypadCodeLock, AFullCodeLeavesEveryKeyDisabledUntilReset) {
  world.Step();
  Press({1, 2});
  EXPECT_EQ(lock->text->text, " 1 2") << "every entry is preceded by a blank";
  // After 1 and 2, the two fives fill the four places. The sevens then land on disabled keys, so
  // they add neither an entry nor a second event.
  Press({5, 5, 7, 7});
  EXPECT_THAT(events, ::testing::ElementsAre("bad 1255"));
  EXPECT_FALSE(KeyEnabled(7));
  EXPECT_EQ(lock->curText, "1255");
  lock->ResetText();
  EXPECT_TRUE(KeyEnabled(7));
  EXPECT_EQ(lock->text->text, "");
  Press({1, 2, 3, 4});
  EXPECT_THAT(events, ::testing::ElementsAre("bad 1255", "win 1234"));
}

TEST_F(KeypadCodeLock, PlaysItsSoundOnEveryPressTheLastOneIncluded) {
  lock->playSound = locks_test::PuzzleWorld::Clip("beep", 5.f);
  lock->maxLenght = 2;
  world.Step();
  Press({1, 2});
  // The press that completes the code is counted too, because Check plays the sound before it
  // compares the lengths.
  EXPECT_EQ(locks_test::PuzzleWorld::Playing(lock->playSound), 2);
}

TEST_F(KeypadCodeLock, LetterKeysLightUpAndStayPressed) {
  lock->customLetter = true;
  lock->changeColorWhenPress = true;
  lock->winText = "BAD";
  lock->maxLenght = 3;
  world.Step();
  auto* first = lock->numbers[1]->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(first->color, engine::Color::clear()) << "the reset at start clears every key";
  // These are B, A and B again. The second B meets a disabled collider, so only two entries are in
  // and D can still complete "BAD".
  Press({1, 0, 1});
  EXPECT_EQ(first->color, engine::Color::white());
  EXPECT_EQ(lock->curText, "BA") << "a lit key takes no second press";
  Press({3});
  EXPECT_THAT(events, ::testing::ElementsAre("win BAD"));
  lock->ResetText();
  EXPECT_EQ(first->color, engine::Color::clear());
  EXPECT_TRUE(KeyEnabled(1));
}

TEST_F(KeypadCodeLock, AWrongCodeResetOnItsJudgementFreesEveryLitKey) {
  lock->changeColorWhenPress = true;
  lock->maxLenght = 3;
  // Runs after the fixture's listener, which has by then recorded "bad 123", and while the third
  // key is still handling its own press. Had that key been lit only after the judgement, it would
  // stay white and disabled here.
  lock->onBad.AddListener([this] { lock->ResetText(); });
  world.Step();
  Press({1, 2, 3});
  EXPECT_THAT(events, ::testing::ElementsAre("bad 123"));
  for (int k : {1, 2, 3}) {
    EXPECT_TRUE(KeyEnabled(k)) << "key " << k;
    auto* sprite = lock->numbers[static_cast<std::size_t>(k)]->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->color, engine::Color::clear()) << "key " << k;
  }
  // A full second round shows that the count was reset as well as the colours.
  Press({3, 2, 1});
  EXPECT_THAT(events, ::testing::ElementsAre("bad 123", "bad 321")) << "the keys take a new code";
}

}  // namespace
