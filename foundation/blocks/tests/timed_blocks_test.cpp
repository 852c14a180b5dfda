/*
 * Steps simulated frames of 1/60 s to just before or just after a delay and checks that the object
 * is hidden, removed or kept. Removed objects are watched through Ref, which turns false on
 * destruction. Survival is tested by stepping once, loading an empty scene and stepping again.
 */
#include "foundation/blocks/timed_blocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/world.h"
#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

TEST(DisableAfterTime, HidesAfterEachEnableAndRaisesOnHideOnce) {
  // Declared before world and so destroyed after it: the listener's reference stays valid if
  // teardown raises onHide.
  int hides = 0;
  engine::testing::TestWorld world(blocks_test::Options());
  auto* hint = world.CreateWith<DisableAfterTime>("Hint");
  hint->onHide.AddListener([&hides] { ++hides; });
  world.StepFrames(290);  // 4.83 s
  EXPECT_TRUE(hint->gameObject().activeSelf());
  world.StepFrames(12);
  EXPECT_FALSE(hint->gameObject().activeSelf());
  EXPECT_EQ(hides, 1) << "the hiding's own disable must not raise it again";

  hint->gameObject().SetActive(true);
  // 150 frames are 2.5 s, half the delay, so the hiding that follows comes from outside. If the
  // old timer lived on, the later 300 frames would raise onHide a third time.
  world.StepFrames(150);
  hint->gameObject().SetActive(false);  // hidden from outside
  EXPECT_EQ(hides, 2);
  world.StepFrames(300);
  EXPECT_EQ(hides, 2) << "the timer ended with the disabling";
}

TEST(DestroyAfterTime, RemovesItsObjectAfterTheScaledDelay) {
  engine::testing::TestWorld world(blocks_test::Options());
  engine::Ref<engine::GameObject> byDefault = &world.CreateWith<DestroyAfterTime>("Default")->gameObject();
  engine::Ref<engine::GameObject> quick = &world.CreateWith<DestroyAfterTime>("Quick")->gameObject();
  byDefault->GetComponent<DestroyAfterTime>()->Init();
  quick->GetComponent<DestroyAfterTime>()->Init(1.f);
  // 66 frames are 1.1 s, past quick's 1 s; with 120 more it is 3.1 s, past the default 3 s.
  world.StepFrames(66);
  EXPECT_FALSE(quick);
  EXPECT_TRUE(byDefault);
  world.StepFrames(120);
  EXPECT_FALSE(byDefault);
}

TEST(DontDestroy, KeepsItsObjectFromTheFirstFrame) {
  engine::testing::TestWorld world(blocks_test::Options());
  engine::Ref<engine::GameObject> kept = &world.CreateWith<DontDestroy>("Kept")->gameObject();
  // Start runs in this step; a scene loaded before it would take the object away unkept.
  world.Step();
  world.LoadSceneJson(R"({"objects": []})", "Next");
  world.Step();
  EXPECT_TRUE(kept);
}

TEST(DontDestroy, KeepsOnlyItsOwnObjectAndCannotKeepAChild) {
  engine::testing::TestWorld world(blocks_test::Options());
  engine::Ref<engine::GameObject> room = world.CreateObject("Room");
  engine::Ref<engine::GameObject> lamp = world.CreateObject("Lamp", room.get());
  lamp->AddComponent<DontDestroy>();
  world.Step();
  EXPECT_THAT(world.log().Texts(), ::testing::Contains(::testing::HasSubstr("only works for root objects")));
  world.LoadSceneJson(R"({"objects": []})", "Next");
  world.Step();
  EXPECT_FALSE(room) << "its parent is not kept in its place";
  EXPECT_FALSE(lamp);
}

}  // namespace
