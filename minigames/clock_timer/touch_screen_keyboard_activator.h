// TouchScreenKeyboardActivator: opens the device's on-screen keyboard and, when the player
// confirms, compares the text with expectedText (exact, case-sensitive): OnValidInput or
// OnInvalidInput, then OnHide. Cancel, focus loss or disabling fire only OnHide.
// Shown by tests/touch_screen_keyboard_activator_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/platform/touch_screen_keyboard.h"

class TouchScreenKeyboardActivator : public engine::Behaviour {
 public:
  enum class Limit { None = 0, ExpectedTextLenght = 1, Custom = 2 };

  std::string expectedText;  // the answer (game content)
  engine::Event<> OnShow;
  engine::Event<> OnHide;
  engine::Event<> OnValidInput;
  engine::Event<> OnInvalidInput;
  engine::TouchScreenKeyboardType keyboardType = engine::TouchScreenKeyboardType::NumberPad;
  std::string textPlaceholder;
  std::string defaultText;
  bool autocorrection = false;
  bool multiline = false;
  bool secure = false;
  bool alert = false;
  Limit characterLimit = Limit::None;
  int customLimit = 0;  // characters, with Limit::Custom

  void ShowKeyboard();
  bool TextEnter(const std::string& text);

 protected:
  void OnDisable() override;

 private:
  engine::Routine Watch();
  int CharacterLimit() const;

  engine::Coroutine routine_;
  engine::TouchScreenKeyboard* keyboard_ = nullptr;  // the open keyboard, or none
};
