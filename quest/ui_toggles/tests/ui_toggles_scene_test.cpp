/*
 * Loads a scene written as JSON and checks that the toggle components are created with their
 * fields and references filled in, then exercises a few of them. Build errors are checked first,
 * since the later lookups rely on every object having been made. The controller is reached through
 * its static Instance, as other code would reach it.
 */
#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "quest/screen/tests/screen_fixture.h"
#include "quest/ui_toggles/active_toggles.h"
#include "quest/ui_toggles/back_btn_position.h"
#include "quest/ui_toggles/disable_in_scenes.h"
#include "quest/ui_toggles/ui_interface_controller.h"

namespace {

// Numbers in reference fields are ids within this document: audioSource 2 is the AudioSource
// component, while the 5 in the controller's fields is the Menu object, used for all four
// references. Pause starts inactive, so its timeScale of 0 does not apply while the scene loads.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Music", "components": [
    {"id": 2, "type": "AudioSource"},
    {"type": "DisableInScenes", "fields": {"scenes": ["MainMenu"], "audioSource": 2, "switchable": false,
      "globalKeyForSongTwo": "Two", "globalKeyForSongThree": "Three"}}]},
  {"id": 3, "name": "Back", "components": [{"type": "BackBtnPosition",
    "fields": {"btnPostion": "Right", "usePredefinedZ": true, "predefinedZ": -50}}]},
  {"id": 4, "name": "Pause", "active": false, "components": [{"type": "ContollTimeByActive", "fields": {"timeScale": 0}},
    {"type": "ControllHintsByActive", "fields": {"singleControllHintForItem": "Rope", "controllHintsForItems": ["Lamp"]}},
    {"type": "DisableInventoryWhenActive"}, {"type": "DisableOptionsBarWhenActive"}]},
  {"id": 5, "name": "Menu"},
  {"id": 6, "name": "Interface", "components": [{"type": "UIInterfaceController",
    "fields": {"startMenuCanvas": 5, "mainCanvas": 5, "pauseMenuBack": 5, "inventory": 5, "inventoryHidePos": [0, 8, 0]}}]}
]})";

TEST(UiTogglesScene, EveryToggleLoadsFromSceneData) {
  engine::testing::TestWorld world(screen_test::Options());
  const engine::BuildResult result = world.LoadSceneJson(kScene);
  // The message with errors.front() is evaluated only when the assertion fails, so an empty list
  // is not dereferenced.
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();

  auto* music = engine::Find("Music")->GetComponent<DisableInScenes>();
  EXPECT_EQ(music->audioSource.get(), engine::Find("Music")->GetComponent<engine::AudioSource>());
  EXPECT_EQ(music->globalKeyForSongThree, "Three");
  auto* back = engine::Find("Back")->GetComponent<BackBtnPosition>();
  EXPECT_EQ(back->btnPostion, BackBtnPosition::BtnPosition::Right);
  EXPECT_FLOAT_EQ(back->predefinedZ, -50);

  auto* controller = UIInterfaceController::Instance.get();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->inventoryHidePos, (engine::Vector3{0, 8, 0}));
  controller->MoveInventoryUp();
  // Menu doubles as the inventory here, so moving the inventory up puts Menu at the hide position
  // (0, 8, 0).
  EXPECT_EQ(engine::Find("Menu")->transform().position(), (engine::Vector3{0, 8, 0}));

  engine::GameObject* pause = nullptr;
  // Pause is inactive, so it is picked out of the build result's roots by name instead of through
  // engine::Find.
  for (engine::GameObject* root : result.roots)
    if (root->name() == "Pause") pause = root;
  ASSERT_NE(pause, nullptr);
  auto* hints = pause->GetComponent<ControllHintsByActive>();
  ASSERT_NE(hints, nullptr);
  EXPECT_EQ(hints->controllHintsForItems, std::vector<std::string>{"Lamp"});
  // Activating the object is what makes ContollTimeByActive apply its time scale, here 0.
  pause->SetActive(true);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

}  // namespace
