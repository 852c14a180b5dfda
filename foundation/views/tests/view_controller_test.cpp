/*
 * Loads a scene with one view of three panels and checks which panels are shown, which probe calls
 * are raised and what is logged. ItemProbe::calls is static, so Options empties it before each
 * world is built; loading the scene then adds the reset calls. Tests that look at later calls
 * therefore step once and clear the list before they act.
 */
#include "foundation/views/view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "foundation/views/tests/views_fixture.h"

namespace {

using ::testing::ElementsAre;
using views_test::ItemProbe;

// View "Shop" with items "Main", "Map" and "Hats"; "Main" is the default.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Views", "components": [{"type": "ViewController", "fields": {"views": [
    {"viewName": "Shop", "deffItemName": "Main", "items": [
      {"name": "Main", "gameObj": 10},
      {"name": "Map", "gameObj": 11, "events": {"onShow": [{"target": 21, "call": "SetActive", "arg": true}]}},
      {"name": "Hats", "gameObj": 12}]}]}}]},
  {"id": 10, "name": "MainPanel", "components": [{"type": "ItemProbe"}]},
  {"id": 11, "name": "MapPanel", "components": [{"type": "ItemProbe"}]},
  {"id": 12, "name": "HatsPanel", "components": [{"type": "ItemProbe"}]},
  {"id": 20, "name": "Marker", "active": false, "children": [{"id": 21, "name": "Pin", "active": false}]}
]})";

class ViewControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_THAT(world.LoadSceneJson(kScene).errors, ::testing::IsEmpty()); }
  engine::testing::TestWorld world{views_test::Options()};
};

TEST_F(ViewControllerTest, ItemsStartHiddenAndTheDefaultShowsOnTheFirstFrame) {
  EXPECT_THAT(ItemProbe::calls, ElementsAre("reset MainPanel", "reset MapPanel", "reset HatsPanel"));
  // Find passes over inactive objects, so null means the panel is hidden. The step below runs the
  // controller's Start, which shows the default item.
  EXPECT_EQ(engine::Find("MainPanel"), nullptr);
  world.Step();
  EXPECT_NE(engine::Find("MainPanel"), nullptr);
  EXPECT_EQ(ViewController::GetById("Shop")->curr->name, "Main");
}

TEST_F(ViewControllerTest, APathShowsOneItemAndHidesTheOthersOnce) {
  world.Step();
  // Drops the three resets and the show of MainPanel raised on the first frame.
  ItemProbe::calls.clear();
  ViewController::ShowViewItem("Shop/Map");
  // HatsPanel is already inactive, so hiding it raises no call.
  EXPECT_THAT(ItemProbe::calls, ElementsAre("hide MainPanel", "show MapPanel"));
  ItemProbe::calls.clear();
  ViewController::ShowViewItem("Shop/Map");
  EXPECT_THAT(ItemProbe::calls, ::testing::IsEmpty()) << "showing a shown item raises nothing";
  EXPECT_EQ(engine::Find("MainPanel"), nullptr);
  engine::GameObject* marker = nullptr;
  // Marker is inactive and Find would miss it, so the root objects are walked instead.
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (root->name() == "Marker") marker = root;
  ASSERT_NE(marker, nullptr);
  // Pin's own flag is read because its parent Marker stays inactive.
  EXPECT_TRUE(marker->children().front()->activeSelf()) << "the item's onShow ran";
}

TEST_F(ViewControllerTest, BadPathsAndNamesAreLoggedAndChangeNothing) {
  world.Step();
  ItemProbe::calls.clear();
  // One part and three parts are both refused; a path needs exactly a view and an item.
  for (const char* path : {"Shop", "Shop/Map/Hats"}) ViewController::ShowViewItem(path);
  ViewController::ShowViewItem("Cart/Main");
  EXPECT_THAT(world.log().Errors(), ElementsAre("Path must contains a 2 parts only! Parts must be separated by '/'",
                                                "Path must contains a 2 parts only! Parts must be separated by '/'",
                                                "View with name 'Cart' was not finded!"));
  EXPECT_THAT(ItemProbe::calls, ::testing::IsEmpty());
  // Here the view exists and only the item is unknown, so the other items are hidden before the
  // name turns out to be missing.
  engine::Find("Views")->GetComponent<ViewController>()->ShowViewItem2("Shop/Shoes");
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("Have no items with name 'Shoes'"));
  EXPECT_EQ(engine::Find("MainPanel"), nullptr) << "the others were hidden all the same";
}

TEST_F(ViewControllerTest, TheFirstViewOfANameKeepsItWhenALaterOneGoes) {
  View* first = ViewController::GetById("Shop");
  auto* second = world.CreateObject("MoreViews");
  // The object stays inactive until its view is filled in, because Awake registers the names it
  // finds at that moment.
  second->SetActive(false);
  auto* controller = second->AddComponent<ViewController>();
  controller->views.emplace_back().viewName = "Shop";
  second->SetActive(true);
  EXPECT_EQ(ViewController::GetById("Shop"), first);
  // The later view was refused by the registry, and removal compares addresses, so the first
  // view's entry stays.
  engine::DestroyImmediate(second);
  EXPECT_EQ(ViewController::GetById("Shop"), first);
  engine::DestroyImmediate(engine::Find("Views"));
  EXPECT_EQ(ViewController::GetById("Shop"), nullptr);
}

}  // namespace
