/*
 * Checks UIInterfaceController against plain game objects standing for its canvases: the show and
 * hide calls are read back through activeSelf, the inventory moves through its world position. The
 * second test leaves the fields unset and reads the error log instead.
 */
#include "quest/ui_toggles/ui_interface_controller.h"

#include <gtest/gtest.h>

#include "quest/screen/tests/screen_fixture.h"

namespace {

TEST(UIInterfaceController, SwitchesTheCanvasesAndMovesTheInventory) {
  engine::testing::TestWorld world(screen_test::Options());
  engine::GameObject* menu = world.CreateObject("StartMenu");
  engine::GameObject* main = world.CreateObject("Main");
  engine::GameObject* back = world.CreateObject("PauseBack");
  engine::GameObject* inventory = world.CreateObject("Inventory", main);
  inventory->transform().SetPosition({4, 1, 0});

  engine::GameObject* holder = world.CreateObject("Controller");
  // The holder stays inactive while the fields are filled, so Awake runs only at the later
  // SetActive(true) and finds the inventory whose start position it records.
  holder->SetActive(false);
  auto* controller = holder->AddComponent<UIInterfaceController>();
  controller->startMenuCanvas = menu;
  controller->mainCanvas = main;
  controller->pauseMenuBack = back;
  controller->inventory = inventory;
  controller->inventoryHidePos = {4, 9, 0};
  holder->SetActive(true);
  EXPECT_EQ(UIInterfaceController::Instance.get(), controller);
  EXPECT_EQ(controller->inventoryStartPos, (engine::Vector3{4, 1, 0}));
  // A second controller must not take over Instance, which stays with the first one awakened.
  world.CreateWith<UIInterfaceController>("Second");
  EXPECT_EQ(UIInterfaceController::Instance.get(), controller);

  controller->HideMenuCanvas();
  EXPECT_FALSE(menu->activeSelf());
  controller->ShowMenuCanvas();
  EXPECT_TRUE(menu->activeSelf());
  // The backdrop was active until now; ShowMenuCanvas switches it off as well as showing the menu.
  EXPECT_FALSE(back->activeSelf());
  controller->HideMainCanvas();
  EXPECT_FALSE(main->activeSelf());
  controller->ShowMainCanvas();
  EXPECT_TRUE(main->activeSelf());

  controller->MoveInventoryUp();
  EXPECT_EQ(inventory->transform().position(), (engine::Vector3{4, 9, 0}));
  controller->MoveInventoryDefault();
  EXPECT_EQ(inventory->transform().position(), (engine::Vector3{4, 1, 0}));
}

TEST(UIInterfaceController, AMissingCanvasIsReportedByField) {
  engine::testing::TestWorld world(screen_test::Options());
  auto* controller = world.CreateWith<UIInterfaceController>("Controller");
  controller->ShowMainCanvas();
  // The whole log is compared, so exactly one error naming the empty field is expected.
  EXPECT_EQ(world.log().Errors(), std::vector<std::string>{"UIInterfaceController: no mainCanvas set"});
}

}  // namespace
