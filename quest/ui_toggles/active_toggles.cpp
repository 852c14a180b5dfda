/*
 * Applies a change to something outside the component when it is enabled and undoes it when
 * disabled. The hint holder remembers which panel took its marks and how many shows are
 * outstanding, so a hide with nothing held does nothing. The options bar is likewise remembered
 * from enable to disable, whereas the inventory panel is looked up afresh each time.
 */
#include "quest/ui_toggles/active_toggles.h"

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "foundation/utils/plon_utils.h"
#include "quest/inventory/ui_inventory.h"

void ContollTimeByActive::SetTimeScale() { engine::Time::SetTimeScale(timeScale); }

void ContollTimeByActive::RestoreTimeScale() { engine::Time::SetTimeScale(1.f); }

void ControllHintsByActive::Hint_InventoryItemsShow() {
  UIInventory* panel = UIInventory::Instance();
  if (!panel) return;
  if (heldIn_ && heldIn_.get() != panel) return;
  panel->AddToHinted(singleControllHintForItem);
  for (const std::string& key : controllHintsForItems) panel->AddToHinted(key);
  heldIn_ = panel;
  ++held_;
  panel->RedrawHinting();
}

void ControllHintsByActive::Hint_InventoryItemsHide() {
  UIInventory* panel = heldIn_.get();
  if (!panel || held_ == 0) return;
  panel->RemFromHinted(singleControllHintForItem, false);
  for (const std::string& key : controllHintsForItems) panel->RemFromHinted(key, false);
  // After two shows, the first hide takes held_ from 2 to 1 and keeps the panel; the second
  // reaches 0 and lets it go.
  if (--held_ == 0) heldIn_.Reset();
  panel->RedrawHinting();
}

void DisableInventoryWhenActive::OnEnable() {
  if (UIInventory* panel = UIInventory::Instance()) PlonUtils::ControllActive(&panel->gameObject(), false);
}

void DisableInventoryWhenActive::OnDisable() {
  if (UIInventory* panel = UIInventory::Instance()) PlonUtils::ControllActive(&panel->gameObject(), true);
}

void DisableOptionsBarWhenActive::OnEnable() {
  optionsBar = engine::Find("UI/Canvas/OptionsBar");
  if (optionsBar) PlonUtils::ControllActive(optionsBar.get(), false);
}

void DisableOptionsBarWhenActive::OnDisable() {
  if (optionsBar) PlonUtils::ControllActive(optionsBar.get(), true);
}
