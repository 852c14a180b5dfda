// SolvePuzzleButton: a button inside a mini-game that solves it with one fixed hint, for free.
// While enabled it is the ActiveButton (the hint button then offers no mini-game hints) and
// shows the price "0"; a press gives the hint and hides the button. Shown by
// tests/hint_system_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class Hint;

class SolvePuzzleButton final : public engine::Behaviour {
 public:
  engine::Ref<Hint> hintToCall;
  engine::Ref<engine::Text> priceText;  // may be none

  // The enabled button, or none.
  static SolvePuzzleButton* ActiveButton() { return activeButton.get(); }
  static void SetActiveButton(SolvePuzzleButton* button) { activeButton = button; }
  static void ResetStatics() { activeButton.Reset(); }

  void OnBtnClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline engine::Ref<SolvePuzzleButton> activeButton;
};
