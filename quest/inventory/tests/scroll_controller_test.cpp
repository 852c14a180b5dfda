/*
 * Checks how the inventory column turns one finger into four actions: a long hold toggles a slot,
 * a tap selects it, a drag over an unselected slot scrolls, and a drag over the selected slot
 * carries its item. The tests call the controller's pointer handlers in event order while a
 * simulated finger stays down, because the hold timer also needs frames to pass. What a drag does
 * is settled by the selection at its start, so tests select a slot first when they want the item
 * to move. The last test covers scrolling by arrow buttons.
 */
#include "quest/inventory/scroll_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/physics2d/box_collider2d.h"
#include "quest/inventory/tests/panel_fixture.h"
#include "quest/triggers/a_item_reactable_behaviour.h"

namespace {

using ::testing::IsEmpty;

// Accepts every key and records it, so an empty list proves that no item was offered to the scene.
class Offered final : public AItemReactableBehaviour {
 public:
  std::vector<std::string> keys;
  bool ReactWithItem(const std::string& key) override {
    keys.push_back(key);
    return true;
  }
};

class ScrollControllerTest : public inventory_test::PanelFixture {
 protected:
  ScrollControllerTest() {
    // Items go in before the panel starts, and fill the slots in this order: Rope is slot 0, Hook
    // 1, Grapple 2, Lamp 3.
    Hold({"Rope", "Hook", "Grapple", "Lamp"});
    Start();
  }

  // A finger held on the screen, as the controller reads it.
  engine::PointerEventData Finger(engine::Vector2 position) {
    engine::InputSimulator& input = engine::InputSystem::current()->simulator();
    // A finger already down is moved instead of pressed again, so successive calls form one
    // continuous touch until Lift.
    if (engine::Input::touchCount() > 0)
      input.MoveTo(position);
    else
      input.Press(position);
    // A frame of zero length lets the input arrive without adding to the hold time, which keeps
    // the hold durations in the tests exact.
    world.Step(0.f);
    return Pointer(position);
  }
  void Lift() {
    engine::InputSystem::current()->simulator().Release();
    world.Step(0.f);
  }
  // Slots lie 105 pixels apart going down: slot 0 is at y 360, slot 1 at 255, slot 2 at 150.
  static engine::Vector2 Over(std::size_t slot) { return {60, 360 - 105.f * static_cast<float>(slot)}; }

