#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

struct RotateCase {
  const char* name;
  bool byAxis;   // Rotate(axis, degrees) instead of Rotate(eulerAngles)
  Vector3 turn;  // Euler angles, or the axis of a 90 degree turn
  Space space;
  Vector3 right, up, forward;  // the child's world axes afterwards
};

// A child turned 90 degrees about x under a parent turned 90 degrees about z, so its own axes
// are none of the world's: right is world y, up is world z, forward is world x.
class TransformRotate : public ::testing::TestWithParam<RotateCase> {
 protected:
  void SetUp() override {
    parent = &world.CreateObject("Parent")->transform();
    child = &world.CreateObject("Child", &parent->gameObject())->transform();
    parent->SetLocalEulerAngles({0, 0, 90});
    child->SetLocalPosition({1, 2, 3});
    child->SetLocalEulerAngles({90, 0, 0});
  }

  TestWorld world;
  Transform* parent;
  Transform* child;
};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_P(TransformRotate, TurnsAboutOwnOrWorldAxes) {
  const RotateCase& c = GetParam();
  const Vector3 position = child->position();
  if (c.byAxis)
    child->Rotate(c.turn, 90, c.space);
  else
    child->Rotate(c.turn, c.space);
  ExpectNear(child->right(), c.right, "right");
  ExpectNear(child->up(), c.up, "up");
  ExpectNear(child->forward(), c.forward, "forward");
  ExpectNear(child->position(), position, "position");
  ExpectNear(parent->eulerAngles(), {0, 0, 90}, "parent");
}

INSTANTIATE_TEST_SUITE_P(
    Table, TransformRotate,
    ::testing::Values(
        RotateCase{"EulerZSelf", false, {0, 0, 90}, Space::Self, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}},
        RotateCase{"EulerZWorld", false, {0, 0, 90}, Space::World, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        // z, then x, then y
        RotateCase{"EulerXZSelf", false, {90, 0, 90}, Space::Self, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
        RotateCase{"EulerXZWorld", false, {90, 0, 90}, Space::World, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
        RotateCase{"AxisXSelf", true, {1, 0, 0}, Space::Self, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        RotateCase{"AxisXWorld", true, {1, 0, 0}, Space::World, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
