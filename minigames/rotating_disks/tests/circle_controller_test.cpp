/*
 * Checks the disk's turning, its target zones and its carrying of segments in a small simulated
 * world. The fixture builds an inactive disk with an anchor on either side, each test sets the
 * fields it needs, and Open then activates the disk and runs one frame. Segments are recognised by
 * object name and collider, so Segment creates both. The expected angles rest on frames of 1/60 s,
 * in which the default limit of 90 degrees a second allows 1.5 degrees.
 */
#include "minigames/rotating_disks/circle_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"
#include "minigames/rotating_disks/circle_mini_game_manager.h"

namespace {

class RotatingDiskTest : public puzzle_test::PuzzleTest {
 protected:
  RotatingDiskTest() {
    engine::GameObject* o = world.CreateObject("Disk");
    o->AddComponent<engine::CircleCollider2D>()->radius = 2.f;
    // Kept inactive until Open, so that a test can still set fields such as line before Start
    // reads them.
    o->SetActive(false);
    disk = o->AddComponent<CircleController>();
    disk->rightPos = &world.CreateObject("Right", o)->transform();
    disk->rightPos->SetLocalPosition({1, 0, 0});
    disk->leftPos = &world.CreateObject("Left", o)->transform();
    disk->leftPos->SetLocalPosition({-1, 0, 0});
    disk->Circle2 = &world.CreateObject("Circle2")->transform();
    disk->Circle3 = &world.CreateObject("Circle3")->transform();
    disk->endPos = &world.CreateObject("End")->transform();
    disk->endPos->SetPosition({5, 5, 0});
    world.Step();
  }
  // A segment with a small box collider at a world point.
  engine::Transform* Segment(const char* name, engine::Vector3 at, engine::GameObject* parent = nullptr) {
    engine::GameObject* s = world.CreateObject(name, parent);
    s->transform().SetPosition(at);
    s->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
    return &s->transform();
  }
  void Open() {
    disk->gameObject().SetActive(true);
    world.Step();
  }
  float Angle() const { return disk->Angle(); }

