/*
 * Loads components from scene JSON and checks that the field values arrive and that the loaded
 * objects take part in queries and stepping. The first case goes from the build result to the
 * fields, then to 2D and 3D queries, and finally to fixed steps that move the loaded body. The
 * second shows that a bad enum name surfaces as an error in the build result.
 */
#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/physics2d/box_collider.h"
#include "engine/physics2d/physics.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/physics2d/tests/physics2d_fixture.h"

namespace engine::testing {
namespace {

class Physics2DModule : public PhysicsTest {};

TEST_F(Physics2DModule, SceneDataSetsEveryFieldAndTheComponentsGoLive) {
  // The values are chosen to be told apart after loading; Shapes carries 2D and 3D components on
  // one object.
  const BuildResult result = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Crate", "transform": {"position": [0, 5, 0]}, "components": [
      {"id": 2, "type": "BoxCollider2D", "fields": {"size": [2, 3], "offset": [0.5, 0], "isTrigger": true, "density": 4}},
      {"id": 3, "type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "velocity": [1, 0], "angularVelocity": 10,
        "gravityScale": 0.5, "mass": 3, "drag": 0.1, "angularDrag": 0.2, "simulated": true, "freezeRotation": true,
        "constraints": "FreezePositionY"}}]},
    {"id": 4, "name": "Shapes", "components": [
      {"id": 5, "type": "CircleCollider2D", "fields": {"radius": 2}},
      {"id": 6, "type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0], [0, 1]]}},
      {"id": 7, "type": "EdgeCollider2D", "fields": {"points": [[0, 0], [4, 0]]}},
      {"id": 8, "type": "BoxCollider", "fields": {"center": [0, 0, 1], "size": [2, 2, 2], "isTrigger": true}},
      {"id": 9, "type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false, "mass": 2,
        "velocity": [1, 2, 3]}}]}
  ]})");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();

  auto* box = Find("Crate")->GetComponent<BoxCollider2D>();
  EXPECT_EQ(box->size, (Vector2{2, 3}));
  EXPECT_EQ(box->offset, (Vector2{0.5f, 0}));
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->density, 4.f);
  auto* rb = Find("Crate")->GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_EQ(rb->velocity, (Vector2{1, 0}));
  EXPECT_EQ(rb->angularVelocity, 10.f);
  EXPECT_EQ(rb->gravityScale, 0.5f);
  EXPECT_EQ(rb->mass, 3.f);
  EXPECT_EQ(rb->drag, 0.1f);
  EXPECT_EQ(rb->angularDrag, 0.2f);
  EXPECT_TRUE(rb->freezeRotation);
  EXPECT_EQ(rb->constraints, RigidbodyConstraints2D::FreezePositionY);
  GameObject* shapes = Find("Shapes");
  EXPECT_EQ(shapes->GetComponent<CircleCollider2D>()->radius, 2.f);
  EXPECT_EQ(shapes->GetComponent<PolygonCollider2D>()->points.size(), 3u);
  EXPECT_EQ(shapes->GetComponent<EdgeCollider2D>()->points.back(), (Vector2{4, 0}));
  auto* box3d = shapes->GetComponent<BoxCollider>();
  EXPECT_EQ(box3d->center, Vector3(0, 0, 1));
  EXPECT_EQ(box3d->size, Vector3(2, 2, 2));
  EXPECT_TRUE(box3d->isTrigger);
  auto* body3d = shapes->GetComponent<Rigidbody>();
  EXPECT_TRUE(body3d->isKinematic);
  EXPECT_FALSE(body3d->useGravity);
  EXPECT_EQ(body3d->mass, 2.f);
  EXPECT_EQ(body3d->velocity, Vector3(1, 2, 3));

  // The crate's box is centred at (0.5, 5) with size 2 by 3, so it spans y from 3.5 to 6.5 and
  // this point is just inside the top.
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 6.4f}), box);
  // The point is within the radius of 2, and within the triangle since 0.2 + 0.2 is less than 1.
  // The edge on the same object adds no third entry.
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.2f, 0.2f})), (Names{"Shapes", "Shapes"})) << "circle and triangle";
  RaycastHit hit;
  // The 3D box spans z from 0 to 2, straight ahead of this ray.
  EXPECT_TRUE(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, hit));
  // Fifty steps of 0.02 s make one second, so a velocity of 1 carries the body to x = 1. The
  // frozen y stays at exactly 5.
  FixedSteps(50);
  EXPECT_NEAR(rb->position().x, 1.f, 1e-4f);
  EXPECT_EQ(rb->position().y, 5.f);
}

TEST_F(Physics2DModule, UnknownEnumValueIsASceneError) {
  const BuildResult result = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "A", "components": [
      {"id": 2, "type": "Rigidbody2D", "fields": {"bodyType": "Floating"}}]}]})");
  ASSERT_EQ(result.errors.size(), 1u);
  // The error has to quote the offending value so that it can be found in the scene.
  EXPECT_NE(result.errors[0].find("Floating"), std::string::npos) << result.errors[0];
}

}  // namespace
}  // namespace engine::testing
