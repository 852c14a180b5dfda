// TouchScreenKeyboard: the simulated on-screen keyboard. Implements Open, the edited text and
// the status the game polls (Visible while open, then Done, Canceled or LostFocus); tests and
// scripts type, press done or cancel, or take the focus away; the game may Hide it. A character
// limit above 0 caps typed text. Lacks layouts and selection; the type and the other options
// are only recorded. Before the first Open the status is Canceled. Shown by touch_screen_keyboard_test.cpp.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class TouchScreenKeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, EmailAddress, Search };
enum class TouchScreenKeyboardStatus { Visible, Done, Canceled, LostFocus };

// What Open may ask of the keyboard beyond its text, type and lines.
struct TouchScreenKeyboardOptions {
  bool autocorrection = true;
  bool secure = false;
  bool alert = false;
  std::string textPlaceholder;
  int characterLimit = 0;  // characters; 0: no limit
};

class TouchScreenKeyboard {
 public:
  // Shows the keyboard editing `text`; opening it again replaces the text and the settings.
  void Open(std::string text, TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
            bool multiline = false, TouchScreenKeyboardOptions options = {});
  // Closes it from the game's side: an open keyboard becomes Canceled; the text stays.
  void Hide();

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  TouchScreenKeyboardStatus status() const { return status_; }
  bool active() const { return status_ == TouchScreenKeyboardStatus::Visible; }
  TouchScreenKeyboardType type() const { return type_; }
  bool multiline() const { return multiline_; }
  const TouchScreenKeyboardOptions& options() const { return options_; }

  // The simulated user. Type appends UTF-8 text; '\b' erases the last character and '\n' is a
  // line break when multiline, else it presses done and the rest is dropped. On a closed
  // keyboard each call is logged and ignored.
  void Type(std::string_view typed);
  void PressDone();
  void PressCancel();
  void LoseFocus();

 private:
  bool CheckOpen(std::string_view what) const;

  std::string text_;
  TouchScreenKeyboardStatus status_ = TouchScreenKeyboardStatus::Canceled;
  TouchScreenKeyboardType type_ = TouchScreenKeyboardType::Default;
  bool multiline_ = false;
  TouchScreenKeyboardOptions options_;
};

}  // namespace engine
