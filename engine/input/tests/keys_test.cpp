/*
 * Checks how key names map to key codes and how key events show in Input frame by frame. A key
 * enters through sim(), which scripts a press and its release, or as a PlatformEvent put on the
 * input queue. Tests queue first, call world.Step(), and then read the state that belongs to that
 * one frame.
 */
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/input/tests/input_fixture.h"

namespace engine::testing {
namespace {

TEST(KeyCodeNames, ReadCanonicalShortAndAnyCaseNames) {
  struct Case {
    std::string_view name;
    // nullopt marks a name that must not resolve: "Left" is an accepted short form of LeftArrow,
    // but "Esc" is not one of Escape.
    std::optional<KeyCode> key;
  };
  for (const Case& c : {Case{"Escape", KeyCode::Escape}, Case{"return", KeyCode::Return},
                        Case{"KeypadEnter", KeyCode::KeypadEnter}, Case{"LeftArrow", KeyCode::LeftArrow},
                        Case{"Left", KeyCode::LeftArrow}, Case{"UP", KeyCode::UpArrow}, Case{"space", KeyCode::Space},
                        Case{"Backspace", KeyCode::Backspace}, Case{"None", std::nullopt}, Case{"", std::nullopt},
                        Case{"Esc", std::nullopt}})
    EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
  EXPECT_EQ(KeyCodeName(KeyCode::DownArrow), "DownArrow");
}

class KeysTest : public InputTest {};

TEST_F(KeysTest, AScriptedKeyIsDownForOneFrameThenUp) {
  ASSERT_TRUE(sim().Key("escape"));
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  // The script releases the key by itself, so this step turns down into up, and the up flag lasts
  // for this frame only.
  world.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_FALSE(sim().busy());
  world.Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(KeysTest, KeysHeldTogetherAndLostFocusReleasesThem) {
  for (std::string_view name : {"Return", "Space"}) {
    PlatformEvent e;
    e.type = PlatformEventType::KeyDown;
    e.key = std::string(name);
    input().Queue(e);
  }
  // No KeyUp was queued, so both keys stay held over all three frames until the focus loss below
  // releases them.
  world.StepFrames(3);
  EXPECT_TRUE(Input::GetKey(KeyCode::Return));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  PlatformEvent lost;
  lost.type = PlatformEventType::FocusLost;
  input().Queue(lost);
  world.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(KeysTest, UnknownKeysAreReportedAndIgnored) {
  // An unknown name is refused at the call, before any step; the queued "Tab" below is looked for
  // in the log after its step.
  EXPECT_FALSE(sim().Key("F13"));
  EXPECT_TRUE(world.log().Contains("INPUT: unknown key 'F13'; ignored"));
  PlatformEvent e;
  e.type = PlatformEventType::KeyDown;
  e.key = "Tab";
  input().Queue(e);
  world.Step();
  EXPECT_TRUE(world.log().Contains("INPUT: unknown key 'Tab'; ignored"));
  EXPECT_FALSE(Input::anyKeyDown());
}

}  // namespace
}  // namespace engine::testing
