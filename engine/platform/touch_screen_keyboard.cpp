#include "engine/platform/touch_screen_keyboard.h"

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Drops the last UTF-8 code point: continuation bytes (10xxxxxx) and their lead byte.
void EraseLast(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}
}  // namespace

void TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type, bool multiline) {
  text_ = std::move(text);
  type_ = type;
  multiline_ = multiline;
  status_ = TouchScreenKeyboardStatus::Visible;
}

bool TouchScreenKeyboard::CheckOpen(std::string_view what) const {
  if (active()) return true;
  Debug::LogWarning("KEYBOARD: " + std::string(what) + " while the keyboard is closed; ignored");
  return false;
}

void TouchScreenKeyboard::Type(std::string_view typed) {
  if (!CheckOpen("typing")) return;
  for (char c : typed) {
    if (c == '\b') {
      EraseLast(text_);
    } else if (c == '\n' && !multiline_) {
      status_ = TouchScreenKeyboardStatus::Done;
      return;
    } else {
      text_ += c;
    }
  }
}

void TouchScreenKeyboard::PressDone() {
  if (CheckOpen("done")) status_ = TouchScreenKeyboardStatus::Done;
}

void TouchScreenKeyboard::PressCancel() {
  if (CheckOpen("cancel")) status_ = TouchScreenKeyboardStatus::Canceled;
}

template <>
TouchScreenKeyboard& DefaultInstance<TouchScreenKeyboard>() {
  static TouchScreenKeyboard keyboard;
  return keyboard;
}

}  // namespace engine
