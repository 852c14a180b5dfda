/*
 * Drives the inventory panel through the shared fixture and checks what slots, arrows and spoken
 * names then show. A typical test gives the player items, runs Start for the first draw, changes
 * items, selection, hints or scroll position, and compares the visible keys, where "-" marks a
 * slot without an item. The last two tests cover the open and close buttons and the single
 * interface root.
 */
#include "quest/inventory/ui_inventory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "quest/inventory/inventory_animation_controller.h"
#include "quest/inventory/tests/panel_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UIInventoryTest : public inventory_test::PanelFixture {};

TEST_F(UIInventoryTest, ThePanelIsFoundUnderTheInterfaceRootAndShowsHeldItemsInCatalogOrder) {
  EXPECT_EQ(UIInventory::Instance(), panel);
  // Lamp is given first, so Rope in front proves that the order comes from the catalog and not
  // from the order of receipt.
  Hold({"Lamp", "Rope"});
  Start();
  EXPECT_THAT(Shown(), ElementsAre("Rope", "Lamp", "-", "-"));
  EXPECT_FALSE(combinationSlot->gameObject().activeSelf());
}

TEST_F(UIInventoryTest, MoreItemsThanSlotsCloneTheFirstSlotAndFewerOnlyHideSlots) {
  // Catalog entries are appended before Start, while no slot yet holds a pointer to one.
  inventory->itemsList.push_back(inventory_test::Item("Key"));
  inventory->itemsList.push_back(inventory_test::Item("Coin"));
  Start();
  Hold({"Rope", "Hook", "Grapple", "Lamp", "Key", "Coin"});
  // Six items on four slots take two clones, at sibling indexes 4 and 5; both are copied from the
  // first slot, hence the name.
  ASSERT_EQ(panel->itemsSlots.size(), 6u);
  EXPECT_EQ(Slot(4).transform().GetSiblingIndex(), 4);
  EXPECT_EQ(Slot(5).gameObject().name(), "Slot0(Clone)");
  EXPECT_THAT(Shown(), ElementsAre("Rope", "Hook", "Grapple", "Lamp", "Key", "Coin"));

  for (const char* key : {"Lamp", "Key", "Coin"}) inventory->RemoveItemFromPlayerInventory(key, true);
  EXPECT_THAT(Shown(), ElementsAre("Rope", "Hook", "Grapple", "-", "-", "-"));
  EXPECT_EQ(panel->itemsSlots.size(), 6u);
}

TEST_F(UIInventoryTest, IconsAreHeldOnlyWhileASlotShowsTheirItem) {
  Hold({"Rope"});
  Start();
  ItemInfo& rope = inventory->itemsList[0];
  ASSERT_NE(rope.loadedIcon, nullptr);
  EXPECT_EQ(Slot(0).itemIcon->sprite, rope.loadedIcon);
  EXPECT_THAT(rope.iconOwners, ElementsAre(Slot(0).IconOwnerName()));
  EXPECT_EQ(Slot(0).IconOwnerName(), "UIItem-Slot0-" + std::to_string(Slot(0).GetInstanceID()));

  // The slot was the icon's only owner, so emptying it must unload the icon; the catalog entry
  // itself survives and can still be read.
  inventory->RemoveItemFromPlayerInventory("Rope", true);
  EXPECT_EQ(rope.loadedIcon, nullptr);
  EXPECT_THAT(rope.iconOwners, IsEmpty());
}

TEST_F(UIInventoryTest, SelectingShowsTheNameHighlightsTheSlotAndTheSameSlotAgainChangesNothing) {
  Hold({"Rope", "Hook"});
  Start();
  EXPECT_TRUE(panel->IsItemSelected(nullptr));
  panel->Select(&Slot(0));
  // Returns early in Select, so "say the Rope" appears only once in the names below.
  panel->Select(&Slot(0));
  EXPECT_EQ(panel->GetSelectedItemKey(), "Rope");
  EXPECT_FALSE(panel->IsItemSelected(nullptr));
  EXPECT_TRUE(Slot(0).highlight->activeSelf());
  panel->Select(&Slot(1));
  EXPECT_FALSE(Slot(0).highlight->activeSelf());
  panel->Select(nullptr);
  EXPECT_EQ(panel->GetSelectedItemKey(), std::nullopt);
  EXPECT_THAT(names, ElementsAre("say the Rope", "hide the Rope", "say the Hook", "hide the Hook"));
}

TEST_F(UIInventoryTest, AnItemChangeClearsTheSelectionAndWaitsForARunningDragToEnd) {
  Hold({"Rope", "Lamp"});
  Start();
  panel->Select(&Slot(1));
  engine::PointerEventData pointer = Pointer({50, 50});
  Drag(0).OnBeginDrag(pointer);
  // With a drag running the panel forgets the selection at once but leaves the slots alone; a
  // redraw now would also clear draggingNow and cut the drag short.
  inventory->AddItemToPlayerInventory("Grapple");
  EXPECT_TRUE(panel->IsItemSelected(nullptr));
  EXPECT_THAT(Shown(), ElementsAre("Rope", "Lamp", "-", "-")) << "no redraw while dragging";
  EXPECT_TRUE(Slot(1).highlight->activeSelf()) << "the highlight stays on the old selection until then";

  // Ending the drag runs the postponed redraw: Grapple takes slot 1 and pushes Lamp to slot 2, so
  // a highlight left on slot 1 would mark the wrong item.
  Drag(0).OnEndDrag(pointer);
  EXPECT_THAT(Shown(), ElementsAre("Rope", "Grapple", "Lamp", "-"));
  EXPECT_FALSE(Slot(1).highlight->activeSelf());
}

