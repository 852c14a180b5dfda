// Test fixture of the trigger tests: a started quest root in "Start" whose inventory catalog
// holds "Key", "GoldKey" and "Apple", an inventory panel at "UI/Canvas/Inventory" whose selection
// a test sets, two lines for items that do not fit, and a journal of what the speech hub says.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/input/pointer_events.h"
#include "engine/locale/localization.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/inventory/ui_item.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"

namespace trigger_test {

class TriggerTest : public ::testing::Test {
 protected:
  TriggerTest() {
    EXPECT_TRUE(quest_test::LoadScene(world, "Start"));
    quest = SimpleQuest::Instance();
    for (const char* key : {"Key", "GoldKey", "Apple"}) {
      ItemInfo item;
      item.key = key;
      quest->Inventory()->itemsList.push_back(item);
    }
    engine::LocalizationTable table;
    table.AddLanguage("en", "English");
    for (const char* term : {"Nope", "KeyNotFits", "Thanks", "Look", "Other"}) table.SetTranslation(term, "en", term + std::string(" text"));
    engine::Current<engine::Localization>().SetTable(std::move(table));

    engine::GameObject* ui = world.CreateObject("UI");
    engine::GameObject* canvas = world.CreateObject("Canvas", ui);
    engine::GameObject* inventory = world.CreateObject("Inventory", canvas);
    inventory->SetActive(false);
    panel = inventory->AddComponent<UIInventory>();
    panel->YouCantApplyThisItemHere = {LocalizedString{"Nope"}};
    slot = world.CreateWith<UIItem>("Slot");
    quest->Dialogs()->OnSpeech.Add(
        [this](TypeDialog, const std::string& text, float, int) { said.push_back(text); });
    world.StepFrames(20, 0.05f);  // past the first 0.25 s of game time
  }

  void Select(const char* key) {
    panel->Select(nullptr);
    slot->item = quest->Inventory()->GetItemByKey(key);
    panel->Select(slot);
  }
  bool Selected() const { return !panel->IsItemSelected(nullptr); }
  // A press delivered as the event system does: to every press handler of the object in order.
  static void Press(engine::GameObject* object) {
    engine::PointerEventData data;
    for (engine::IPointerDownHandler* handler : object->GetComponents<engine::IPointerDownHandler>())
      handler->OnPointerDown(data);
  }
  bool Checkpoint(const char* key) const { return engine::Prefs::GetInt(std::string("CHECKPOINT_Start") + key, 0) == 1; }

  engine::testing::TestWorld world{quest_test::Options()};
  SimpleQuest* quest = nullptr;
  UIInventory* panel = nullptr;
  UIItem* slot = nullptr;
  std::vector<std::string> said;
};

}  // namespace trigger_test
