/*
 * Checks how sorting orders become z positions and how a rect moves aside for a safe area on iOS.
 * Each case gets a fresh world, fills in component fields, lets activation, scene loading or a
 * step run the component, and then reads positions, fields and log texts. Depth is the negated
 * order, so a higher order ends at a lower z.
 */
#include "foundation/views/depth_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/find.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/views/ios_change_position.h"
#include "foundation/views/tests/views_fixture.h"

namespace {

TEST(SetAllZPositionsByOrderInLayer, TurnsTheSubtreesOrdersIntoDepthOnce) {
  engine::testing::TestWorld world(views_test::Options());
  auto* root = world.CreateObject("Room");
  // The root stays inactive while the tool is added and set up, so onAwake and onStart already
  // hold their values when it is activated below.
  root->SetActive(false);
  auto* a = world.CreateObject("A", root)->AddComponent<engine::SpriteRenderer>();
  auto* hidden = world.CreateObject("Hidden", root);
  auto* b = world.CreateObject("B", hidden)->AddComponent<engine::SpriteRenderer>();
  hidden->SetActive(false);
  a->sortingOrder = 3;
  b->sortingOrder = 10;
  // x and y must survive while z goes from 5 to -10. B also sits under an inactive parent, so this
  // shows that hidden children are reached.
  b->transform().SetPosition({1.f, 2.f, 5.f});
  auto* tool = root->AddComponent<SetAllZPositionsByOrderInLayer>();
  tool->workIn = WorkIn::ThisChildren;
  tool->onAwake = false;
  tool->onStart = true;
  root->SetActive(true);
  EXPECT_FLOAT_EQ(a->transform().position().z, 0.f) << "not at creation";
  world.Step();
  EXPECT_FLOAT_EQ(a->transform().position().z, -3.f);
  EXPECT_EQ(b->transform().position(), (engine::Vector3{1.f, 2.f, -10.f}));
  EXPECT_TRUE(tool->wasSetted);
  EXPECT_THAT(world.log().Texts(), ::testing::ElementsAre("SetZPositions(ThisChildren)", "currGeneration 1",
                                                          "currGeneration 2", "currGeneration 1"));
  // This call leaves the order at 0 and z at -3; a second call logs that the work is already done.
  tool->ProcessOrderLayersForChildren();
  EXPECT_EQ(a->sortingOrder, 0);
  EXPECT_FLOAT_EQ(a->transform().position().z, -3.f);
  tool->ProcessOrderLayersForChildren();
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("Is alredy processed!"));
}

TEST(SetAllZPositionsByScript, PlacesEveryMarkedObjectOfTheSceneAtCreation) {
  engine::testing::TestWorld world(views_test::Options());
  auto built = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Tool", "components": [{"type": "SetAllZPositionsByScript"}]},
    {"id": 2, "name": "Box", "children": [{"id": 3, "name": "Lid", "transform": {"position": [4, 0, 0]},
      "components": [{"type": "SetZPosition", "fields": {"sortingOrder": 6}}]}]}]})");
  ASSERT_THAT(built.errors, ::testing::IsEmpty());
  auto* lid = engine::Find("Box/Lid");
  ASSERT_NE(lid, nullptr);
  // No frame has been stepped, so the depth was set while the scene loaded.
  EXPECT_FLOAT_EQ(lid->transform().position().z, -6.f);
  EXPECT_FLOAT_EQ(lid->transform().position().x, 4.f);
}

TEST(IOSChangePosition, ShiftsByHalfTheUnsafeWidthOnIOSOnly) {
  // The screen is 1000 wide and the safe area 900, so half of the missing 100 is 50: 20 + 50 = 70,
  // or 20 - 50 = -30 with Left set. Off iOS x stays at 20, yet offset still gets its sign.
  struct Case {
    bool ios;
    bool left;
    float x;
  } cases[] = {{true, false, 70.f}, {true, true, -30.f}, {false, false, 20.f}};
  for (const Case& c : cases) {
    engine::testing::TestWorld world(views_test::Options());
    engine::Current<engine::DeviceState>().screenWidth = 1000;
    engine::Current<engine::DeviceState>().safeArea = {0, 0, 900, 1920};
    auto* o = world.CreateObject("Button");
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = {20.f, 5.f};
    auto* shift = o->AddComponent<IOSChangePosition>();
    shift->rt = rect;
    shift->isIOS = c.ios;
    shift->Left = c.left;
    shift->newRtPos = {0.f, 40.f, 0.f};
    world.Step();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, c.x) << c.ios << c.left;
    EXPECT_FLOAT_EQ(shift->offset, c.left ? -1.f : 1.f);
  }
}

}  // namespace
