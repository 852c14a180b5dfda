/*
 * Keeps the digits of a row of rollers in combination and compares them with trueCombination.
 * Awake numbers the rollers and loads the digits, then OnEnable may put the defaults back before a
 * silent check. Later changes arrive through ConfirmOnNumberChange, which stores, saves and checks
 * in that order. successPending_ and opened_ together keep a right combination from starting a
 * second success routine.
 */
#include "minigames/digit_roller_lock/lock_digits_window.h"

#include <string>

#include "engine/core/log.h"
#include "foundation/progress/utils.h"
#include "foundation/utils/plon_utils.h"
#include "minigames/digit_roller_lock/lock_digit_roller.h"

std::string LockDigitsWindow::PrefsKey(std::size_t index) const { return prefsKey + std::to_string(index); }

void LockDigitsWindow::Awake() {
  // Only rollers still at -1 take their list index; a number set beforehand is kept.
  for (std::size_t i = 0; i < rollers.size(); ++i)
    if (rollers[i] && rollers[i]->rollerNum == -1) rollers[i]->rollerNum = static_cast<int>(i);
  LoadCombination();
}

void LockDigitsWindow::OnEnable() {
  if (resetOnEnable) {
    SetCombination(defCombination);
    BlockInput(false);
  }
  CheckCombination(false);
}

void LockDigitsWindow::OnDisable() {
  SaveCombination();
  if (!gameObject().activeInHierarchy()) successPending_ = false;  // its routine ended with the object
}

void LockDigitsWindow::LoadCombination() {
  // The defaults decide how many digits are read and stand in for each one not stored.
  std::vector<int> list = defCombination;
  if (saveInPrefs)
    for (std::size_t i = 0; i < list.size(); ++i)
      list[i] = Custom::Utils::GetProgress(PrefsKey(i), PREFIX_FOR_SERIALIZATION, list[i]);
  SetCombination(list);
}

void LockDigitsWindow::SetCombination(const std::vector<int>& list) {
  // A short list is refused before anything is cleared, so the old digits stay. Extra entries in a
  // longer list are ignored.
  if (list.size() < rollers.size()) {
    engine::Debug::LogError(gameObject().path() + " (LockDigitsWindow): the combination has " +
                                std::to_string(list.size()) + " digits for " + std::to_string(rollers.size()) + " rollers",
                            this);
    return;
  }
  combination.clear();
  for (std::size_t i = 0; i < rollers.size(); ++i) {
    combination.push_back(list[i]);
    if (rollers[i]) rollers[i]->SetCurNumber(list[i]);
  }
}

void LockDigitsWindow::SaveCombination() {
  if (!saveInPrefs) return;
  for (std::size_t i = 0; i < combination.size(); ++i)
    Custom::Utils::SetProgress(PrefsKey(i), PREFIX_FOR_SERIALIZATION, combination[i]);
}

void LockDigitsWindow::ConfirmOnNumberChange(int rollerNum, int newValue) {
  if (rollerNum < 0 || static_cast<std::size_t>(rollerNum) >= combination.size()) {
    engine::Debug::LogError(gameObject().path() + " (LockDigitsWindow): no combination entry for roller " +
                                std::to_string(rollerNum),
                            this);
    return;
  }
  // The digit goes in before saving and checking, since both read combination.
  combination[static_cast<std::size_t>(rollerNum)] = newValue;
  SaveCombination();
  CheckCombination(true);
}

void LockDigitsWindow::CheckCombination(bool playSound) {
  if (!isActiveAndEnabled()) return;
  // Vector equality compares lengths too, so trueCombination needs exactly one entry per roller.
  if (combination == trueCombination) {
    if (!successPending_ && !opened_) StartCoroutine(TrueCombination(playSound));
    return;
  }
  if (stateChangeSounds && playSound) stateChangeSounds->PlayRand("locked");
  OnFalseCombination.Invoke();
}

engine::Routine LockDigitsWindow::TrueCombination(bool playSound) {
  successPending_ = true;
  if (blockInputOnTrueCombination) BlockInput(true);
  co_await engine::WaitForSeconds(unlockDelay);
  successPending_ = false;
  // Set before the event is invoked, so a listener that calls BlockInput(false) leaves the lock
  // ready to open again.
  opened_ = blockInputOnTrueCombination;
  if (playSound && stateChangeSounds) stateChangeSounds->PlayRand("unlocked");
  OnTrueCombination.Invoke();
}

void LockDigitsWindow::BlockInput(bool value) {
  if (!value) opened_ = false;
  PlonUtils::ControllActive(uiBlocker.get(), value);
  for (const engine::Ref<LockDigitRoller>& roller : rollers)
    if (roller) roller->SetIsBlocked(value);
}
