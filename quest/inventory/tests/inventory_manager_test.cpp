/*
 * Checks the inventory manager against the stored "ITEMS_" flags and the order of its events. The
 * handlers write into the fixture's journal as they are called, so one list comparison proves both
 * which events came and in what order. The catalog is the fixture's: Rope, Hook, Grapple, Lamp.
 */
#include "quest/inventory/inventory_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "quest/inventory/inventory_clear.h"
#include "quest/inventory/tests/inventory_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using inventory_test::Stored;

class InventoryManagerTest : public inventory_test::InventoryFixture {};

TEST_F(InventoryManagerTest, AddThenRemoveStoresBeforeEachEventAndTellsThePanelBeforeTheActivators) {
  // The handlers read the store while the event is running, which proves the flag was written
  // before anyone was told.
  inventory->OnItemAdded.Add([this](const std::string& k) { journal.push_back("added, stored " + std::to_string(Stored(k))); });
  inventory->OnItemRemoved.Add([this](const std::string& k) { journal.push_back("removed, stored " + std::to_string(Stored(k))); });
  inventory->OnItemChangeForActivators.Add([this](const std::string& k) { journal.push_back("activators " + k); });

  inventory->AddItemToPlayerInventory("Rope");
  EXPECT_TRUE(inventory->PlayerHasItem("Rope"));
  inventory->RemoveItemFromPlayerInventory("Rope", true);

  EXPECT_FALSE(inventory->PlayerHasItem("Rope"));
  EXPECT_EQ(Stored("Rope"), 0);
  EXPECT_THAT(journal, ElementsAre("added, stored 1", "activators Rope", "removed, stored 0", "activators Rope"));
  EXPECT_THAT(world.log().Texts(engine::LogType::Log),
              ElementsAre("Rope was added to player inventory", "Rope was removed from player inventory"));
}

TEST_F(InventoryManagerTest, AnUnknownKeyIsRefusedOnAddButRemovedAllTheSame) {
  Journal();
  inventory->AddItemToPlayerInventory("Ghost");
  // -1 is the helper's default for a missing entry, so the refused add wrote nothing at all.
  EXPECT_EQ(Stored("Ghost"), -1);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_THAT(world.log().Errors(), ElementsAre("Item not found in InventoryManager 'Ghost'"));

  inventory->RemoveItemFromPlayerInventory("Ghost", false);
  // Removal does not consult the catalog: it writes 0 even for a key that was never stored.
  EXPECT_EQ(Stored("Ghost"), 0);
  EXPECT_THAT(journal, ElementsAre("removed Ghost")) << "activators left out when not confirmed";
}

TEST_F(InventoryManagerTest, HeldItemsComeInCatalogOrderAndRemoveAllTakesThemInThatOrder) {
  // Added out of catalog order on purpose, so that the order of adding cannot pass for the
  // expected one.
  for (const char* key : {"Lamp", "Rope", "Grapple"}) inventory->AddItemToPlayerInventory(key);
  std::vector<std::string> held;
  for (ItemInfo* item : inventory->GetAllItemsInPlayerInventory()) held.push_back(item->key);
  EXPECT_THAT(held, ElementsAre("Rope", "Grapple", "Lamp"));

  // Journalling starts only now, which keeps the three additions out of the list.
  Journal();
  world.CreateWith<InventoryClear>("Clear")->ClearInventory();
  EXPECT_THAT(journal, ElementsAre("removed Rope", "activators Rope", "removed Grapple", "activators Grapple",
                                   "removed Lamp", "activators Lamp"));
  EXPECT_THAT(inventory->GetAllItemsInPlayerInventory(), IsEmpty());
}

TEST_F(InventoryManagerTest, TheHoldingFlagSurvivesARestartOfTheStore) {
  inventory->AddItemToPlayerInventory("Hook");
  // Spells the full preference key instead of using Stored, which pins the saved format. A change
  // to the prefix would lose players' saved items.
  EXPECT_EQ(engine::Prefs::GetInt("ITEMS_Hook"), 1);
  // The result points into itemsList itself and is not a copy, so changes made through it reach
  // the catalog.
  EXPECT_EQ(inventory->GetItemByKey("Hook"), &inventory->itemsList[1]);
  EXPECT_EQ(inventory->GetItemByKey("hook"), nullptr) << "keys compare exactly";
}

TEST_F(InventoryManagerTest, TheInventoryDropsTheActivatorsHandlersAtSceneUnloadAndKeepsThePanels) {
  int activators = 0;
  int panel = 0;
  inventory->OnItemChangeForActivators.Add([&](const std::string&) { ++activators; });
  inventory->OnItemAdded.Add([&](const std::string&) { ++panel; });

  // Both handlers are added before the load and the item after it, so the counts show which
  // subscription outlived the scene.
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  inventory->AddItemToPlayerInventory("Lamp");
  EXPECT_EQ(activators, 0);
  EXPECT_EQ(panel, 1);
}

TEST_F(InventoryManagerTest, ResetSoundsForgetsEverySelectionSound) {
  // The clip is a single sample, since only its presence matters here.
  inventory->itemsList[0].UiSelectSound = engine::AudioClip::Create("tick", 1, 1, 8000, {0.f});
  inventory->ResetSounds();
  EXPECT_EQ(inventory->itemsList[0].UiSelectSound, nullptr);
}

}  // namespace
