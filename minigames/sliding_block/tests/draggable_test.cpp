/*
 * Checks how far a block may slide, when that range is measured and which pointer controls it.
 * Walls of size 1 stand at x -3 and 4 with a floor at y -3, so their near faces are at -2.5, 3.5
 * and -2.5, and a 1x1 block's centre can go from -2 to 3. Some tests drag through the world's
 * pointer input; others call the handlers directly to keep the block held or to choose the pointer
 * id.
 */
#include "minigames/sliding_block/draggable.h"

#include <gtest/gtest.h>

#include "minigames/knobs_shared/tests/puzzle_world.h"

namespace {

class SlidingBlockTest : public puzzle_test::PuzzleTest {
 protected:
  SlidingBlockTest() {
    engine::GameObject* o = world.CreateObject("Block");
    o->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    // Awake takes the first child as the highlight, so this child has to exist before Open.
    world.CreateObject("Glow", o);
    o->SetActive(false);
    block = o->AddComponent<Draggable>();
    left = Wall("Left", {-3, 0, 0});
    right = Wall("Right", {4, 0, 0});
    Wall("Floor", {0, -3, 0});
  }
  engine::GameObject* Wall(const char* name, engine::Vector3 at) {
    engine::GameObject* w = world.CreateObject(name);
    w->transform().SetPosition(at);
    w->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    return w;
  }
  void Open() {
    block->gameObject().SetActive(true);
    world.Step();
  }
  // Press at the block's centre, drag by `by`, and leave it held.
  void PressAndDrag(engine::Vector3 by, int id = 0) {
    auto press = At({0, 0, 0}, id);
    block->OnPointerDown(press);
    auto drag = From({0, 0, 0}, by, id);
    block->OnDrag(drag);
  }
  engine::Vector3 Position() const { return block->transform().position(); }

  Draggable* block = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;
};

TEST_F(SlidingBlockTest, FingerDragStopsAgainstTheNearestObstacles) {
  Open();
  EXPECT_FALSE(block->highlight->activeSelf()) << "the first child is the hidden highlight";
  // The target 4.5 is cut to 3, where the block touches the right wall, and the 0.5 of sideways
  // travel is dropped.
  DragWorld({0, 0, 0}, {4.5f, 0.5f, 0}, 0.3f);
  EXPECT_EQ(Position(), (engine::Vector3{3, 0, 0}));
  DragWorld({3, 0, 0}, {-4.5f, 0, 0}, 0.3f);
  EXPECT_EQ(Position(), (engine::Vector3{-2, 0, 0}));
  EXPECT_FALSE(block->pointerId.has_value());
}

TEST_F(SlidingBlockTest, ExtentFollowsTheAxisAndTheTurnOfTheBlock) {
  const struct {
    Draggable::MoveDimension axis;
    float turn;
    engine::Vector2 size;
    // The near face is at -2.5 for the left wall and for the floor, so a side of 1 on the axis
    // gives -2 and a side of 3 gives -1. Quarter turns swap the sides; a half turn does not.
    float min;
  } cases[] = {{Draggable::MoveDimension::Horisontal, 0, {1, 3}, -2.f},
               {Draggable::MoveDimension::Horisontal, 90, {1, 3}, -1.f},
               {Draggable::MoveDimension::Horisontal, 180, {1, 3}, -2.f},
               {Draggable::MoveDimension::Vetical, 0, {3, 1}, -2.f},
               {Draggable::MoveDimension::Vetical, 270, {3, 1}, -1.f}};
  Open();
  for (const auto& c : cases) {
    block->moveDimention = c.axis;
    block->transform().SetRotation(engine::Quaternion::Euler(0, 0, c.turn));
    block->boxCollider->size = c.size;
    block->CalcMoveRange();
    EXPECT_NEAR(block->moveRange.valueMin, c.min, 1e-4f) << "turned " << c.turn << " size " << c.size.x << "x" << c.size.y;
  }
}

TEST_F(SlidingBlockTest, WithoutAnObstacleASideIsUnbounded) {
  // Removed at once, so the ray cast at the press no longer meets it.
  engine::DestroyImmediate(right);
  Open();
  PressAndDrag({50, 3, 0});
  EXPECT_EQ(Position(), (engine::Vector3{50, 0, 0}));
}

TEST_F(SlidingBlockTest, TheRangeIsTakenAtThePress) {
  Open();
  PressAndDrag({1, 0, 0});
  // The wall moves while the block is held, so the drag to 6 still stops at the old limit of 3.
  right->transform().SetPosition({9, 0, 0});
  auto drag = From({0, 0, 0}, {6, 0, 0});
  block->OnDrag(drag);
  EXPECT_EQ(Position(), (engine::Vector3{3, 0, 0}));
  auto up = At({6, 0, 0});
  // Without this release the next press would be ignored and the range left as it was.
  block->OnPointerUp(up);
  auto press = At({3, 0, 0});
  block->OnPointerDown(press);
  // The wall at 9 has its face at 8.5; less half the block that is 8.
  EXPECT_FLOAT_EQ(block->moveRange.valueMax, 8.f);
}

TEST_F(SlidingBlockTest, OnlyCollidersAtTheBlocksDepthStopIt) {
  // A depth offset of 0.2 is outside the 0.1 window and leaves the right side open, while -0.05 is
  // inside and still stops the block.
  right->transform().SetPosition({4, 0, 0.2f});
  left->transform().SetPosition({-3, 0, -0.05f});
  Open();
  block->CalcMoveRange();
  EXPECT_FLOAT_EQ(block->moveRange.valueMin, -2.f);
  EXPECT_FLOAT_EQ(block->moveRange.valueMax, 2147483648.f);
}

TEST_F(SlidingBlockTest, ASecondFingerNeitherMovesNorReleasesTheBlock) {
  Open();
  PressAndDrag({1, 0, 0}, 0);
  auto other = From({0, 0, 0}, {-1, 0, 0}, 1);
  // Pointer 0 holds the block, so all three calls with pointer 1 return early; the highlight still
  // showing proves that the foreign release was ignored.
  block->OnPointerDown(other);
  block->OnDrag(other);
  block->OnPointerUp(other);
  EXPECT_EQ(Position(), (engine::Vector3{1, 0, 0}));
  EXPECT_TRUE(block->highlight->activeSelf());
  auto up = At({1, 0, 0}, 0);
  block->OnPointerUp(up);
  EXPECT_FALSE(block->highlight->activeSelf());
}

}  // namespace
