/*
 * Checks that a trigger zone raises its enter event when its set of members stops being empty, and
 * its exit event when the set becomes empty again. The tests call the zone's trigger callbacks
 * directly, so no collider has to move or overlap. Layer and name together decide who may become a
 * member.
 */
#include "foundation/blocks/on_trigger_enter.h"

#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.h"
#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

TEST(OnTriggerEnter, RaisesEnterAtTheFirstMemberAndExitAtTheLast) {
  int enters = 0, exits = 0;
  engine::testing::TestWorld world(blocks_test::Options());
  auto* zone = world.CreateWith<OnTriggerEnter>("Zone");
  // Bit 3 admits layer 3 only, so the collider on layer 4 is refused in spite of its matching
  // name.
  zone->layerMask = 1 << 3;
  zone->triggerName = "Roach";
  zone->onEnter.AddListener([&enters] { ++enters; });
  zone->onExit.AddListener([&exits] { ++exits; });
  auto collider = [&world](const char* name, int layer) {
    auto* c = world.CreateWith<engine::BoxCollider2D>(name);
    c->gameObject().SetLayer(layer);
    return c;
  };
  auto* a = collider("Roach", 3);
  auto* b = collider("Roach", 3);
  auto* otherName = collider("Beetle", 3);
  auto* otherLayer = collider("Roach", 4);

  zone->OnTriggerEnter2D(*otherName);
  zone->OnTriggerEnter2D(*otherLayer);
  zone->OnTriggerExit2D(*a);  // never entered
  EXPECT_EQ(enters + exits, 0);
  zone->OnTriggerEnter2D(*a);
  // Entering twice adds nothing: three calls for two colliders leave two members and one enter
  // event.
  zone->OnTriggerEnter2D(*a);
  zone->OnTriggerEnter2D(*b);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(zone->triggered.size(), 2u);
  zone->OnTriggerExit2D(*a);
  EXPECT_EQ(exits, 0);
  zone->OnTriggerExit2D(*b);
  zone->OnTriggerExit2D(*b);
  EXPECT_EQ(exits, 1) << "a second exit of a gone member raises nothing";
}

TEST(OnTriggerEnter, AMemberDestroyedInsideDoesNotHoldTheSetOpen) {
  // A destroyed object never sends its exit; kept in the set, it would stop onExit (and the
  // next onEnter) for good.
  int enters = 0, exits = 0;
  engine::testing::TestWorld world(blocks_test::Options());
  auto* zone = world.CreateWith<OnTriggerEnter>("Zone");
  zone->layerMask = 1;
  zone->triggerName = "Roach";
  zone->onEnter.AddListener([&enters] { ++enters; });
  zone->onExit.AddListener([&exits] { ++exits; });
  auto* a = world.CreateWith<engine::BoxCollider2D>("Roach");
  auto* b = world.CreateWith<engine::BoxCollider2D>("Roach");
  zone->OnTriggerEnter2D(*a);
  zone->OnTriggerEnter2D(*b);
  // Leaves the set with a member that is gone, so the exit of b has to drop both for onExit to be
  // raised.
  engine::DestroyImmediate(&a->gameObject());
  zone->OnTriggerExit2D(*b);
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(zone->triggered.empty());
  // The set is empty again, so this entry counts as a first one and raises the second enter.
  zone->OnTriggerEnter2D(*b);
  EXPECT_EQ(enters, 2);
}

}  // namespace
