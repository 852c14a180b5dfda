/*
 * Keeps the static active button in step with enabling and disabling, and turns a press into a
 * call of the fixed hint.
 */
#include "quest/hints/solve_puzzle_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "quest/hints/hint.h"

void SolvePuzzleButton::OnEnable() {
  activeButton = this;
  if (priceText) priceText->text = std::string(1, '0');  // not a literal: g++ 12 warns wrongly on that assignment
}

void SolvePuzzleButton::OnDisable() {
  // If another button was enabled later, the reference is already its own and must stay.
  if (activeButton.address() == this) activeButton.Reset();
}

void SolvePuzzleButton::OnBtnClick() {
  if (hintToCall)
    hintToCall->CallHint();
  else
    engine::Debug::LogError("SolvePuzzleButton: no hint to call", this);
  gameObject().SetActive(false);
}
