/*
 * Checks text fields that are edited through the on-screen keyboard. A click opens the keyboard
 * with the field's text, the test types into the keyboard, and stepping the world carries the
 * result through the field's filter into its text and its listeners. The fixture logs change and
 * end events in one list under the field's name, so tests can check their order as well as their
 * content.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/touch_screen_keyboard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/tests/ui_test_support.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRectWith;
using testing::PointerAt;
using testing::TestWorld;

testing::TestWorldOptions WithKeyboard() {
  testing::TestWorldOptions options = testing::UiWorldOptions(200, 100);
  // Keeps a copy of the first installer, because the field is about to be replaced by a function
  // that calls it. The lambda holds that copy by value, as it runs after this function has
  // returned.
  auto install = options.install;
  options.install = [install](Context& c) {
    install(c);
    InstallPlatform(c);
  };
  return options;
}

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() {
    canvas = AddCanvas(world);
    field = MakeField("Field");
  }
  // Builds a background image that carries the field, with two child texts for the value and the
  // placeholder, and logs both events under the given name.
  InputField* MakeField(const std::string& name) {
    Image* background = AddRectWith<Image>(world, name, &canvas->gameObject(), {0, 0}, {100, 30});
    auto* f = background->gameObject().AddComponent<InputField>();
    f->textComponent = AddRectWith<Text>(world, name + "Text", &background->gameObject(), {0, 0}, {100, 30});
    f->placeholder = AddRectWith<Text>(world, name + "Placeholder", &background->gameObject(), {0, 0}, {100, 30});
    f->onValueChanged.AddListener([this, name](const std::string& v) { events.push_back(name + " changed " + v); });
    f->onEndEdit.AddListener([this, name](const std::string& v) { events.push_back(name + " ended " + v); });
    return f;
  }
  // Calls the click handler directly instead of going through raycasts, so the chosen field gets
  // the click even though the fields lie on top of each other.
  void Click(InputField* f) {
    PointerEventData e = PointerAt({5, 5});
    f->OnPointerClick(e);
  }
  TouchScreenKeyboard& keyboard() { return Current<TouchScreenKeyboard>(); }

  // Declared before the world and so destroyed after it: the listeners write here and belong to
  // objects in that world.
  std::vector<std::string> events;
  TestWorld world{WithKeyboard()};
  Canvas* canvas = nullptr;
  InputField* field = nullptr;
};

TEST_F(InputFieldTest, EditsThroughTheKeyboardUntilDone) {
  field->SetText("ab");
  // Drops anything SetText logged, so the list checked below holds the edit alone.
  events.clear();
  Click(field);
  ASSERT_TRUE(keyboard().active());
  EXPECT_EQ(keyboard().text(), "ab");
  EXPECT_TRUE(field->isFocused());
  keyboard().Type("c");
  // Typing changes the keyboard only; the step hands the text to the field. One step after each
  // letter gives one change event for each.
  world.Step();
  keyboard().Type("d");
  world.Step();
  keyboard().PressDone();
  world.Step();
  EXPECT_EQ(field->text, "abcd");
  EXPECT_FALSE(field->isFocused());
  // Pressing done adds no further change event, since the text had already been taken over.
  EXPECT_EQ(events, (std::vector<std::string>{"Field changed abc", "Field changed abcd", "Field ended abcd"}));
  EXPECT_EQ(field->textComponent->text, "abcd");
}

TEST_F(InputFieldTest, CancelRestoresTheText) {
  field->SetText("keep");
  events.clear();
  Click(field);
  // Two backspaces turn "keep" into "ke" and the letters make "kexx". One step takes this in as a
  // single change.
  keyboard().Type("\b\bxx");
  world.Step();
  keyboard().PressCancel();
  world.Step();
  EXPECT_EQ(field->text, "keep");
  // Cancelling counts as a change back to the old text, and then as the end of the edit.
  EXPECT_EQ(events, (std::vector<std::string>{"Field changed kexx", "Field changed keep", "Field ended keep"}));
}

TEST_F(InputFieldTest, ContentTypesAndLimitsFilterTheText) {
  using CT = InputField::ContentType;
  struct Case {
    CT type;
    int limit;
    std::string typed, kept;
  };
  // A limit of 0 means no limit, and limits count characters, not bytes: the accented letter takes
  // two bytes but uses up one of the three places. A minus sign is kept only at the start, and a
  // second decimal point is dropped. Names lose leading and doubled spaces and get a capital after
  // a space or an apostrophe. The address keeps its first @ and one of two adjoining dots.
  const Case cases[] = {
      {CT::Standard, 0, "h\xC3\xA9llo 1!", "h\xC3\xA9llo 1!"},
      {CT::Standard, 3, "h\xC3\xA9llo", "h\xC3\xA9l"},
      {CT::IntegerNumber, 0, "-12a-3", "-123"},
      {CT::DecimalNumber, 0, "-1.2.3x", "-1.23"},
      {CT::Alphanumeric, 0, "a b_c9\xC3\xA9", "abc9"},
      {CT::Name, 0, "  john o'neil  smith", "John O'Neil Smith"},
      {CT::EmailAddress, 0, "a@b@c..d e", "a@bc.de"},
      {CT::Password, 4, "secret", "secr"},
  };
  for (const Case& c : cases) {
    field->contentType = c.type;
    field->characterLimit = c.limit;
    // Type and limit are set first because SetText itself does the filtering, not just typing.
    field->SetText(c.typed);
    EXPECT_EQ(field->text, c.kept) << c.typed;
  }
}

TEST_F(InputFieldTest, KeyboardTypeFollowsTheContent) {
  field->contentType = InputField::ContentType::IntegerNumber;
  Click(field);
  EXPECT_EQ(keyboard().type(), TouchScreenKeyboardType::NumberPad);
  keyboard().Type("12x");
  world.Step();
  EXPECT_EQ(field->text, "12");
  EXPECT_EQ(keyboard().text(), "12");  // the keyboard shows what was kept
}

TEST_F(InputFieldTest, PasswordsAreMaskedAndThePlaceholderShowsWhenEmpty) {
  EXPECT_TRUE(field->placeholder->enabled());
  field->contentType = InputField::ContentType::Password;
  field->SetText("p\xC3\xA4ss");
  // Four stars for five bytes: the mask counts characters.
  EXPECT_EQ(field->textComponent->text, "****");
  EXPECT_FALSE(field->placeholder->enabled());
  field->SetText("");
  EXPECT_TRUE(field->placeholder->enabled());
}

TEST_F(InputFieldTest, OneFieldEditsAtATime) {
  InputField* other = MakeField("Other");
  Click(field);
  keyboard().Type("a");
  Click(other);  // takes what was typed before the frame ran
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(other->isFocused());
  // The keyboard now holds the other field's empty text, so this letter arrives there alone,
  // without the "a" typed before.
  keyboard().Type("b");
  world.Step();
  EXPECT_EQ(field->text, "a");
  EXPECT_EQ(other->text, "b");
}

TEST_F(InputFieldTest, NotInteractableDoesNotOpenTheKeyboard) {
  field->SetInteractable(false);
  Click(field);
  EXPECT_FALSE(keyboard().active());
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace engine
