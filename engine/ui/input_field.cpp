/*
 * Keeps a field's string in step with the on-screen keyboard while the field is being edited.
 * Activation saves the old text and opens the keyboard; each Update then passes the keyboard's
 * text through Assign, which filters, stores, shows and announces it, until EndEdit closes the
 * edit. The keyboard is shared by the fields, so editing_ marks the one that may read it, and a
 * new edit first closes the others.
 */
#include "engine/ui/input_field.h"

#include <cctype>

#include "engine/core/current.h"
#include "engine/core/find.h"
#include "engine/platform/touch_screen_keyboard.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// UTF-8 continuation bytes have the top bits 10. In the pair C3 A9, the first byte masks to C0 and
// starts a character, the second masks to 80 and continues it.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// Plain range checks do not depend on the locale, and a negative char simply fails them.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsEmailCharacter(char c) {
  static constexpr std::string_view kSpecial = "!#$%&'*+-/=?^_`{|}~.@";
  return IsAsciiLetter(c) || IsDigit(c) || kSpecial.find(c) != std::string_view::npos;
}

TouchScreenKeyboardType KeyboardFor(InputField::ContentType type) {
  switch (type) {
    case InputField::ContentType::IntegerNumber: return TouchScreenKeyboardType::NumberPad;
    case InputField::ContentType::DecimalNumber: return TouchScreenKeyboardType::NumbersAndPunctuation;
    case InputField::ContentType::Alphanumeric: return TouchScreenKeyboardType::ASCIICapable;
    case InputField::ContentType::EmailAddress: return TouchScreenKeyboardType::EmailAddress;
    default: return TouchScreenKeyboardType::Default;
  }
}

// Whether `c` may follow `kept` for the content type; may rewrite c (names are capitalised).
bool Accept(InputField::ContentType type, const std::string& kept, char& c) {
  using CT = InputField::ContentType;
  switch (type) {
    case CT::Standard:
    case CT::Password: return true;
    // A minus counts only as the first kept character: "-12" passes whole, while "1-2" becomes
    // "12".
    case CT::IntegerNumber: return IsDigit(c) || (c == '-' && kept.empty());
    case CT::DecimalNumber:
      return IsDigit(c) || (c == '-' && kept.empty()) || (c == '.' && kept.find('.') == std::string::npos);
    case CT::Alphanumeric: return IsAsciiLetter(c) || IsDigit(c);
    case CT::Name: {
      // Case and separators depend on what was kept so far, not on the raw input: "o'neil  SMITH"
      // becomes "O'Neil Smith", the second space being dropped.
      const bool wordStart = kept.empty() || kept.back() == ' ' || kept.back() == '\'';
      if (c == ' ') return !kept.empty() && kept.back() != ' ';
      if (c == '\'') return !kept.empty() && IsAsciiLetter(kept.back());
      if (!IsAsciiLetter(c)) return false;
      c = static_cast<char>(wordStart ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
      return true;
    }
    case CT::EmailAddress:
      if (!IsEmailCharacter(c)) return false;
      if (c == '@') return kept.find('@') == std::string::npos;
      // Dots may neither lead nor repeat, and a second @ is dropped above: "a..b@c@d" becomes
      // "a.b@cd".
      if (c == '.') return !kept.empty() && kept.back() != '.';
      return true;
  }
  return true;
}

}  // namespace

// Walks whole UTF-8 characters and counts only the kept ones against the limit: with digits only
// and a limit of 2, "a1b23" gives "12".
std::string InputField::Validate(std::string_view value) const {
  std::string kept;
  std::size_t count = 0;
  for (std::size_t i = 0; i < value.size();) {
    std::size_t n = 1;
    while (i + n < value.size() && IsContinuation(value[i + n])) ++n;
    // Tested before a character is added, so the limit cannot cut a multi-byte character in half.
    // A negative limit acts like 0.
    if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
    if (n == 1) {
      char c = value[i];
      if (Accept(contentType, kept, c)) {
        kept += c;
        ++count;
      }
    } else if (contentType == ContentType::Standard || contentType == ContentType::Password) {
      // Multi-byte characters never reach Accept, which sees single bytes; the types other than
      // these two drop them whole.
      kept.append(value.substr(i, n));
      ++count;
    }
    i += n;
  }
  return kept;
}

// Compares after validation, so input that filters down to the current text raises no event. The
// text is stored and shown before listeners run, so they see the new state.
void InputField::Assign(std::string value, bool notify) {
  value = Validate(value);
  const bool changed = value != text;
  text = std::move(value);
  ShowText();
  if (changed && notify) onValueChanged.Invoke(text);
}

void InputField::SetText(std::string value) { Assign(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Assign(std::move(value), false); }

void InputField::ShowText() {
  if (Text* t = textComponent.get())
    t->text = contentType == ContentType::Password ? std::string(CodePoints(text), '*') : text;
  if (Graphic* p = placeholder.get()) p->SetEnabled(text.empty());
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  // Keeps the text taken so far, without reading the keyboard again, and still raises onEndEdit.
  if (editing_) EndEdit(false);
  Selectable::OnDisable();
}

void InputField::ActivateInputField() {
  if (editing_ || !isActiveAndEnabled() || !IsInteractable()) return;
  // Must come before Open: the other field reads its last text from the shared keyboard while
  // closing.
  for (InputField* other : FindObjectsOfType<InputField>())
    if (other != this && other->editing_) other->DeactivateInputField();
  originalText_ = text;
  editing_ = true;
  Current<TouchScreenKeyboard>().Open(text, KeyboardFor(contentType), false);
}

void InputField::DeactivateInputField() {
  if (!editing_) return;
  const TouchScreenKeyboard& keyboard = Current<TouchScreenKeyboard>();
  // Picks up typing since the last Update, which would otherwise be lost.
  if (keyboard.status() != TouchScreenKeyboardStatus::Canceled) Assign(keyboard.text(), true);
  EndEdit(false);
}

void InputField::EndEdit(bool canceled) {
  TouchScreenKeyboard& keyboard = Current<TouchScreenKeyboard>();
  if (keyboard.active()) keyboard.PressDone();
  // Cleared before the events, so listeners find the field no longer focused.
  editing_ = false;
  if (canceled) Assign(originalText_, true);
  onEndEdit.Invoke(text);
}

void InputField::Update() {
  Selectable::Update();
  if (!editing_) {
    // text is public and can be written directly. A placeholder that disagrees with its emptiness
    // reveals such a write and refreshes the display.
    if (Graphic* p = placeholder.get(); p && p->enabled() != text.empty()) ShowText();
    return;
  }
  TouchScreenKeyboard& keyboard = Current<TouchScreenKeyboard>();
  if (keyboard.status() != TouchScreenKeyboardStatus::Canceled) {
    const std::string typed = keyboard.text();
    Assign(typed, true);
    // With digits only, typing "12a" stores "12" and writes "12" back, so the keyboard does not go
    // on showing the rejected letter.
    if (keyboard.active() && typed != text) keyboard.SetText(text);  // show what was kept
  }
  // A closed keyboard ends the edit; only a cancel brings back originalText_.
  if (keyboard.status() != TouchScreenKeyboardStatus::Visible)
    EndEdit(keyboard.status() == TouchScreenKeyboardStatus::Canceled);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  ActivateInputField();
}

}  // namespace engine
