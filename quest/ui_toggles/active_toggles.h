// Components that switch something else while their own object is shown: the time scale, the
// hint marks of inventory items, the inventory panel and the options bar. Each acts only in its
// enable and disable hooks (and in its public operations). Shown by tests/active_toggles_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class UIInventory;

// Sets the time scale while enabled and 1 when disabled; no earlier value is remembered.
class ContollTimeByActive final : public engine::Behaviour {
 public:
  float timeScale = 0.5f;  // 0 stops scaled time

  void SetTimeScale();
  void RestoreTimeScale();

 protected:
  void OnEnable() override { SetTimeScale(); }
  void OnDisable() override { RestoreTimeScale(); }
};

// Holds one counted hint mark per named item in the inventory panel while enabled.
class ControllHintsByActive final : public engine::Behaviour {
 public:
  std::string singleControllHintForItem;           // item key
  std::vector<std::string> controllHintsForItems;  // item keys

  void Hint_InventoryItemsShow();
  // Gives back only marks this component added, to the panel it added them to.
  void Hint_InventoryItemsHide();

 protected:
  void OnEnable() override { Hint_InventoryItemsShow(); }
  void OnDisable() override { Hint_InventoryItemsHide(); }

 private:
  engine::Ref<UIInventory> heldIn_;
  int held_ = 0;  // shows not yet given back
};

// Hides the inventory panel while enabled.
class DisableInventoryWhenActive final : public engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Hides the active options bar "UI/Canvas/OptionsBar" while enabled.
class DisableOptionsBarWhenActive final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> optionsBar;  // the bar it hid; none until enabled

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
