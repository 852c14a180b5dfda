/*
 * Keeps the edited text as UTF-8 bytes and moves the keyboard between its statuses. Open starts a
 * session; Type, PressDone, PressCancel and LoseFocus first pass through CheckOpen, which refuses
 * them unless the status is Visible. Closing changes only the status, so the text can still be
 * read afterwards.
 */
#include "engine/platform/touch_screen_keyboard.h"

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// The top two bits decide: 0xA9 & 0xC0 is 0x80, a continuation; 0xC3 gives 0xC0, a lead byte.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Code points of UTF-8 text.
int CountCharacters(const std::string& text) {
  int count = 0;
  // Counts the bytes that start a character, so "caf\xC3\xA9" has five bytes but counts 4.
  for (char c : text) count += IsContinuation(c) ? 0 : 1;
  return count;
}

// Drops the last UTF-8 code point: continuation bytes (10xxxxxx) and their lead byte.
void EraseLast(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // What is left at the end is the lead byte or a plain ASCII character; empty text stays empty.
  if (!text.empty()) text.pop_back();
}
}  // namespace

// Works on an open keyboard too, replacing its session. The given text isn't cut to
// characterLimit, which Type alone applies.
void TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type, bool multiline,
                               TouchScreenKeyboardOptions options) {
  text_ = std::move(text);
  type_ = type;
  multiline_ = multiline;
  options_ = std::move(options);
  status_ = TouchScreenKeyboardStatus::Visible;
}

void TouchScreenKeyboard::Hide() {
  // Checks active() directly instead of CheckOpen, so hiding a closed keyboard logs nothing and
  // keeps its last status.
  if (active()) status_ = TouchScreenKeyboardStatus::Canceled;
}

bool TouchScreenKeyboard::CheckOpen(std::string_view what) const {
  if (active()) return true;
  Debug::LogWarning("KEYBOARD: " + std::string(what) + " while the keyboard is closed; ignored");
  return false;
}

void TouchScreenKeyboard::Type(std::string_view typed) {
  if (!CheckOpen("typing")) return;
  bool keep = true;
  for (char c : typed) {
    if (c == '\b') {
      // Erasing makes room under the limit: with a limit of 3, "\bd" typed on "abc" gives "abd".
      EraseLast(text_);
    } else if (c == '\n' && !multiline_) {
      // Returning here drops the rest of the input; what was typed before the return stays.
      status_ = TouchScreenKeyboardStatus::Done;
      return;
    } else {
      // A character's continuation bytes follow its lead byte in or out.
      if (!IsContinuation(c)) keep = options_.characterLimit <= 0 || CountCharacters(text_) < options_.characterLimit;
      // A line break on a multiline keyboard also comes through here and counts as one character.
      if (keep) text_ += c;
    }
  }
}

void TouchScreenKeyboard::PressDone() {
  if (CheckOpen("done")) status_ = TouchScreenKeyboardStatus::Done;
}

void TouchScreenKeyboard::PressCancel() {
  if (CheckOpen("cancel")) status_ = TouchScreenKeyboardStatus::Canceled;
}

void TouchScreenKeyboard::LoseFocus() {
  if (CheckOpen("focus loss")) status_ = TouchScreenKeyboardStatus::LostFocus;
}

template <>
TouchScreenKeyboard& DefaultInstance<TouchScreenKeyboard>() {
  // Built on the first call and shared by later ones, so its text and status last until something
  // changes them.
  static TouchScreenKeyboard keyboard;
  return keyboard;
}

}  // namespace engine
