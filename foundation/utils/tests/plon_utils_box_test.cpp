/*
 * Tests the box helpers and the TestBoxEdge component in a world with physics installed. The
 * geometry tests share one box that is offset, scaled and rotated, so a missing step in the
 * transform changes the expected numbers. The component tests advance the world by hand and
 * inspect the log and the debug lines captured per frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/testing/test_world.h"
#include "foundation/register_foundation.h"
#include "foundation/utils/plon_utils.h"
#include "foundation/utils/test_box_edge.h"

namespace {

using engine::Vector3;
using ::testing::ElementsAre;

// The quarter turn goes through floating point, so results are compared with a small tolerance.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class PlonUtilsBox : public ::testing::Test {
 protected:
  engine::testing::TestWorld world{{.registerTypes =
                                        [](engine::TypeRegistry& r) {
                                          engine::RegisterPhysics2DComponents(r);
                                          RegisterFoundationComponents(r);
                                        },
                                    .install = [](engine::Context& c) { engine::InstallPhysics2D(c); }}};
  // A box of size (2, 4, 6) around (1, 0, 0), on an object at (10, 0, 0) scaled by (2, 1, 1)
  // and turned 90 degrees about z.
  engine::BoxCollider* MakeBox() {
    auto* box = world.CreateWith<engine::BoxCollider>("Box");
    box->center = {1, 0, 0};
    box->size = {2, 4, 6};
    // With this transform a local point (x, y, z) lands at (10 - y, 2x, z) in the world, which
    // puts the box centre at (10, 2, 0).
    box->transform().SetPosition({10, 0, 0});
    box->transform().SetLocalScale({2, 1, 1});
    box->transform().SetLocalEulerAngles({0, 0, 90});
    return box;
  }
};

TEST_F(PlonUtilsBox, EdgesFollowOnlyTheSignsOfTheDirection) {
  engine::BoxCollider* box = MakeBox();
  // 0.3 and -5 count as plus and minus: x is 1 + 1 = 2, y is 0 - 2 = -2, and z stays at the
  // centre.
  ExpectNear(PlonUtils::GetBoxEdge(*box, {0.3f, -5, 0}), {2, -2, 0});
  ExpectNear(PlonUtils::GetBoxEdge(*box, {0, 0, 0}), {1, 0, 0});
  ExpectNear(PlonUtils::GetBoxEdge(*box, {-1, 1, 1}), {0, 2, 3});
  ExpectNear(PlonUtils::GetBoxEdge_inWorld(*box, {1, 0, 0}), {10, 4, 0});  // local x is world y
  // Sizes follow the box's own axes and not the world's: 2 * 2 = 4, then 4 and 6 unscaled.
  ExpectNear(PlonUtils::GetBoxSize_inWorld(*box), {4, 4, 6});
}

TEST_F(PlonUtilsBox, PointsInsideIncludeTheFaces) {
  engine::BoxCollider* box = MakeBox();
  ExpectNear(PlonUtils::WorldToBoxPoint({10, 2, 0}, *box), {0, 0, 0});
  struct Case {
    Vector3 point;
    bool inside;
  };
  // (10, 4, 0) lies on a face and (8, 2, 3) where two faces meet, and both count as inside. At
  // (10, 4.1, 0) the local x is 2.05, which is 1.05 from the centre and beyond the half size of 1.
  for (const Case& c : {Case{{10, 2, 0}, true}, Case{{10, 4, 0}, true}, Case{{8, 2, 3}, true}, Case{{10, 4.1f, 0}, false},
                        Case{{7.9f, 2, 0}, false}, Case{{10, 2, -3.1f}, false}})
    EXPECT_EQ(PlonUtils::PointInsideBox(c.point, *box), c.inside)
        << c.point.x << ", " << c.point.y << ", " << c.point.z;
}

// The debug lines as a renderer sees them at the end of each frame.
class LineWatcher : public engine::FrameSystem {
 public:
  std::vector<std::vector<engine::DebugLine>> frames;
  // The lines are copied because those of duration 0 are gone by the next frame.
  void Render() override { frames.push_back(engine::Current<engine::DebugLines>().lines()); }
};

TEST_F(PlonUtilsBox, TestBoxEdgeMarksTheEdgeAndLogsTheWorldSizeEveryPhysicsStep) {
  auto& watcher = world.context().AddOwnedSystem(std::make_unique<LineWatcher>());
  auto* probe = world.CreateWith<TestBoxEdge>("Probe");
  probe->box = MakeBox();
  probe->cross = {1, 0, 0};
  world.Step(0.001f);  // its first frame: no physics step yet
  // This frame is long enough for two physics steps, hence two log entries and two crosses of
  // three lines.
  world.Step(0.04f);
  world.Step(0.001f);
  EXPECT_THAT(world.log().Texts(), ElementsAre("(4.00, 4.00, 6.00)", "(4.00, 4.00, 6.00)"));
  ASSERT_EQ(watcher.frames.size(), 3u);
  EXPECT_TRUE(watcher.frames[0].empty());
  ASSERT_EQ(watcher.frames[1].size(), 6u) << "a cross per physics step";
  for (const engine::DebugLine& line : watcher.frames[1]) {
    // Every line is centred on the marked edge point, so its midpoint must be that point.
    ExpectNear((line.from + line.to) * 0.5f, {10, 4, 0});
    EXPECT_NEAR(Vector3::Distance(line.from, line.to), 0.1f, 1e-5f);
    EXPECT_EQ(line.color, engine::Color(1, 0, 0, 1));
  }
  EXPECT_TRUE(watcher.frames[2].empty()) << "lines of duration 0 end with their frame";
}

TEST_F(PlonUtilsBox, TestBoxEdgeWithoutABoxReportsOnceAndStops) {
  auto* probe = world.CreateWith<TestBoxEdge>("Probe");
  // The frames leave room for several physics steps, so a single error shows that the component
  // stopped itself.
  world.StepFrames(3, 0.04f);
  EXPECT_THAT(world.log().Errors(), ElementsAre("TestBoxEdge: no box to measure"));
  EXPECT_FALSE(probe->enabled());
}

}  // namespace
