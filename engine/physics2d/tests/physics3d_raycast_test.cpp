/*
 * Checks the 3D raycast against box colliders, first one box at a time and then across a scene of
 * several. Each BoxRayCase supplies a ray, an optional change to a default box and the expected
 * hit, and the single BoxRay test body runs them all. The last test covers sorting by distance and
 * the leaving out of disabled, inactive and masked boxes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

#include "engine/physics2d/box_collider.h"
#include "engine/physics2d/physics.h"
#include "engine/physics2d/tests/physics2d_fixture.h"

namespace engine::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Physics3DRaycast : public PhysicsTest {};

// One row of the table. A case that expects a miss leaves distance empty, and its normal is then
// not looked at.
struct BoxRayCase {
  const char* name;
  std::function<void(BoxCollider&)> setup;  // the box starts as a unit cube at the origin
  Ray ray;
  float maxDistance;
  std::optional<float> distance;  // none: a miss
  Vector3 normal;
  // Makes failure output show the case name instead of the raw bytes of the struct.
  friend void PrintTo(const BoxRayCase& c, std::ostream* os) { *os << c.name; }
};

class BoxRay : public Physics3DRaycast, public ::testing::WithParamInterface<BoxRayCase> {};

TEST_P(BoxRay, SlabTestOnTheWorldBox) {
  auto* box = Make<BoxCollider>("Box");
  // An empty function means the box is tested as made.
  if (GetParam().setup) GetParam().setup(*box);
  RaycastHit hit;
  const bool found = Physics::Raycast(GetParam().ray, hit, GetParam().maxDistance);
  // A fatal check, because the lines below dereference the optional distance.
  ASSERT_EQ(found, GetParam().distance.has_value());
  if (!found) return;
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.distance, *GetParam().distance, 1e-4f);
  EXPECT_EQ(hit.normal, GetParam().normal);
  // Ties point and distance together: walking the reported distance along the ray must land on the
  // reported point.
  EXPECT_EQ(hit.point, GetParam().ray.GetPoint(hit.distance));
}

const float kInf = Mathf::Infinity;

// Distances are in world units whatever the direction's length: from x = 3 to the face at 0.5 is
// 2.5, although the direction is 4 long. Among the misses, a limit of 4 stops short of the face
// 4.5 away, a ray starting at the centre does not report the box around it, and a box without
// thickness, a zero direction and a NaN origin each give no hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxRay,
    ::testing::Values(BoxRayCase{"FrontFace", nullptr, {{0, 0, -5}, {0, 0, 1}}, kInf, 4.5f, {0, 0, -1}},
                      BoxRayCase{"UnnormalisedDirection", nullptr, {{3, 0, 0}, {-4, 0, 0}}, kInf, 2.5f, {1, 0, 0}},
                      BoxRayCase{"CenterAndScale",
                                 [](BoxCollider& b) {
                                   // The scale applies to the centre as well as the size: the
                                   // centre moves to y = 2 and the half height becomes 1. The top
                                   // is at y = 3, which is 7 below the ray's start.
                                   b.center = {0, 1, 0};
                                   b.transform().SetLocalScale({1, 2, 1});
                                 },
                                 {{0, 10, 0}, {0, -1, 0}},
                                 kInf,
                                 7.f,
                                 {0, 1, 0}},
                      BoxRayCase{"TurnedAboutZ",
                                 [](BoxCollider& b) {
                                   // After the quarter turn the long side stands upright and
                                   // reaches down to y = -1, 4 away from y = -5.
                                   b.size = {2, 1, 1};
                                   b.transform().SetEulerAngles({0, 0, 90});
                                 },
                                 {{0, -5, 0}, {0, 1, 0}},
                                 kInf,
                                 4.f,
                                 {0, -1, 0}},
                      BoxRayCase{"TurnedAboutY",
                                 [](BoxCollider& b) {
                                   // An edge of the box now points at the ray, at z = -0.7071.
                                   // Being 0.1 off to the side, the ray meets the slanted face 0.1
                                   // further on, and the normal lies halfway between +x and -z.
                                   b.transform().SetEulerAngles({0, 45, 0});
                                 },
                                 {{0.1f, 0, -5}, {0, 0, 1}},
                                 kInf,
                                 5.f - 0.70710678f + 0.1f,
                                 {0.70710678f, 0, -0.70710678f}},
                      BoxRayCase{"SizeAndPosition",
                                 [](BoxCollider& b) {
                                   // Half of the size 4 puts the near face at x = 10 - 2 = 8.
                                   b.size = {4, 1, 1};
                                   b.transform().SetPosition({10, 0, 0});
                                 },
                                 {{0, 0, 0}, {1, 0, 0}},
                                 kInf,
                                 8.f,
                                 {-1, 0, 0}},
                      BoxRayCase{"BeyondMaxDistance", nullptr, {{0, 0, -5}, {0, 0, 1}}, 4.f, std::nullopt, {}},
                      BoxRayCase{"PointingAway", nullptr, {{0, 0, -5}, {0, 0, -1}}, kInf, std::nullopt, {}},
                      BoxRayCase{"PassingBeside", nullptr, {{0, 0.6f, -5}, {0, 0, 1}}, kInf, std::nullopt, {}},
                      BoxRayCase{"StartingInside", nullptr, {{0, 0, 0}, {0, 0, 1}}, kInf, std::nullopt, {}},
                      BoxRayCase{"FlatBox",
                                 [](BoxCollider& b) {
                                   b.size = {1, 0, 1};
                                 },
                                 {{0, 5, 0}, {0, -1, 0}},
                                 kInf,
                                 std::nullopt,
                                 {}},
                      BoxRayCase{"ZeroDirection", nullptr, {{0, 0, -5}, {0, 0, 0}}, kInf, std::nullopt, {}},
                      BoxRayCase{"NaNOrigin", nullptr, {{kNaN, 0, -5}, {0, 0, 1}}, kInf, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics3DRaycast, RaycastAllIsNearestFirstOverLiveBoxesOnTheMask) {
  Make<BoxCollider>("Far", {0, 0, 9});
  Make<BoxCollider>("Near", {0, 0, 3});
  Make<BoxCollider>("Off", {0, 0, 5})->SetEnabled(false);
  Make<BoxCollider>("Inactive", {0, 0, 6})->gameObject().SetActive(false);
  Make<BoxCollider>("Water", {0, 0, 7})->gameObject().SetLayer(4);
  // Made last but nearest, so its place at the front comes from sorting and not from creation
  // order. It also shows that triggers are reported.
  auto* trigger = Make<BoxCollider>("Trigger", {0, 0, 1.5f});
  trigger->isTrigger = true;
  Names names;
  for (const RaycastHit& h : Physics::RaycastAll({{0, 0, -1}, {0, 0, 1}}, kInf, ~(1 << 4)))
    names.push_back(h.collider->gameObject().name());
  EXPECT_EQ(names, (Names{"Trigger", "Near", "Far"}));
  // Front faces are 2 away for Trigger and 3.5 for Near, both within 5; Far's is 9.5 away.
  EXPECT_EQ(Physics::RaycastAll({{0, 0, -1}, {0, 0, 1}}, 5).size(), 2u);
}

}  // namespace
}  // namespace engine::testing
