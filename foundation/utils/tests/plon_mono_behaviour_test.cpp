/*
 * Checks the component lookups of PlonMonoBehaviour through a full life cycle: missing, added,
 * destroyed and replaced. The steps build on each other, since each stage relies on what the
 * earlier lookups may have cached.
 */
#include "foundation/utils/plon_mono_behaviour.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/box_collider.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_world.h"

namespace {

// The base is abstract, so the test needs a concrete class to create.
class Cached : public PlonMonoBehaviour {};

TEST(PlonMonoBehaviour, LooksUpOnFirstUseAndAgainWhileMissingOrDestroyed) {
  engine::testing::TestWorld world{{.install = [](engine::Context& c) { engine::InstallPhysics2D(c); }}};
  auto* c = world.CreateWith<Cached>("Owner");
  EXPECT_EQ(c->thisTransform(), &c->transform());
  EXPECT_EQ(c->thisGameObject(), &c->gameObject());
  // These lookups find nothing, and that result must not stick once the components are added.
  EXPECT_EQ(c->thisRb(), nullptr);
  EXPECT_EQ(c->thisSpriteRenderer(), nullptr);
  EXPECT_EQ(c->thisBox(), nullptr);

  auto* rb = c->gameObject().AddComponent<engine::Rigidbody>();
  auto* sprite = c->gameObject().AddComponent<engine::SpriteRenderer>();
  auto* box = c->gameObject().AddComponent<engine::BoxCollider>();
  EXPECT_EQ(c->thisRb(), rb) << "a missing one is looked up again";
  EXPECT_EQ(c->thisSpriteRenderer(), sprite);
  EXPECT_EQ(c->thisBox(), box);

  // Both were looked up above, so a cached pointer to either must now be recognised as dead and
  // replaced.
  engine::DestroyImmediate(box);
  engine::DestroyImmediate(rb);
  auto* replacement = c->gameObject().AddComponent<engine::BoxCollider>();
  auto* rbReplacement = c->gameObject().AddComponent<engine::Rigidbody>();
  EXPECT_EQ(c->thisBox(), replacement);
  EXPECT_EQ(c->thisRb(), rbReplacement);
}

}  // namespace
