/*
 * Checks components that switch listed objects on and off on a press, on enable and disable or on
 * their first frame, plus one that stops a press from reaching parents and one that removes its
 * own object. The tests build a world, create the component, fill its lists afterwards, trigger it
 * and read activeSelf. They fix two rules for the lists: null entries are skipped, and the
 * deactivating list is applied last.
 */
#include "foundation/blocks/set_active_lists.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_module.h"
#include "engine/input/input_system.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/input/register_input.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/testing/pointer_room.h"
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
  // b stands in both lists, so it ends inactive only if deactivation comes second; the leading
  // null must not keep a from being reached.
  click->onClickActivateObjects = {nullptr, a, b};
  click->onClickDisactivateObjects = {b};
  engine::PointerEventData press;
  click->OnPointerDown(press);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf()) << "the second list wins";
  EXPECT_EQ(presses, 1);

  auto* toggled = world.CreateWith<OnEnableDisableSetActiveObjects>("Toggled");
  // The lists are filled after creation, so the enabling at creation had nothing to switch. b is
  // still inactive from the press, so the disable has to turn it on before the enable can turn it
  // off.
  toggled->onDisableActivateObjects = {b};
  toggled->onEnableDisactivateObjects = {b};
  toggled->SetEnabled(false);
  EXPECT_TRUE(b->activeSelf());
  toggled->SetEnabled(true);
  EXPECT_FALSE(b->activeSelf());
}

TEST(OnStartSetActiveObjects, SwitchesOnItsFirstFrameNotAtCreation) {
  engine::testing::TestWorld world(blocks_test::Options());
  auto* a = world.CreateObject("A");
  auto* b = world.CreateObject("B");
  a->SetActive(false);
  auto* start = world.CreateWith<OnStartSetActiveObjects>("Start");
  start->ActivateObjects = {a, nullptr, b};
  start->DisactivateObjects = {nullptr, b};
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  world.Step();
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf()) << "the second list wins";
}

// A tap on a child box whose parent switches a lamp off when pressed.
TEST(BlockRaycast, APressOnItsObjectReachesNoParent) {
  for (bool blocked : {false, true}) {
    engine::testing::TestWorldOptions options = blocks_test::Options();
    // The init-capture takes the old callback before the assignment replaces it, so base calls the
    // fixture's registration and not this lambda itself.
    options.registerTypes = [base = options.registerTypes](engine::TypeRegistry& r) {
      base(r);
      engine::RegisterInputComponents(r);
    };
    options.install = [base = options.install](engine::Context& c) {
      engine::InstallPlatform(c);
      base(c);
      engine::InstallRender(c);
      engine::InstallInput(c);
    };
    options.device.Set("screen", "200x200");
    engine::testing::TestWorld world(options);
    engine::testing::PointerRoom room(world);
    room.Build();
    auto* lamp = world.CreateObject("Lamp");
    auto* parent = world.CreateWith<OnClickSetActiveObjects>("Switch");
    parent->onClickDisactivateObjects = {lamp};
    auto* child = world.CreateObject("Cover", &parent->gameObject());
    child->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    // The pass without the blocker must turn the lamp off, which shows that the tap hits;
    // otherwise a missed tap would look the same as a blocked one.
    if (blocked) child->AddComponent<BlockRaycast>();

    room.finger().Tap({100, 100});
    room.Settle(0, 60);
    EXPECT_EQ(lamp->activeSelf(), blocked) << (blocked ? "with" : "without") << " BlockRaycast";
  }
}

TEST(DebugPrefabCtrl, RemovesItsObjectAtTheEndOfTheFrame) {
  engine::testing::TestWorld world(blocks_test::Options());
  // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> debug = &world.CreateWith<DebugPrefabCtrl>("Debug")->gameObject();
  EXPECT_TRUE(debug);
  world.Step();
  EXPECT_FALSE(debug);
}

}  // namespace
