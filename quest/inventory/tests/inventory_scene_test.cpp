// The inventory as scene data builds it (inventory_panel.scene.json), played by scripted fingers
// through the event system: taps select, a drag onto another slot combines, a drag onto a scene
// object uses the item there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/find.h"
#include "engine/input/input_simulator.h"
#include "engine/platform/platform_services.h"
#include "engine/testing/pointer_room.h"
#include "quest/inventory/scroll_controller.h"
#include "quest/inventory/tests/inventory_fixture.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/inventory/ui_item.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The path climbs two levels from the test content's folder. A file that cannot be opened gives an
// empty string here, not an exception.
std::string PanelScene() {
  std::ifstream file(quest_test::Content().parent_path().parent_path() / "inventory/tests/inventory_panel.scene.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Holds Rope, Hook and Lamp in slots 0, 1 and 2 of a panel built from scene data. The room, which
// supplies the finger, is made before the constructor's body runs and so before the panel's scene
// is loaded.
class InventorySceneTest : public inventory_test::InventoryFixture {
 protected:
  InventorySceneTest() {
    // The five extra items only enter the catalog here; the scrolling test adds them to the
    // inventory when it needs a column longer than the view.
    for (const char* key : {"Key", "Coin", "Gem", "Note", "Map"}) inventory->itemsList.push_back(inventory_test::Item(key));
    for (ItemInfo& item : inventory->itemsList) item.iconResourcePath = "Inventory/Rope";
    // A pair combines only if both items allow it, and the shared catalog creates Rope without the
    // flag.
    inventory->itemsList[0].canCombine = true;  // Hook names Rope
    world.LoadSceneJson(PanelScene(), "Panel");
    EXPECT_THAT(world.log().Errors(), IsEmpty());
    inventory->AddItemToPlayerInventory("Rope");
    inventory->AddItemToPlayerInventory("Hook");
    inventory->AddItemToPlayerInventory("Lamp");
    // The panel gets two frames to show the new items before a test looks at it.
    world.StepFrames(2);
    panel = UIInventory::Instance();
  }
  engine::InputSimulator& finger() { return room.finger(); }
  void PlayOut() { room.Settle(1); }
  // Screen pixels, 130 apart going down: slot 0 is at 1430, slot 1 at 1300 and slot 2 at 1170.
  static engine::Vector2 SlotCentre(int i) { return {990, 1430 - 130.f * static_cast<float>(i)}; }
  // Leaves hidden slots out, so the result lists just the visible keys from top to bottom. An
  // active slot must have an item, as its key is read unchecked.
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const engine::Ref<UIItem>& slot : panel->itemsSlots)
      if (slot->gameObject().activeSelf()) shown.push_back(slot->item->key);
    return shown;
  }

  UIInventory* panel = nullptr;
  engine::testing::PointerRoom room{world};
};

TEST_F(InventorySceneTest, TheSceneDataBuildsAPanelThatShowsTheHeldItems) {
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->gameObject().path(), "UI/Canvas/Inventory");
  EXPECT_THAT(Shown(), ElementsAre("Rope", "Hook", "Lamp"));
  // The combination slot is not counted among these three.
  EXPECT_EQ(panel->itemsSlots.size(), 3u);
  EXPECT_FALSE(panel->slotForCombinations->gameObject().activeSelf());
}

TEST_F(InventorySceneTest, TapsOnAnIconSelectAndDeselectIt) {
  finger().Tap(SlotCentre(1));
  PlayOut();
  EXPECT_EQ(panel->GetSelectedItemKey(), "Hook");
  finger().Tap(SlotCentre(1));
  PlayOut();
  // Asking about null tells whether nothing is selected.
  EXPECT_TRUE(panel->IsItemSelected(nullptr));
}

TEST_F(InventorySceneTest, DraggingOneIconOntoAnotherCombinesThem) {
  // Hook goes onto Rope, the partner named by its combine key. Both leave the inventory, and their
  // result Grapple comes before Lamp because that is the catalog's order.
  finger().Drag(SlotCentre(1), SlotCentre(0), 0.5f);
  PlayOut();
  EXPECT_THAT(Shown(), ElementsAre("Grapple", "Lamp"));
  EXPECT_EQ(panel->draggingNow, nullptr);
}

TEST_F(InventorySceneTest, DraggingAnIconOntoASceneObjectUsesTheItemThere) {
  // Slot 2 holds Lamp, and the target point lies away from the column, over the scene's Chest,
  // whose name the log must then show.
  finger().Drag(SlotCentre(2), {540, 960}, 0.5f);
  PlayOut();
  EXPECT_FALSE(inventory->PlayerHasItem("Lamp"));
  EXPECT_THAT(Shown(), ElementsAre("Rope", "Hook"));
  EXPECT_TRUE(world.log().Contains("BeforeEndDrag name Chest"));
}

TEST_F(InventorySceneTest, HoldingAnArrowScrollsTheColumnAndClearsTheSelection) {
  for (const char* key : {"Key", "Coin", "Gem", "Note", "Map"}) inventory->AddItemToPlayerInventory(key);
  world.StepFrames(2);
  // With eight items held, the column overflows at its lower end. The arrow called buttonUp is the
  // one that brings those lower slots into view.
  ASSERT_TRUE(panel->buttonUp->activeSelf()) << "the last slots lie below the view";
  EXPECT_FALSE(panel->buttonDown->activeSelf());
  // Selected directly so that the later check has something to see cleared; with no selection it
  // would pass from the start.
  panel->Select(panel->itemsSlots[0].get());
  const float before = panel->scrollController->scrollRect->verticalNormalizedPosition();

  finger().Hold({990, 1550}, 1.f);
  PlayOut();
  // A smaller normalized position means the view moved towards the column's lower end.
  EXPECT_LT(panel->scrollController->scrollRect->verticalNormalizedPosition(), before);
  EXPECT_TRUE(panel->IsItemSelected(nullptr));
  EXPECT_FALSE(panel->scrollUp) << "released";
  EXPECT_TRUE(panel->buttonDown->activeSelf()) << "the first slot went out of view";
}

// The sample content's panel and combination slot templates placed as a scene places them.
TEST(InventoryTemplates, ThePanelAndTheCombinationSlotTemplatesBuildAWiredPanel) {
  engine::testing::TestWorldOptions options = inventory_test::Options();
  // The templates live in the sample content, so this test points its own world there instead of
  // using the fixture's.
  options.contentRoot = quest_test::Content().parent_path().parent_path().parent_path() / "content";
  engine::testing::TestWorld world(std::move(options));
  // The panel refers to object 3, which comes after it in the list, so this also covers a
  // reference to an object not yet read.
  world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "UI", "children": [{"id": 2, "name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
      "children": [
        {"template": "Sample/Inventory/InventoryPanel",
         "components": [{"type": "UIInventory", "fields": {"slotForCombinations": 3}}]},
        {"id": 3, "template": "Sample/Inventory/CombinationSlot"}]}]}]})");
  EXPECT_THAT(world.log().Errors(), IsEmpty());
  world.Step();
  UIInventory* panel = UIInventory::Instance();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->slotForCombinations, nullptr);
  EXPECT_EQ(panel->slotForCombinations->gameObject().name(), "CombinationSlot");
  EXPECT_EQ(panel->itemsSlots.size(), 1u);
  EXPECT_NE(panel->scrollController, nullptr);
}

}  // namespace
