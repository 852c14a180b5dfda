/*
 * Checks the reel by feeding it angles directly and stepping frames of 1/60 s, so distances and
 * delays can be worked out from frame counts. Crank goes through AddAngle, which moves the plate;
 * the zone tests call SetAngle, which turns the reel and bends the rod but leaves the plate alone.
 * The last test drags with a simulated finger.
 */
#include "minigames/fishing_reel/rotation_fishing_rod.h"

#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"

namespace {

class FishingReelTest : public puzzle_test::PuzzleTest {
 protected:
  // The object stays inactive until its fields are filled, because starting it copies the plate's
  // position and fall speed. The gap of 20 makes each zone reach 10 degrees to either side, so the
  // one at 90 covers 80 to 100.
  FishingReelTest() {
    engine::GameObject* o = world.CreateObject("Reel");
    collider = o->AddComponent<engine::CircleCollider2D>();
    collider->radius = 2.f;
    o->SetActive(false);
    reel = o->AddComponent<RotationFishingRod>();
    reel->plate = Point("Plate", {5, 0, 0});
    reel->endPosPlate = Point("PlateEnd", {5, 5, 0});
    reel->Blocker = world.CreateObject("Blocker");
    reel->Blocker->SetActive(false);
    reel->BackBtn = world.CreateObject("Back");
    reel->bones = {Point("Bone1", {}), Point("Bone2", {})};
    reel->pos1 = Pose("Pos1", 30);
    reel->pos2 = Pose("Pos2", 60);
    reel->StartPos = Pose("StartPose", 0);
    reel->unlockAngles = {0, 90, 180, 270};
    reel->unlockAngleGap = 20;
    reel->upSpeed = 2;
    reel->fallenSpeed = 1;
    reel->onWin.AddListener([this] { ++won; });
    o->SetActive(true);
    world.Step();
  }
  engine::Transform* Point(const char* name, engine::Vector3 at) {
    engine::Transform* t = &world.CreateObject(name)->transform();
    t->SetPosition(at);
    return t;
  }
  engine::Transform* Pose(const char* name, float z) {
    engine::Transform* t = Point(name, {});
    t->SetLocalEulerAngles({0, 0, z});
    return t;
  }
  // One drag event a frame, each asking for `degrees`.
  void Crank(int frames, float degrees = -90.f) {
    // The default -90 is far over the per-frame limit, so each pass turns the reel by 1.5 degrees.
    for (int i = 0; i < frames; ++i) {
      reel->AddAngle(degrees);
      world.Step();
    }
  }
  float PlateY() const { return reel->plate->position().y; }
  float BoneAngle() const { return reel->bones[0]->localEulerAngles().z; }

  engine::CircleCollider2D* collider = nullptr;
  RotationFishingRod* reel = nullptr;
  int won = 0;
};

TEST_F(FishingReelTest, CounterClockwiseCrankingDoesNothing) {
  Crank(60, 45.f);
  EXPECT_NEAR(reel->Angle(), 0.f, 1e-3f);
  EXPECT_FLOAT_EQ(PlateY(), 0.f);
  EXPECT_FALSE(reel->coruFallenDown);
  EXPECT_TRUE(reel->BackBtn->activeSelf());
}

TEST_F(FishingReelTest, EachAcceptedStepRaisesThePlateWhileItFallsBack) {
  // Steps of 0.1 are under the limit and pass unchanged: 60 of them give -6 degrees.
  Crank(60, -0.1f);
  EXPECT_NEAR(PlateY(), 1.f, 0.05f) << "2 up and 1 down a second, however slowly the reel turns";
  EXPECT_NEAR(reel->Angle(), -6.f, 1e-2f);
  EXPECT_TRUE(reel->coruFallenDown);
  EXPECT_FALSE(reel->BackBtn->activeSelf());
}

TEST_F(FishingReelTest, FallingBackToTheStartRestoresSpeedAndPoseAndShowsTheBackButton) {
  // Bends one bone by hand, so that the return to the start pose has something visible to undo.
  reel->bones[0]->SetLocalEulerAngles({0, 0, 40});
  Crank(30);
  // The plate is about 0.5 up, so at 4 units per second it is home well within the 60 frames, and
  // the speed must then drop back to 1.
  reel->fallenSpeed = 4.f;
  world.StepFrames(60);
  EXPECT_FLOAT_EQ(PlateY(), 0.f);
  EXPECT_FALSE(reel->coruFallenDown);
  EXPECT_FLOAT_EQ(reel->fallenSpeed, 1.f);
  EXPECT_TRUE(reel->BackBtn->activeSelf());
  world.StepFrames(70);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(BoneAngle(), 0.f), 0.f, 0.01f);
}

