/*
 * Plays the puzzle with one disk that carries two holes, an ordinary one and the last one, and a
 * ball that moves down through both. Some tests let the physics bring the ball to a hole; others
 * call the hole's trigger handler directly to reach a state at once. Wins are counted by a
 * listener on onWin, so a repeated event would show. Waiting times are given in frames of 1/60 s.
 */
#include "minigames/rotating_disks/circle_mini_game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics2d/rigidbody2d.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"
#include "minigames/rotating_disks/circle_controller.h"

namespace {

class RotatingDiskGameTest : public puzzle_test::PuzzleTest {
 protected:
  // Gravity is off and the ball starts at y = 3 with 5 units a second downwards, so it meets the
  // hole at 1 before the one at -1.
  RotatingDiskGameTest() {
    blocker = world.CreateObject("Blocker");
    blocker->SetActive(false);
    door = world.CreateObject("Door");
    engine::GameObject* ball = world.CreateObject("bounce");
    ball->transform().SetPosition({0, 3, 0});
    ball->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0.f;
    body->velocity = {0, -5};
    engine::GameObject* diskObject = world.CreateObject("Disk");
    disk = diskObject->AddComponent<CircleController>();
    hole = Hole("Hole", {0, 1, 0}, diskObject);
    last = Hole("bouncePosLast", {0, -1, 0}, diskObject);
    end = &world.CreateObject("End")->transform();
    end->SetPosition({0, -3, 0});

    manager = world.CreateWith<CircleMiniGameManager>("Game");
    // Filled before the world steps, because Start goes through this list once to equip the holes.
    manager->holeForBounce = {hole, last};
    manager->blocker = blocker;
    manager->Circles = {disk};
    manager->bounce = &ball->transform();
    manager->endPosBounce = end;
    manager->doorCircle = door;
    disk->manager = manager;
    manager->onWin.AddListener([this] { ++won; });
    world.Step();
  }
  // The box is a trigger, so the hole reports the ball's entry without stopping it.
  engine::Transform* Hole(const char* name, engine::Vector3 at, engine::GameObject* parent) {
    engine::GameObject* h = world.CreateObject(name, parent);
    h->transform().SetPosition(at);
    auto* box = h->AddComponent<engine::BoxCollider2D>();
    box->size = {0.5f, 0.5f};
    box->isTrigger = true;
    return &h->transform();
  }
  engine::Collider2D& Ball() { return *manager->bounce->GetComponent<engine::BoxCollider2D>(); }

  engine::GameObject* blocker = nullptr;
  engine::GameObject* door = nullptr;
  CircleController* disk = nullptr;
  engine::Transform* hole = nullptr;
  engine::Transform* last = nullptr;
  engine::Transform* end = nullptr;
  CircleMiniGameManager* manager = nullptr;
  int won = 0;
};

TEST_F(RotatingDiskGameTest, AHoleCatchesTheFallingBallOnceAndCarriesItWithItsDisk) {
  // Stops at the catch, while Move is still running, so that the disabled collider and the visible
  // blocker can be observed. The boxes meet at a centre distance of 0.25 + 0.2 = 0.45, which Move
  // covers in a few frames at 15 units a second.
  for (int i = 0; i < 60 && manager->bounce->parent() != hole; ++i) world.Step();
  ASSERT_EQ(manager->bounce->parent(), hole);
  EXPECT_TRUE(world.log().Contains("trigger with bounce (BoxCollider2D)"));
  EXPECT_TRUE(world.log().Contains("Move"));
  EXPECT_FALSE(hole->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FALSE(Ball().enabled());
  EXPECT_TRUE(blocker->activeSelf());
  for (int i = 0; i < 30 && !Ball().enabled(); ++i) world.Step();
  EXPECT_TRUE(Ball().enabled()) << "released once in the hole";
  EXPECT_FALSE(blocker->activeSelf());
  EXPECT_FALSE(manager->bounceOnEnd);

  for (int i = 0; i < 120 && !manager->bounceOnEnd; ++i) world.Step();
  EXPECT_TRUE(manager->bounceOnEnd) << "the ball fell on into the last hole";
  EXPECT_EQ(manager->bounce->parent(), last);
  EXPECT_FALSE(last->GetComponent<engine::BoxCollider2D>()->enabled());
}

// The hole runs the Move coroutine, so it outlives the manager; its reference to the manager has
// to end the loop before any member is used.
TEST_F(RotatingDiskGameTest, AMoveRunByAHoleEndsQuietlyWhenTheGameGoesFirst) {
  hole->GetComponent<CircleMiniGameManager::HoleForBounce>()->OnTriggerEnter2D(Ball());
  engine::DestroyImmediate(&manager->gameObject());
  world.StepFrames(30);
  EXPECT_THAT(world.log().Errors(), ::testing::IsEmpty());
}

TEST_F(RotatingDiskGameTest, OnlyTheBallIsCaught) {
  engine::GameObject* other = world.CreateObject("pebble");
  auto* pebble = other->AddComponent<engine::BoxCollider2D>();
  hole->GetComponent<CircleMiniGameManager::HoleForBounce>()->OnTriggerEnter2D(*pebble);
  // The handler logs before it checks the name, so the entry appears for objects it then ignores.
  EXPECT_TRUE(world.log().Contains("trigger with pebble (BoxCollider2D)"));
  EXPECT_TRUE(hole->GetComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(RotatingDiskGameTest, WinNeedsTheLastHoleAndThenATurnIntoEveryZone) {
  // The disk is solved here, but CheckOnWin stops at once because the ball is not in the last
  // hole.
  disk->SetAngle(0);
  EXPECT_FALSE(manager->win);
  last->GetComponent<CircleMiniGameManager::HoleForBounce>()->OnTriggerEnter2D(Ball());
  EXPECT_TRUE(manager->bounceOnEnd);
  EXPECT_FALSE(manager->win) << "the disks were solved before the ball arrived";
  world.StepFrames(30);
  // Catching the ball runs no win check, so the disk has to turn again: 40 is outside the zone and
  // 0 is back in it.
  disk->SetAngle(40);
  EXPECT_FALSE(manager->win);
  disk->SetAngle(0);
  EXPECT_TRUE(manager->win);
  EXPECT_TRUE(blocker->activeSelf());
  EXPECT_FALSE(door->activeSelf());
  world.StepFrames(60);
  EXPECT_EQ(won, 0);
  // 60 + 31 = 91 frames, just past the 90 that make up the 1.5 s delay.
  world.StepFrames(31);
  EXPECT_EQ(won, 1);
  EXPECT_TRUE(blocker->activeSelf()) << "the shield stays after the win";
  // Solving the disk again reaches CheckOnWin, where the win flag stops it; 120 frames would be
  // enough for a second timer to fire.
  disk->SetAngle(10);
  disk->SetAngle(0);
  world.StepFrames(120);
  EXPECT_EQ(won, 1);
}

// With an empty list, 0 solved disks equal a size of 0, so even 123, outside every zone, wins. A
// SetAngle call is still needed, as it is what runs the check.
TEST_F(RotatingDiskGameTest, WithoutDisksTheFirstTurnAfterTheLastHoleWins) {
  manager->Circles.clear();
  last->GetComponent<CircleMiniGameManager::HoleForBounce>()->OnTriggerEnter2D(Ball());
  EXPECT_FALSE(manager->win);
  disk->SetAngle(123);
  EXPECT_TRUE(manager->win);
}

}  // namespace
