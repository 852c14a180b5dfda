/*
 * Tests the simulated on-screen keyboard as a plain object, with no world or frames: every call
 * takes effect at once and is checked through text() and status(). Covered are typing with
 * backspace and return, the status changes from Open to each way of closing, calls on a closed
 * keyboard, and the character limit. Texts with multi-byte UTF-8 check that erasing and counting
 * go by characters, not bytes.
 */
#include "engine/platform/touch_screen_keyboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

using Status = TouchScreenKeyboardStatus;

TEST(TouchScreenKeyboard, Typing) {
  // Each row opens with initial, types typed and expects text and status. For example, "Bob" with
  // two backspaces becomes "B", and "ill" then makes "Bill"; in "yes\nno" the return closes a
  // one-line keyboard, so "no" is dropped.
  const struct {
    const char* name;
    const char* initial;
    bool multiline;
    const char* typed;
    const char* text;
    Status status;
  } cases[] = {
      {"appends", "Al", false, "ice", "Alice", Status::Visible},
      {"backspace erases", "Bob", false, "\b\bill", "Bill", Status::Visible},
      {"backspace on empty", "", false, "\b\bx", "x", Status::Visible},
      {"backspace erases a whole character", "caf\xC3\xA9", false, "\b", "caf", Status::Visible},
      {"backspace erases a four-byte character", "ok\xF0\x9F\x98\x80", false, "\b!", "ok!", Status::Visible},
      {"return on one line is done", "", false, "yes\nno", "yes", Status::Done},
      {"return on many lines breaks", "", true, "one\ntwo", "one\ntwo", Status::Visible},
  };
  for (const auto& c : cases) {
    // A new keyboard for each row, so no text or status carries over from the row before.
    TouchScreenKeyboard keyboard;
    keyboard.Open(c.initial, TouchScreenKeyboardType::Default, c.multiline);
    keyboard.Type(c.typed);
    EXPECT_EQ(keyboard.text(), c.text) << c.name;
    EXPECT_EQ(keyboard.status(), c.status) << c.name;
  }
}

TEST(TouchScreenKeyboard, StatusFollowsOpenDoneAndCancel) {
  TouchScreenKeyboard keyboard;
  EXPECT_EQ(keyboard.status(), Status::Canceled);
  EXPECT_FALSE(keyboard.active());

  keyboard.Open("name", TouchScreenKeyboardType::EmailAddress, true);
  EXPECT_TRUE(keyboard.active());
  EXPECT_EQ(keyboard.status(), Status::Visible);
  EXPECT_EQ(keyboard.type(), TouchScreenKeyboardType::EmailAddress);
  EXPECT_TRUE(keyboard.multiline());
  keyboard.PressDone();
  EXPECT_EQ(keyboard.status(), Status::Done);
  EXPECT_FALSE(keyboard.active());
  EXPECT_EQ(keyboard.text(), "name");

  // Opening without the optional arguments goes back to the defaults; the e-mail type and
  // multiline of the first Open don't linger.
  keyboard.Open("other");
  EXPECT_EQ(keyboard.text(), "other");
  EXPECT_EQ(keyboard.type(), TouchScreenKeyboardType::Default);
  EXPECT_FALSE(keyboard.multiline());
  keyboard.SetText("set by code");
  // Cancel changes only the status. The text set by code stays and isn't rolled back to what Open
  // was given.
  keyboard.PressCancel();
  EXPECT_EQ(keyboard.status(), Status::Canceled);
  EXPECT_EQ(keyboard.text(), "set by code");
}

TEST(TouchScreenKeyboard, ClosedKeyboardIgnoresTheUser) {
  // Created before the keyboard is used, so the warnings of the ignored calls below are captured,
  // in call order.
  testing::LogCapture log;
  TouchScreenKeyboard keyboard;
  keyboard.Open("kept");
  keyboard.PressDone();
  keyboard.Type("lost");
  keyboard.PressCancel();
  keyboard.PressDone();
  EXPECT_EQ(keyboard.text(), "kept");
  EXPECT_EQ(keyboard.status(), Status::Done);
  EXPECT_THAT(log.Texts(LogType::Warning),
              ElementsAre("KEYBOARD: typing while the keyboard is closed; ignored",
                          "KEYBOARD: cancel while the keyboard is closed; ignored",
                          "KEYBOARD: done while the keyboard is closed; ignored"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(TouchScreenKeyboard, LimitCapsTypedCharactersAndOptionsAreKept) {
  TouchScreenKeyboard keyboard;
  keyboard.Open("1", TouchScreenKeyboardType::NumberPad, false,
                {.autocorrection = false, .secure = true, .alert = true, .textPlaceholder = "code", .characterLimit = 3});
  // The literal is split because a hex escape takes in every hex digit after it, so 45 would join
  // \xA9. With "1" open and a limit of 3, "2" and the two-byte character fit, then "4" and "5" are
  // dropped: three characters in four bytes.
  keyboard.Type("2\xC3\xA9" "45");
  EXPECT_EQ(keyboard.text(), "12\xC3\xA9") << "a character counts once, whatever its bytes";
  EXPECT_TRUE(keyboard.options().secure);
  EXPECT_EQ(keyboard.options().textPlaceholder, "code");
  keyboard.Open("", TouchScreenKeyboardType::Default);
  keyboard.Type("12345");
  EXPECT_EQ(keyboard.text(), "12345") << "a new Open without a limit";
}

TEST(TouchScreenKeyboard, HideAndFocusLossCloseAnOpenKeyboard) {
  TouchScreenKeyboard keyboard;
  keyboard.Open("a");
  keyboard.LoseFocus();
  EXPECT_EQ(keyboard.status(), TouchScreenKeyboardStatus::LostFocus);
  keyboard.Open("b");
  keyboard.Hide();
  EXPECT_EQ(keyboard.status(), TouchScreenKeyboardStatus::Canceled);
  EXPECT_EQ(keyboard.text(), "b");
  keyboard.Open("c");
  keyboard.PressDone();
  // Unlike PressCancel, Hide may be called on a closed keyboard; it leaves Done as it is.
  keyboard.Hide();
  EXPECT_EQ(keyboard.status(), TouchScreenKeyboardStatus::Done) << "a closed keyboard keeps its verdict";
}

}  // namespace
}  // namespace engine