  CircleController* disk = nullptr;
};

TEST_F(RotatingDiskTest, ADragStepTurnsAtMostTheSpeedLimitAndTheRestIsLost) {
  Open();
  auto press = At({1, 0, 0});
  disk->OnPointerDown(press);
  const float r = 30.f * engine::Mathf::Deg2Rad;
  auto drag = At({std::cos(r), std::sin(r), 0});
  disk->OnDrag(drag);
  EXPECT_NEAR(Angle(), 1.5f, 1e-3f);
  // The pointer has not moved since the last drag, so the step is zero; the 28.5 degrees cut off
  // before are not made up.
  disk->OnDrag(drag);
  EXPECT_NEAR(Angle(), 1.5f, 1e-3f) << "measured from the last pointer direction";
}

// A gap of 10 reaches 5 degrees to each side of a target, edges included: 355 is 5 below 0, and
// 175 to 185 surrounds 180.
TEST_F(RotatingDiskTest, EveryTargetAngleHasItsZone) {
  disk->unlockAngles = {0.f, 180.f};
  disk->unlockAngleGap = 10.f;
  const struct {
    float angle;
    bool valid;
  } cases[] = {{355, true}, {5, true}, {6, false}, {175, true}, {185, true}, {186, false}, {90, false}};
  for (const auto& c : cases) EXPECT_EQ(disk->IsValidAngle(c.angle), c.valid) << c.angle;
}

TEST_F(RotatingDiskTest, SolvedOnlyOnceTurnedIntoAZoneAndUnlockSnapsALockedDisk) {
  disk->unlockAngleGap = 10.f;
  // 2 degrees lies inside the zone around 0, but unLocked is written only by SetAngle, which has
  // not run yet.
  disk->transform().SetLocalEulerAngles({0, 0, 2});
  Open();
  EXPECT_FALSE(disk->unLocked) << "starting in a zone does not count";
  disk->Unlock();
  EXPECT_FALSE(disk->unLocked) << "the disk started unlocked, so Unlock does nothing";

  disk->gameObject().SetActive(false);
  disk->Initialize(true);
  // 40 degrees is far outside the zone, and Unlock still gets to 0 in one call, as it goes past
  // the speed limit.
  disk->transform().SetLocalEulerAngles({0, 0, 40});
  disk->Initialize(true);
  disk->Unlock();
  EXPECT_NEAR(Angle(), 0.f, 1e-3f);
  EXPECT_TRUE(disk->unLocked);
}

// This line has no collider, so the probe misses it and the first step releases it before the disk
// turns. Its 15 degrees come back from the rotation Start saved. Each request of 10 is cut to 1.5,
// and 20 of them make 30.
TEST_F(RotatingDiskTest, CounterClockwiseWithoutASegmentAtTheRightAnchorLeavesTheLineBehind) {
  engine::Transform* line = &world.CreateObject("line", &disk->gameObject())->transform();
  line->SetPosition({0, 1, 0});
  line->SetRotation(engine::Quaternion::Euler(0, 0, 15));
  disk->line = line;
  Open();
  for (int i = 0; i < 20; ++i) {
    disk->AddAngle(10.f);
    world.Step();
  }
  EXPECT_NEAR(Angle(), 30.f, 1e-2f);
  EXPECT_EQ(line->parent(), nullptr);
  EXPECT_EQ(line->position(), (engine::Vector3{0, 1, 0}));
  EXPECT_NEAR(line->eulerAngles().z, 15.f, 1e-3f);
}

TEST_F(RotatingDiskTest, ClockwiseCarriesTheLineAtTheLeftAnchorAndNotTheNextDiskWithoutLine2) {
  engine::Transform* line = Segment("line", {-1, 0, 0});
  disk->line = line;
  Open();
  disk->AddAngle(-90.f);
  EXPECT_EQ(line->parent(), &disk->transform());
  EXPECT_EQ(disk->Circle2->parent(), nullptr);
  world.Step();
  // With the call above this makes 60 steps of 1.5 degrees, a quarter turn clockwise, which takes
  // the left anchor from (-1, 0) to (0, 1).
  for (int i = 0; i < 59; ++i) {
    disk->AddAngle(-90.f);
    world.Step();
  }
  EXPECT_NEAR(Angle(), -90.f, 1e-2f);
  EXPECT_NEAR(line->position().x, 0.f, 1e-3f);
  EXPECT_NEAR(line->position().y, 1.f, 1e-3f) << "the line turned with the disk";
}

TEST_F(RotatingDiskTest, AFullChainAtTheLeftAnchorFinishesAndItsSegmentsFlyToTheEnd) {
  engine::Transform* line = Segment("line", {-1, 0, 0});
  engine::Transform* line2 = Segment("line2", {-1, 0, 0});
  engine::Transform* line3 = Segment("line3", {-1, 0, 0});
  Segment("endPos", {-1, 0, 0});
  disk->line = line;
  disk->line2 = line2;
  auto* circle2Collider = disk->Circle2->gameObject().AddComponent<engine::CircleCollider2D>();
  circle2Collider->SetEnabled(false);
  Open();
  disk->AddAngle(-1.f);
  EXPECT_TRUE(disk->endLineRotate);
  // line3 is hidden as soon as the chain completes, while line and line2 stay active until they
  // arrive.
  EXPECT_FALSE(line3->gameObject().activeSelf());
  EXPECT_TRUE(circle2Collider->enabled());
  EXPECT_EQ(disk->Circle2->parent(), nullptr);
  EXPECT_EQ(disk->Circle3->parent(), nullptr);
  world.StepFrames(40);
  EXPECT_FALSE(line->gameObject().activeSelf()) << "17 units a second covers the 7.8 units in time";
  EXPECT_FALSE(line2->gameObject().activeSelf());
  EXPECT_EQ(line->position(), disk->endPos->position());

  // The disk has turned by only 1 degree, so the left anchor still lies inside this segment's box;
  // endLineRotate alone keeps it from being picked up.
  engine::Transform* late = Segment("line", {-1, 0, 0});
  disk->AddAngle(-1.f);
  EXPECT_EQ(late->parent(), nullptr) << "a finished chain carries nothing";
}

TEST_F(RotatingDiskTest, TiltIncrementsAddUpWithinTheSpeedLimit) {
  disk->trackAcceleration = true;
  ASSERT_TRUE(finger().Tilt({0, 0, 0}));
  world.Step();
  Open();
  ASSERT_TRUE(finger().Tilt({-0.5f, 0, 0}));
  world.StepFrames(600);
  const float before = Angle();
  world.StepFrames(60);
  // 10 degrees in 60 frames is about 0.17 a frame, well under the 1.5 limit. DeltaAngle keeps the
  // result right if the angle wraps at 180 between the two readings.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(before, Angle()), 10.f, 0.05f);
}

}  // namespace
