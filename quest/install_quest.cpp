/*
 * Fills the slots through which lower layers reach the quest without including its classes. Each
 * slot takes a function that finds its target when it is called, so the wiring can be done before
 * the panel, the scroll or the loader exists. A missing target gives an empty answer or no action.
 */
#include "quest/install_quest.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "foundation/blocks/item_react_sound.h"
#include "foundation/shortcuts/scene_shortcuts.h"
#include "quest/inventory/scroll_controller.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/quest_managers.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/scene_loader.h"
#include "quest/triggers/checkpoint_triggers.h"
#include "quest/triggers/inventory_reach.h"

void InstallQuestSlots() {
  SimpleQuest::SetManagersMaker(MakeQuestManagers);
  // The panel and the scroll are looked up at each call: either may come and go with the UI.
  InventoryReach::Set({
      .itemSelected = [] {
        UIInventory* panel = UIInventory::Instance();
        // IsItemSelected(nullptr) asks whether nothing is selected, so it is negated; without a
        // panel the answer is false.
        return panel && !panel->IsItemSelected(nullptr);
      },
      .selectedKey = []() -> std::optional<std::string> {
        UIInventory* panel = UIInventory::Instance();
        return panel ? panel->GetSelectedItemKey() : std::nullopt;
      },
      .clearSelection = [] {
        if (UIInventory* panel = UIInventory::Instance()) panel->Select(nullptr);
      },
      .notFitLines = []() -> const std::vector<LocalizedString>* {
        UIInventory* panel = UIInventory::Instance();
        // Points into the panel's own list, so it must not be kept beyond the panel's life.
        return panel ? &panel->YouCantApplyThisItemHere : nullptr;
      },
      .endScrollDrag = [] {
        if (ScrollController* scroll = ScrollController::Instance()) scroll->OnEndDrag(nullptr);
      },
  });
  ItemReactSource::SetSubscriber([](engine::GameObject& object, std::function<void()> onReact) {
    auto* trigger = object.GetComponent<OnReactWithItemCheckpointChange>();
    // False tells the caller that the object has no item trigger and that onReact was not stored.
    if (!trigger) return false;
    trigger->OnReact.Add(std::move(onReact));
    return true;
  });
  SceneShortcuts::SetLoader([](const std::string& sceneName, float minimalDelay) {
    // None while the app quits: the request is dropped.
    if (SimpleQuest* quest = SimpleQuest::Instance())
      if (SceneLoader* loader = quest->Scenes()) loader->LoadScene(sceneName, minimalDelay);
  });
}
