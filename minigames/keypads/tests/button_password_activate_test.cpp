/*
 * Taps the panel's keys in a simulated world and compares the order of the win and bad events.
 * Settings are changed before the first Step and taps come after it, since the keys need the
 * receivers that Start attaches.
 */
#include "minigames/keypads/button_password_activate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/box_collider2d.h"
#include "minigames/keypads/tests/puzzle_world.h"

namespace {

// Toggle keys 0..4 in a row and an enter key below them.
class KeypadButtonPassword : public ::testing::Test {
 protected:
  KeypadButtonPassword() {
    panel = world.CreateWith<ButtonPasswordActivate>("Panel");
    for (int i = 0; i < 5; ++i) {
      panel->numbers.push_back(world.Key("Key" + std::to_string(i), {(i - 2) * 1.1f, 0.f, 0.f}));
      // The panel does not clear colours at start, so a key left white here would count as part of
      // the code.
      Key(i)->GetComponent<engine::SpriteRenderer>()->color = engine::Color::clear();  // unlit
    }
    panel->btnEnter = world.Key("Enter", {0.f, -2.f, 0.f});
    panel->changeColorWhenPress = true;
    panel->maxLenght = 2;
    panel->winText = "13";
    panel->onWin.AddListener([this] { events.push_back("win"); });
    panel->onBad.AddListener([this] { events.push_back("bad"); });
  }
  engine::GameObject* Key(int i) { return panel->numbers[static_cast<std::size_t>(i)].get(); }
  bool Enabled(int i) { return Key(i)->GetComponent<engine::BoxCollider2D>()->enabled(); }

  locks_test::PuzzleWorld world;
  ButtonPasswordActivate* panel = nullptr;
  std::vector<std::string> events;
};

TEST_F(KeypadButtonPassword, TheCodeIsTheSetOfLitKeysAndWinsAMomentLater) {
  world.Step();
  world.Tap(Key(3));
  world.Tap(Key(1));
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("13")) << "lit keys in index order, not in pressing order";
  EXPECT_THAT(events, ::testing::IsEmpty());
  // Six frames of 0.02 s make 0.12 s, just past the 0.1 s wait before onWin.
  world.StepFrames(6, 0.02f);
  EXPECT_THAT(events, ::testing::ElementsAre("win"));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Enabled(i)) << i;
}

TEST_F(KeypadButtonPassword, AWrongCodeClearsThePanelAndTellsTheScene) {
  world.Step();
  world.Tap(Key(4));
  world.Tap(Key(0));
  EXPECT_THAT(events, ::testing::ElementsAre("bad"));
  // The log is where the wrong code can still be seen, since the reset empties curText before
  // onBad fires.
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("04"));
  EXPECT_EQ(panel->curLenght, 0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(Enabled(i)) << i;
    EXPECT_EQ(Key(i)->GetComponent<engine::SpriteRenderer>()->color, engine::Color::clear()) << i;
  }
}

TEST_F(KeypadButtonPassword, EnterJudgesAtAnyTime) {
  panel->winText = "2";
  world.Step();
  // One press is below maxLenght 2, so only the enter key can bring the judgement.
  world.Tap(Key(2));
  world.Tap(panel->btnEnter.get());
  world.StepFrames(6, 0.02f);
  EXPECT_THAT(events, ::testing::ElementsAre("win"));
}

TEST_F(KeypadButtonPassword, WithoutLightingPressesOnlyCountAndTheSceneColoursMakeTheCode) {
  panel->changeColorWhenPress = false;
  panel->winText = "0";
  world.Step();
  // Key 0 is lit but never tapped, and key 4 is tapped twice but is not white. The two taps reach
  // maxLenght, and the code comes out as "0".
  Key(0)->GetComponent<engine::SpriteRenderer>()->color = engine::Color::white();
  Key(4)->GetComponent<engine::SpriteRenderer>()->color = engine::Color::black();
  world.Tap(Key(4));
  EXPECT_TRUE(Enabled(4));
  world.Tap(Key(4));
  world.StepFrames(6, 0.02f);
  EXPECT_THAT(events, ::testing::ElementsAre("win"));
}

}  // namespace
