#include "foundation/blocks/set_active_lists.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

TEST(SetActiveLists, ActivateFirstThenDeactivateSkippingEmptyEntries) {
  engine::testing::TestWorld world(blocks_test::Options());
  auto* a = world.CreateObject("A");
  auto* b = world.CreateObject("B");
  a->SetActive(false);
  auto* click = world.CreateWith<OnClickSetActiveObjects>("Button");
  int presses = 0;
  click->OnPress = [&presses] { ++presses; };
  click->onClickActivateObjects = {nullptr, a, b};
  click->onClickDisactivateObjects = {b};
  engine::PointerEventData press;
  click->OnPointerDown(press);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf()) << "the second list wins";
  EXPECT_EQ(presses, 1);

  auto* toggled = world.CreateWith<OnEnableDisableSetActiveObjects>("Toggled");
  toggled->onDisableActivateObjects = {b};
  toggled->onEnableDisactivateObjects = {b};
  toggled->SetEnabled(false);
  EXPECT_TRUE(b->activeSelf());
  toggled->SetEnabled(true);
  EXPECT_FALSE(b->activeSelf());
}

TEST(DebugPrefabCtrl, RemovesItsObjectAtTheEndOfTheFrame) {
  engine::testing::TestWorld world(blocks_test::Options());
  engine::Ref<engine::GameObject> debug = &world.CreateWith<DebugPrefabCtrl>("Debug")->gameObject();
  EXPECT_TRUE(debug);
  world.Step();
  EXPECT_FALSE(debug);
}

}  // namespace
