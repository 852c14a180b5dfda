/*
 * Checks the toggles by showing and hiding the objects that carry them in a small test world. The
 * fixture builds the canvas, and each test adds the panel or bar it needs, so their absence can be
 * tested too. Most holders are made inactive, filled in and then activated, which makes the enable
 * hook run at a chosen moment with its fields already set.
 */
#include "quest/ui_toggles/active_toggles.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/screen/tests/screen_fixture.h"

namespace {

class ActiveTogglesTest : public testing::Test {
 protected:
  ActiveTogglesTest() : world(screen_test::Options()) {
    // These names matter: with a child called OptionsBar they form the path "UI/Canvas/OptionsBar"
    // that the bar toggle searches for.
    ui = world.CreateObject("UI");
    canvas = world.CreateObject("Canvas", ui);
    engine::GetOrAddRectTransform(*canvas);
    canvas->AddComponent<engine::Canvas>();
  }

  UIInventory* AddPanel() {
    engine::GameObject* panel = world.CreateObject("Inventory", canvas);
    engine::GetOrAddRectTransform(*panel);
    return panel->AddComponent<UIInventory>();
  }

  // A holder that starts inactive, so the test decides when it shows.
  ControllHintsByActive* Hints(const char* name, std::string single, std::vector<std::string> list) {
    engine::GameObject* holder = world.CreateObject(name);
    holder->SetActive(false);
    auto* hints = holder->AddComponent<ControllHintsByActive>();
    hints->singleControllHintForItem = std::move(single);
    hints->controllHintsForItems = std::move(list);
    return hints;
  }

  engine::testing::TestWorld world;
  engine::GameObject* ui = nullptr;
  engine::GameObject* canvas = nullptr;
};

TEST_F(ActiveTogglesTest, TimeScaleFollowsTheShownPanelAndEndsAtOneWhateverItWasBefore) {
  // Starting from 0 shows that disabling sets 1 and does not bring back the earlier scale.
  engine::Time::SetTimeScale(0);
  engine::GameObject* pause = world.CreateObject("Pause");
  pause->SetActive(false);
  pause->AddComponent<ContollTimeByActive>();
  pause->SetActive(true);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  pause->SetActive(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ActiveTogglesTest, HintMarksAreCountedSoTwoHoldersKeepTheMarkUntilBothHide) {
  UIInventory* panel = AddPanel();
  ControllHintsByActive* first = Hints("First", "Rope", {"Lamp", "Rope"});
  ControllHintsByActive* second = Hints("Second", "", {"Rope"});
  first->gameObject().SetActive(true);
  second->gameObject().SetActive(true);
  // The first holder names Rope twice, once as its single item and once in its list, and the
  // second names it once: 2 + 1 = 3. Hiding the first takes back 2 and leaves 1, while Lamp falls
  // from 1 to 0.
  EXPECT_EQ(panel->hinted["Rope"], 3);
  EXPECT_TRUE(panel->IsHinted("Lamp"));

  first->gameObject().SetActive(false);
  EXPECT_TRUE(panel->IsHinted("Rope"));
  EXPECT_FALSE(panel->IsHinted("Lamp"));
  second->gameObject().SetActive(false);
  EXPECT_FALSE(panel->IsHinted("Rope"));
}

TEST_F(ActiveTogglesTest, AHolderShownBeforeThePanelExistedTakesNoMarksAwayFromOthers) {
  // This holder is enabled while no panel exists, so it adds nothing and remembers no panel.
  ControllHintsByActive* early = Hints("Early", "Rope", {});
  early->gameObject().SetActive(true);
  UIInventory* panel = AddPanel();
  EXPECT_FALSE(panel->IsHinted("Rope"));

  ControllHintsByActive* late = Hints("Late", "Rope", {});
  late->gameObject().SetActive(true);
  // The early holder has held_ at 0 and returns before removing anything. Without that check it
  // would take away the mark that belongs to the late holder.
  early->gameObject().SetActive(false);
  EXPECT_TRUE(panel->IsHinted("Rope"));
  late->gameObject().SetActive(false);
  EXPECT_FALSE(panel->IsHinted("Rope"));
}

TEST_F(ActiveTogglesTest, ThePanelAndTheOptionsBarAreHiddenWhileATogglerIsShown) {
  UIInventory* panel = AddPanel();
  engine::GameObject* bar = world.CreateObject("OptionsBar", canvas);
  engine::GameObject* popup = world.CreateObject("Popup");
  popup->SetActive(false);
  popup->AddComponent<DisableInventoryWhenActive>();
  auto* barToggle = popup->AddComponent<DisableOptionsBarWhenActive>();

  popup->SetActive(true);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_FALSE(bar->activeSelf());
  // The toggle must keep the bar it hid, since OnDisable uses this reference and does not search
  // again.
  EXPECT_EQ(barToggle->optionsBar.get(), bar);
  popup->SetActive(false);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_TRUE(bar->activeSelf());
}

// Runs the toggles with neither target present. The failed search leaves optionsBar empty, so
// disabling has nothing to show again, and no error is logged.
TEST_F(ActiveTogglesTest, WithoutAPanelOrBarTheTogglersDoNothing) {
  engine::GameObject* popup = world.CreateObject("Popup");
  popup->AddComponent<DisableInventoryWhenActive>();
  auto* barToggle = popup->AddComponent<DisableOptionsBarWhenActive>();
  popup->SetActive(false);
  EXPECT_FALSE(barToggle->optionsBar);
  EXPECT_TRUE(world.log().Errors().empty());
}

}  // namespace
