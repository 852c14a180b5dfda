/*
 * Opens the shared keyboard and polls its status once a frame until it is no longer visible, then
 * reports the outcome. routine_ and keyboard_ describe the running session, and both the polling
 * routine and OnDisable must clear them.
 */
#include "minigames/clock_timer/touch_screen_keyboard_activator.h"

#include "engine/core/current.h"

void TouchScreenKeyboardActivator::ShowKeyboard() {
  // Only the old watch stops; it never reaches its OnHide, so reopening reports another show
  // without a hide between.
  if (routine_.isRunning()) StopCoroutine(routine_);
  routine_ = StartCoroutine(Watch());
}

int TouchScreenKeyboardActivator::CharacterLimit() const {
  switch (characterLimit) {
    case Limit::Custom: return customLimit;
    case Limit::ExpectedTextLenght: return static_cast<int>(expectedText.size());
    case Limit::None: break;
  }
  return 0;
}

engine::Routine TouchScreenKeyboardActivator::Watch() {
  OnShow.Invoke();
  keyboard_ = &engine::Current<engine::TouchScreenKeyboard>();
  keyboard_->Open(defaultText, keyboardType, multiline,
                  {.autocorrection = autocorrection,
                   .secure = secure,
                   .alert = alert,
                   .textPlaceholder = textPlaceholder,
                   .characterLimit = CharacterLimit()});
  while (true) {
    co_await engine::NextFrame();
    const engine::TouchScreenKeyboardStatus status = keyboard_->status();
    if (status == engine::TouchScreenKeyboardStatus::Visible) continue;
    if (status == engine::TouchScreenKeyboardStatus::Done) TextEnter(keyboard_->text());
    keyboard_->Hide();
    // The session is cleared before OnHide, so a listener that disables this component does not
    // cause a second OnHide, and one that calls ShowKeyboard starts afresh.
    routine_ = {};
    keyboard_ = nullptr;
    OnHide.Invoke();
    co_return;
  }
}

bool TouchScreenKeyboardActivator::TextEnter(const std::string& text) {
  const bool ok = text == expectedText;
  if (ok)
    OnValidInput.Invoke();
  else
    OnInvalidInput.Invoke();
  return ok;
}

void TouchScreenKeyboardActivator::OnDisable() {
  if (routine_.isRunning()) StopCoroutine(routine_);
  routine_ = {};
  // A non-null keyboard_ means a hide is still owed; disabling while idle reports nothing.
  if (!keyboard_) return;
  keyboard_->Hide();
  keyboard_ = nullptr;
  OnHide.Invoke();
}
