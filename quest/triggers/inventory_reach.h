// InventoryReach: the slot through which the triggers reach the inventory above them: the
// panel's item selection, its lines for an item that does not fit, and cutting the scroll's
// drag short. InstallQuestSlots fills it; unfilled, there is no panel and no scroll.
// Main thread. Shown by tests/item_use_test.cpp and tests/click_triggers_test.cpp.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quest/dialogs/localized_string.h"

class InventoryReach {
 public:
  struct Calls {
    std::function<bool()> itemSelected;                       // a panel with a slot selected
    std::function<std::optional<std::string>()> selectedKey;  // the selected slot's item key
    std::function<void()> clearSelection;                     // the panel selects nothing
    std::function<const std::vector<LocalizedString>*()> notFitLines;  // none without a panel
    std::function<void()> endScrollDrag;                      // the scroll ends its drag
  };

  static void Set(Calls calls) { calls_() = std::move(calls); }

  static bool ItemSelected() { return calls_().itemSelected && calls_().itemSelected(); }
  static std::optional<std::string> SelectedKey() {
    return calls_().selectedKey ? calls_().selectedKey() : std::nullopt;
  }
  static void ClearSelection() {
    if (calls_().clearSelection) calls_().clearSelection();
  }
  static const std::vector<LocalizedString>* NotFitLines() {
    return calls_().notFitLines ? calls_().notFitLines() : nullptr;
  }
  static void EndScrollDrag() {
    if (calls_().endScrollDrag) calls_().endScrollDrag();
  }

 private:
  static Calls& calls_() {
    static Calls calls;
    return calls;
  }
};