  void Press(std::size_t slot) {
    engine::PointerEventData e = Finger(Over(slot));
    controller->OnInitializePotentialDrag(e);
  }
};

TEST_F(ScrollControllerTest, AHoldOverASlotTogglesItsSelectionAfterHalfASecond) {
  Press(1);
  // 0.4 s is still below the half second; the next step brings the hold to 0.6 s and crosses it.
  world.Step(0.4f);
  EXPECT_TRUE(panel->IsItemSelected(nullptr));
  world.Step(0.2f);
  EXPECT_EQ(panel->GetSelectedItemKey(), "Hook");
  EXPECT_TRUE(controller->longPress);

  engine::PointerEventData release = Pointer(Over(1));
  // Treated as a tap, this click would toggle Hook and undo the selection the hold has just made.
  controller->OnPointerClick(release);
  EXPECT_EQ(panel->GetSelectedItemKey(), "Hook") << "the release of the hold is no tap";
  Lift();

  Press(1);
  world.Step(0.6f);
  EXPECT_TRUE(panel->IsItemSelected(nullptr)) << "holding the selected slot deselects it";
}

TEST_F(ScrollControllerTest, TapsWorkAgainAtTheNextPressAfterALongPress) {
  Press(0);
  world.Step(0.6f);
  ASSERT_EQ(panel->GetSelectedItemKey(), "Rope");
  // The finger goes up without a click, so the long-press mark is still set here. The next press
  // has to clear it, otherwise the tap on Hook would be swallowed.
  Lift();

  Press(1);
  engine::PointerEventData tap = Pointer(Over(1));
  controller->OnPointerClick(tap);
  EXPECT_EQ(panel->GetSelectedItemKey(), "Hook");
}

TEST_F(ScrollControllerTest, ADragOverAnUnselectedSlotScrollsTheColumn) {
  Press(0);
  engine::PointerEventData e = Finger(Over(0));
  controller->OnBeginDrag(e);
  e = Finger(Over(0) + engine::Vector2{0, 60});
  // The movement is filled in by hand after Finger returns its new event data, and it matches the
  // 60 pixels between the two positions.
  e.delta = {0, 60};
  controller->OnDrag(e);
  EXPECT_EQ(panel->draggingNow, nullptr);
  EXPECT_TRUE(controller->IsDragging);
  controller->OnEndDrag(e);
  EXPECT_FALSE(controller->IsDragging);
  // The content starts at 410 - 1000 = -590 and follows the finger up by 60, ending at -530.
  EXPECT_NEAR(scrollRect->content->anchoredPosition.y, 410 - 1000 + 60, 0.5f);
}

TEST_F(ScrollControllerTest, ADragOverTheSelectedSlotDragsItsItemAboveTheColumn) {
  // Without this selection the same gesture would scroll the column.
  panel->Select(&Slot(2));
  Press(2);
  engine::PointerEventData e = Finger(Over(2));
  controller->OnBeginDrag(e);
  ASSERT_EQ(panel->draggingNow.get(), &Drag(2));
  // For the length of the drag the icon hangs on the controller instead of its slot, with the
  // sibling shift switched off; both are put back when it ends.
  EXPECT_EQ(Drag(2).transform().parent(), &controller->transform());
  EXPECT_FALSE(Drag(2).useSublingShiftDuringDrag);

  e = Finger(Over(0));
  e.pointerDrag = &controller->gameObject();
  controller->OnDrag(e);
  EXPECT_EQ(Drag(2).transform().position().y, Over(0).y);
  controller->OnEndDrag(e);  // over Rope: Grapple names nothing
  EXPECT_EQ(panel->draggingNow, nullptr);
  EXPECT_EQ(Drag(2).transform().parent(), &Slot(2).transform());
  EXPECT_TRUE(Drag(2).useSublingShiftDuringDrag);
  // Accepts either item as the dragged one, so the test does not depend on the order in which the
  // message names them.
  EXPECT_TRUE(world.log().Contains("drag: Rope other: Grapple - is not combinable!") ||
              world.log().Contains("drag: Grapple other: Rope - is not combinable!"));
}

TEST_F(ScrollControllerTest, EndingWithoutEventDataSkipsTheDropAndTheSceneTest) {
  engine::GameObject* scene = world.CreateObject("Well");
  // Gives the scene test something to hit, so the empty key list shows that the test was skipped.
  scene->AddComponent<engine::BoxCollider2D>()->size = {100, 100};
  auto* offered = scene->AddComponent<Offered>();
  panel->Select(&Slot(1));
  Press(1);
  engine::PointerEventData e = Finger(Over(1));
  controller->OnBeginDrag(e);
  // Even with no event data the drag must be cleaned up completely: icon back in its slot, nothing
  // dragged, nothing selected.
  controller->OnEndDrag(nullptr);
  EXPECT_EQ(panel->draggingNow, nullptr);
  EXPECT_FALSE(controller->IsDragging);
  EXPECT_EQ(Drag(1).transform().parent(), &Slot(1).transform());
  EXPECT_THAT(offered->keys, IsEmpty());
  EXPECT_TRUE(panel->IsItemSelected(nullptr));
}

TEST_F(ScrollControllerTest, DisablingMidItemDragPutsTheIconBack) {
  panel->Select(&Slot(0));
  Press(0);
  engine::PointerEventData e = Finger(Over(0));
  controller->OnBeginDrag(e);
  // No end event follows here, so disabling has to restore the parent and the shift flag by
  // itself.
  controller->SetEnabled(false);
  EXPECT_EQ(Drag(0).transform().parent(), &Slot(0).transform());
  EXPECT_TRUE(Drag(0).useSublingShiftDuringDrag);
  EXPECT_FALSE(controller->IsDragging);
}

TEST_F(ScrollControllerTest, ArrowsMoveTheNormalizedPositionByScaledTime) {
  struct Case {
    float contentHeight;
    float timeScale;
    // Half the 420 pixel view per second, divided by the scrollable length, which is content
    // height minus view. For 1000 that is 210 / 580, about 0.36 a second, so the 0.1 s step moves
    // about 0.036.
    float perSecond;
  };
  const Case cases[] = {
      {1000, 1, 420 * 0.5f / 580}, {1600, 1, 420 * 0.5f / 1180}, {1000, 2, 2 * 420 * 0.5f / 580}, {1000, 0, 0},
  };
  for (const Case& c : cases) {
    scrollRect->content->sizeDelta = {100, c.contentHeight};
    // For 1000 this gives -480. A step moves 21 pixels, or 42 at double time scale, so the 100
    // pixel margin keeps the result from being cut off at an end.
    scrollRect->content->anchoredPosition = {10, 420 - c.contentHeight + 100};  // inside the range
    scrollRect->content->SyncPosition();
    engine::Time::SetTimeScale(c.timeScale);
    const float before = scrollRect->verticalNormalizedPosition();
    controller->thisFrameButtonScroll = ButtonScroll::Down;
    world.Step(0.1f);
    EXPECT_NEAR(scrollRect->verticalNormalizedPosition() - before, c.perSecond * 0.1f, 1e-3f) << c.contentHeight;
    // The request lasts for one frame and is cleared even at time scale 0, so a button has to set
    // it again to keep scrolling.
    EXPECT_EQ(controller->thisFrameButtonScroll, ButtonScroll::None);
  }
  // The time scale is a static setting, and the last case leaves it at 0.
  engine::Time::SetTimeScale(1);
}

}  // namespace
