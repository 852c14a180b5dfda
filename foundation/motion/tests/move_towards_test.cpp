/*
 * Tests MoveTowards by stepping a world and reading the object's position, for arrival,
 * replacement and stopping. Speeds and step lengths are chosen so that the distance covered can be
 * worked out by hand.
 */
#include "foundation/motion/move_towards.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "foundation/motion/tests/motion_fixture.h"

namespace {

TEST(MoveTowards, ReachesThePointAtItsSpeedStopsOnItAndCanRemoveItself) {
  engine::testing::TestWorld world(motion_test::Options());
  auto* o = world.CreateObject("Key");
  auto* move = o->AddComponent<MoveTowards>();
  int arrived = 0;
  move->moveEnd = [&arrived] { ++arrived; };
  move->Move({3.f, 0.f, 0.f}, true);
  world.StepFrames(5, 0.02f);
  EXPECT_NEAR(o->transform().position().x, 3.f, 1e-5f) << "30 units per second: 0.1 s for 3 units";
  EXPECT_EQ(arrived, 0);
  // The object is on the point after five steps, but moveEnd comes with the sixth and the
  // component is gone after the seventh.
  world.Step(0.02f);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(o->transform().position(), (engine::Vector3{3.f, 0.f, 0.f}));
  world.Step(0.02f);
  EXPECT_EQ(o->GetComponent<MoveTowards>(), nullptr) << "the component goes, not its object";
}

TEST(MoveTowards, ANewMoveReplacesTheRunningOneAndStopHolds) {
  engine::testing::TestWorld world(motion_test::Options());
  auto* o = world.CreateObject("Key");
  auto* move = o->AddComponent<MoveTowards>();
  move->moveSpeed = 1.f;
  move->Move({10.f, 0.f, 0.f}, false);
  world.StepFrames(10, 0.1f);
  // One second at speed 1 has brought x to about 1. Turning towards (0, 10) makes x shrink,
  // whereas the first move, had it gone on, would bring it near 2.
  move->Move({0.f, 10.f, 0.f}, false);
  world.StepFrames(10, 0.1f);
  EXPECT_LT(o->transform().position().x, 1.f);
  move->Stop();
  const engine::Vector3 held = o->transform().position();
  world.StepFrames(10, 0.1f);
  EXPECT_EQ(o->transform().position(), held);
}

}  // namespace
