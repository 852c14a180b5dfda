// LoadHintItemsOnNewGame: when enabled, moves the coins a progress reset parked under
// "hintItemsCount" back into the purse, once ("wasLoadedHintItems" becomes 1).
// Main thread. Shown by tests/main_menu_test.cpp.
#pragma once

#include "engine/core/component.h"

class LoadHintItemsOnNewGame final : public engine::Behaviour {
 public:
  void Load();

 protected:
  void OnEnable() override { Load(); }
};
