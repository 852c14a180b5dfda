/*
 * Binds the lock's classes to the names that scene data uses for them, their fields and their
 * operations. Each Add chain describes one class, pairing a string with a member pointer. The
 * strings are separate from the C++ names, so renaming a member leaves its registered name as it
 * was, while changing a string cuts off data that uses the old one.
 */
#include "minigames/digit_roller_lock/register_digit_roller_lock.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/digit_roller_lock/lock_digit_roller.h"
#include "minigames/digit_roller_lock/lock_digit_roller_animation.h"
#include "minigames/digit_roller_lock/lock_digits_window.h"
#include "minigames/digit_roller_lock/sprites_provider.h"

void RegisterDigitRollerLock(engine::TypeRegistry& r) {
  // Only the component is registered; the ISpritesProvider interface it implements has no entry of
  // its own.
  r.Add<SpritesProvider>("SpritesProvider").Field("sprites", &SpritesProvider::sprites);

  // The settings are listed but combination is not, as it is filled at run time from
  // defCombination or the stored digits. CheckCombination is overloaded, so each cast picks one
  // version, and both are registered under the same name.
  r.Add<LockDigitsWindow>("LockDigitsWindow")
      .Field("snd", &LockDigitsWindow::snd)
      .Field("unlockDelay", &LockDigitsWindow::unlockDelay)
      .Field("resetOnEnable", &LockDigitsWindow::resetOnEnable)
      .Field("saveInPrefs", &LockDigitsWindow::saveInPrefs)
      .Field("prefsKey", &LockDigitsWindow::prefsKey)
      .Field("stateChangeSounds", &LockDigitsWindow::stateChangeSounds)
      .Field("trueCombination", &LockDigitsWindow::trueCombination)
      .Field("defCombination", &LockDigitsWindow::defCombination)
      .Field("digits", &LockDigitsWindow::digits)
      .Field("rollers", &LockDigitsWindow::rollers)
      .Field("blockInputOnTrueCombination", &LockDigitsWindow::blockInputOnTrueCombination)
      .Field("uiBlocker", &LockDigitsWindow::uiBlocker)
      .Field("OnTrueCombination", &LockDigitsWindow::OnTrueCombination)
      .Field("OnFalseCombination", &LockDigitsWindow::OnFalseCombination)
      .Operation("LoadCombination", &LockDigitsWindow::LoadCombination)
      .Operation("SaveCombination", &LockDigitsWindow::SaveCombination)
      .Operation("CheckCombination", static_cast<void (LockDigitsWindow::*)()>(&LockDigitsWindow::CheckCombination))
      .Operation("CheckCombination", static_cast<void (LockDigitsWindow::*)(bool)>(&LockDigitsWindow::CheckCombination))
      .Operation("BlockInput", &LockDigitsWindow::BlockInput);

  // Gives the two roll types names for the roller's type field, registered below.
  r.Enum<LockDigitRoller::RollType>("LockDigitRoller.RollType", {{"Drag", LockDigitRoller::RollType::Drag},
                                                                 {"Click", LockDigitRoller::RollType::Click}});
  r.Add<LockDigitRoller>("LockDigitRoller")
      .Field("rollerNum", &LockDigitRoller::rollerNum)
      .Field("type", &LockDigitRoller::type)
      .Field("minAlphaDist", &LockDigitRoller::minAlphaDist)
      .Field("rotation", &LockDigitRoller::rotation)
      .Operation("SetCurNumberByActiveSprite", &LockDigitRoller::SetCurNumberByActiveSprite);

  // Rotate is exposed as an operation and onRollEnd as a field, so both the start and the end of a
  // spin can be wired by name.
  r.Add<LockDigitRollerAnimation>("LockDigitRollerAnimation")
      .Field("rotationSpeed", &LockDigitRollerAnimation::rotationSpeed)
      .Field("sound", &LockDigitRollerAnimation::sound)
      .Field("rollers", &LockDigitRollerAnimation::rollers)
      .Field("onRollEnd", &LockDigitRollerAnimation::onRollEnd)
      .Operation("Rotate", &LockDigitRollerAnimation::Rotate);
}
