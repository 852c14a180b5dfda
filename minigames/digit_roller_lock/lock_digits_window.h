// LockDigitsWindow: a combination lock of digit rollers. It numbers its rollers, loads the
// starting digits (optionally from "DGITLOCK_" + prefsKey + index), checks the combination on
// every roller change, blocks input and fires OnTrueCombination unlockDelay seconds after the
// right one (once while input stays blocked, so that click rollers turned on past it do not open
// it again), or OnFalseCombination at once. Shown by tests/lock_digits_window_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "minigames/digit_roller_lock/sprites_provider.h"
#include "services/sound/play_sound.h"

class LockDigitRoller;

class LockDigitsWindow : public engine::Behaviour, public ISpritesProvider {
 public:
  static constexpr const char* PREFIX_FOR_SERIALIZATION = "DGITLOCK_";

  engine::Ref<PlaySound> snd;                 // set "tick" for roller steps
  float unlockDelay = 0.5f;                   // seconds between the right combination and the event
  bool resetOnEnable = true;                  // every enable restores defCombination and input
  bool saveInPrefs = false;
  std::string prefsKey;                       // middle part of the preference keys
  engine::Ref<PlaySound> stateChangeSounds;   // sets "locked" and "unlocked"
  std::vector<int> trueCombination;
  std::vector<int> defCombination;            // an entry for every roller
  std::vector<std::shared_ptr<engine::Sprite>> digits;
  std::vector<engine::Ref<LockDigitRoller>> rollers;  // in combination order
  bool blockInputOnTrueCombination = true;
  engine::Ref<engine::GameObject> uiBlocker;  // shown while input is blocked
  engine::Event<> OnTrueCombination;
  engine::Event<> OnFalseCombination;

  std::vector<int> combination;  // the digit each roller shows, by roller number

  const std::vector<std::shared_ptr<engine::Sprite>>& Sprites() const override { return digits; }
  void LoadCombination();
  void SetCombination(const std::vector<int>& list);
  void SaveCombination();
  void ConfirmOnNumberChange(int rollerNum, int newValue);
  void CheckCombination() { CheckCombination(true); }
  void CheckCombination(bool playSound);
  void BlockInput(bool value);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine TrueCombination(bool playSound);
  std::string PrefsKey(std::size_t index) const;

  bool successPending_ = false;  // a success routine waits out unlockDelay
  bool opened_ = false;          // opened with input blocked: no second success until unblocked
};