TEST_F(UIInventoryTest, HintMarksAreCountedPerKey) {
  Hold({"Rope"});
  panel->AddToHinted("Rope");
  panel->AddToHinted("Rope");
  panel->RedrawHinting();  // before the first frame: the full redraw
  EXPECT_THAT(Shown(), ElementsAre("Rope", "-", "-", "-"));
  EXPECT_TRUE(Slot(0).hint->activeSelf());

  // Two marks were added, so this takes the count from 2 to 1; the next removal finds 1 and erases
  // the key.
  panel->RemFromHinted("Rope", false);
  panel->RedrawHinting();
  EXPECT_TRUE(Slot(0).hint->activeSelf()) << "one hint still names it";
  panel->RemFromHinted("Rope", false);
  panel->RedrawHinting();
  EXPECT_FALSE(Slot(0).hint->activeSelf());

  panel->AddToHinted("Rope");
  panel->AddToHinted("Rope");
  panel->RemFromHinted("Rope", true);
  EXPECT_FALSE(panel->IsHinted("Rope"));
}

TEST_F(UIInventoryTest, ScrollArrowsShowWhereSlotsAreCut) {
  struct Case {
    std::vector<const char*> held;
    bool up;
    bool down;
  };
  // Three slots fit the viewport and the fourth is cut at the lower edge. The up arrow answers for
  // the last slot, the down arrow for the first.
  const Case cases[] = {
      {{"Rope"}, false, false},
      {{"Rope", "Hook", "Grapple"}, false, false},
      {{"Rope", "Hook", "Grapple", "Lamp"}, true, false},
  };
  Start();
  for (const Case& c : cases) {
    inventory->RemoveAllItems();
    for (const char* key : c.held) inventory->AddItemToPlayerInventory(key);
    EXPECT_EQ(buttonUp->activeSelf(), c.up) << c.held.size();
    EXPECT_EQ(buttonDown->activeSelf(), c.down) << c.held.size();
  }
  // The sum is -530, which lifts the column until the first slot is cut; the hint arrow test uses
  // -710, which sinks it until Lamp is out of sight.
  scrollRect->content->anchoredPosition = {10, 410 - 1000 + 60};
  scrollRect->content->SyncPosition();
  panel->RedrawHinting();
  EXPECT_TRUE(buttonDown->activeSelf()) << "the first slot scrolled past the top";
}

TEST_F(UIInventoryTest, HintArrowsPointAtAHintedSlotOutOfSight) {
  Hold({"Rope", "Hook", "Grapple", "Lamp"});
  Start();
  panel->AddToHinted("Lamp");
  panel->RedrawHinting();
  EXPECT_FALSE(buttonUpHint->activeSelf()) << "Lamp is only cut, not hidden";

  scrollRect->content->anchoredPosition = {10, 410 - 1000 - 120};
  scrollRect->content->SyncPosition();
  panel->RedrawHinting();
  EXPECT_TRUE(buttonUpHint->activeSelf());
  EXPECT_FALSE(buttonDownHint->activeSelf());
}

TEST_F(UIInventoryTest, BothArrowsHeldScrollNothingAndKeepTheSelection) {
  inventory->itemsList.push_back(inventory_test::Item("Key"));
  Hold({"Rope", "Hook", "Grapple", "Lamp", "Key"});
  // This offset cuts the first slot while five items overrun the bottom, so both arrows show; a
  // hidden arrow would have its held flag cleared by the next refresh.
  scrollRect->content->anchoredPosition = {10, 410 - 1000 + 60};
  scrollRect->content->SyncPosition();
  Start();
  world.Step();
  ASSERT_TRUE(buttonUp->activeSelf() && buttonDown->activeSelf());
  panel->Select(&Slot(0));
  const float before = scrollRect->verticalNormalizedPosition();
  panel->ScrollUp(true);
  panel->ScrollDown(true);
  world.StepFrames(5);
  EXPECT_FLOAT_EQ(scrollRect->verticalNormalizedPosition(), before);
  EXPECT_EQ(panel->GetSelectedItemKey(), "Rope");

  // One arrow is now held alone, which is the case where Update scrolls and drops the selection.
  panel->ScrollDown(false);
  world.Step();
  EXPECT_TRUE(panel->IsItemSelected(nullptr)) << "a held arrow clears the selection";
}

TEST_F(UIInventoryTest, TheOpenAndCloseButtonsSwap) {
  auto* controller = world.CreateWith<InventoryAnimationController>("Animation");
  controller->openInvField = world.CreateObject("Open");
  controller->closeInvField = world.CreateObject("Close");
  EXPECT_EQ(InventoryAnimationController::Instance(), controller);
  controller->OpenInventory();
  EXPECT_TRUE(controller->invOpened);
  EXPECT_FALSE(controller->openInvField->activeSelf());
  EXPECT_TRUE(controller->closeInvField->activeSelf());
  controller->CloseInventory();
  EXPECT_FALSE(controller->invOpened);
  EXPECT_TRUE(controller->openInvField->activeSelf());
}

TEST_F(UIInventoryTest, OnlyTheFirstInterfaceRootStays) {
  auto* first = world.CreateWith<UIInstance>("UIRoot");
  world.CreateWith<UIInstance>("UIRoot");
  world.Step();
  EXPECT_EQ(UIInstance::Instance(), first);
  EXPECT_EQ(engine::FindObjectsOfType<UIInstance>().size(), 1u);
}

}  // namespace
