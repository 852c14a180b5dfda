// HintPurse: the hint coins and the record of paid hints as the main menu and the daily reward
// reach them. The hint system fills the hooks when the quest registers; a missing hook reads
// 0 coins and changes nothing. Main thread. Shown by tests/main_menu_test.cpp.
#pragma once

#include <functional>

#include "engine/core/fwd.h"

struct HintPurse {
  static inline std::function<int()> coins;
  static inline std::function<void(int)> setCoins;
  static inline std::function<void()> clearRewarded;
  // Refreshes the hint dialog's counters when that dialog exists.
  static inline std::function<void()> updateCounters;
  // The hint button's transform, or none.
  static inline std::function<engine::Transform*()> button;

  static int Coins() { return coins ? coins() : 0; }
  static void SetCoins(int value) {
    if (setCoins) setCoins(value);
  }
  static void ClearRewarded() {
    if (clearRewarded) clearRewarded();
  }
  static void UpdateCounters() {
    if (updateCounters) updateCounters();
  }
  static engine::Transform* Button() { return button ? button() : nullptr; }
  static void ResetStatics() { coins = {}, setCoins = {}, clearRewarded = {}, updateCounters = {}, button = {}; }
};