TEST_F(FishingReelTest, QuickZoneEntriesBendTheRodThroughItsPosesAndDoubleTheFall) {
  const float targets[] = {0, 90, 180, 270, 0, 90};
  // Entry 0 starts the clock, entry 1 bends to 30, entry 3 to 60 and entry 5 back to 0; entries 2
  // and 4 fall inside a running bend.
  const float expected[] = {0, 30, 30, 60, 60, 0};
  for (int i = 0; i < 6; ++i) {
    // 45 degrees past a target lies outside all the zones, so the next call counts as a fresh
    // entry.
    reel->SetAngle(targets[i] + 45);
    reel->SetAngle(targets[i]);
    world.StepFrames(48);  // 0.8 s; a bend takes 1 s, so every other entry falls inside one
    EXPECT_NEAR(engine::Mathf::DeltaAngle(BoneAngle(), expected[i]), 0.f, 3.f) << "entry " << i;
  }
  // 48 + 20 frames exceed the 60 a bend needs, so the last pose is exact. The plate never left its
  // start, so no fall resets the doubled speed.
  world.StepFrames(20);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(BoneAngle(), 0.f), 0.f, 0.01f);
  EXPECT_FLOAT_EQ(reel->fallenSpeed, 2.f);
  EXPECT_FALSE(reel->onPos1);
  EXPECT_FALSE(reel->onPos2);
}

TEST_F(FishingReelTest, SlowZoneEntriesChangeNoPose) {
  for (float target : {0.f, 90.f, 180.f}) {
    reel->SetAngle(target + 45);
    reel->SetAngle(target);
    // 72 frames are 1.2 s, over the 1 s limit.
    world.StepFrames(72);
  }
  EXPECT_FALSE(reel->onPos1);
  EXPECT_NEAR(BoneAngle(), 0.f, 1e-3f);
  EXPECT_FLOAT_EQ(reel->timeCur, 1.f);
}

TEST_F(FishingReelTest, ANarrowRangeStopsTheReelButNotThePlate) {
  reel->angleRange = RangeFloat{-10.f, 10.f, -180.f, 180.f};
  // Without the range, 30 frames would turn the reel 45 degrees.
  Crank(30);
  EXPECT_NEAR(reel->Angle(), -10.f, 1e-3f);
  EXPECT_GT(PlateY(), 0.4f);
}

TEST_F(FishingReelTest, ThePlateAtItsEndWinsAfterADelayAndEndsTheCranking) {
  reel->endPosPlate->SetPosition({5, 0.5f, 0});
  // Switching off the collider marks the win, so the loop stops there; the cap of 60 keeps a
  // failure from looping forever.
  for (int i = 0; i < 60 && collider->enabled(); ++i) Crank(1);
  EXPECT_FLOAT_EQ(PlateY(), 0.5f);
  EXPECT_FALSE(collider->enabled());
  EXPECT_TRUE(reel->Blocker->activeSelf());
  EXPECT_FALSE(reel->BackBtn->activeSelf());
  EXPECT_FALSE(reel->coruFallenDown);
  world.StepFrames(60);
  EXPECT_FLOAT_EQ(PlateY(), 0.5f) << "the falling routine was stopped";
  EXPECT_EQ(won, 0);
  // With the 60 frames before and the winning frame itself this makes 92, or about 1.53 s, just
  // past the 1.5 s delay.
  world.StepFrames(31);
  EXPECT_EQ(won, 1);
  EXPECT_FALSE(reel->Blocker->activeSelf());
  EXPECT_TRUE(reel->BackBtn->activeSelf());
}

TEST_F(FishingReelTest, CrankingOnAfterTheWinDoesNotPutOffTheWin) {
  reel->endPosPlate->SetPosition({5, 0.5f, 0});
  for (int i = 0; i < 60 && collider->enabled(); ++i) Crank(1);
  ASSERT_FALSE(collider->enabled());
  // If these steps restarted the win, its delay would begin again and the 31 frames below would be
  // too few.
  Crank(60);  // drags still reaching the pressed reel
  EXPECT_EQ(won, 0);
  world.StepFrames(31);
  EXPECT_EQ(won, 1) << "1.5 s after the plate reached its end";
}

TEST_F(FishingReelTest, FingerCrankingClockwiseRaisesThePlate) {
  // The path runs from the top of the reel to its right side, which is clockwise, and stays inside
  // the collider's radius of 2.
  DragWorld({0, 1.5f, 0}, {1.5f, 0, 0}, 0.5f);
  EXPECT_LT(reel->Angle(), -5.f);
  EXPECT_GT(PlateY(), 0.f);
}

}  // namespace
