/*
 * Plays the slot board on a row of three slots between two walls, covering each way a move can
 * end: a taken slot, a wall, an empty slot, and a slide over open ground. Each test starts from a
 * freshly loaded board and drives the blocks through their public moves, then steps the world and
 * reads positions, colliders, the shield and the recorded OnWin calls.
 */
#include "minigames/sliding_blocks/box_move.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Slots P0, P1, P2 one unit apart, a wall right of them and one far to the left; the blue block A
// starts in P0, the yellow Y in P1; blue wins on P1, yellow on P2.
constexpr const char* kSlots = R"(
  {"id": 1, "name": "Board", "components": [{"type": "SwipeBlocksManager", "id": 2, "fields": {
     "blueBlocksWinPos": [11], "yellowBlocksWinPos": [12], "blueBlocks": [21], "yellowBlocks": [22],
     "AllBlocks": [21, 22], "blockerObj": 3, "OnWin": [{"target": 9004, "call": "Hit", "arg": "win"}]}}],
   "children": [
     {"id": 3, "name": "Blocker", "active": false, "components": [{"type": "BoxCollider2D", "fields": {"size": [8, 8]}}]},
     {"id": 10, "name": "Pos", "components": [{"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}}]},
     {"id": 11, "name": "Pos", "transform": {"position": [1, 0, 0]}, "components": [{"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}}]},
     {"id": 12, "name": "Pos", "transform": {"position": [2, 0, 0]}, "components": [{"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}}]},
     {"id": 13, "name": "Wall", "transform": {"position": [3, 0, 0]}, "components": [{"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}}]},
     {"id": 14, "name": "Wall", "transform": {"position": [-4, 0, 0]}, "components": [{"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}}]},
     {"id": 20, "name": "A", "components": [{"type": "BoxMove", "id": 21, "fields": {"manager": 2, "speed": 4, "centerPos": 20, "myParrent": 10}},
                                            {"type": "BoxCollider2D", "fields": {"size": [0.8, 0.8]}}]},
     {"id": 30, "name": "Y", "transform": {"position": [1, 0, 0]},
      "components": [{"type": "BoxMove", "id": 22, "fields": {"manager": 2, "speed": 4, "centerPos": 30, "myParrent": 11}},
                     {"type": "BoxCollider2D", "fields": {"size": [0.8, 0.8]}}]}]})";

// Keeps pointers to the two blocks and reads the shield in its two halves, the blocker object and
// the block colliders, since the manager switches both.
class SlidingBlocksSlots : public BoardsTest {
 protected:
  void SetUp() override {
    Load(kSlots);
    // One step lets Start run, so the blocks are already children of their slots when a test makes
    // its first move.
    world.Step();
    for (BoxMove* b : engine::FindObjectsOfType<BoxMove>()) (b->gameObject().name() == "A" ? a : y) = b;
  }
  // Relies on Find passing over inactive objects: the blocker is in the scene throughout and only
  // its active state changes.
  bool Shielded() { return engine::Find("Board/Blocker") != nullptr; }
  bool CollidersOn() {
    return a->GetComponent<engine::BoxCollider2D>()->enabled() && y->GetComponent<engine::BoxCollider2D>()->enabled();
  }
  float X(BoxMove* b) { return b->transform().position().x; }

  BoxMove* a = nullptr;
  BoxMove* y = nullptr;
};

// RayTest judges a slot free by its child count, so without this parenting P1 would look empty to
// A.
TEST_F(SlidingBlocksSlots, EachBlockStartsAsAChildOfItsSlot) {
  EXPECT_EQ(a->transform().parent(), &a->myParrent->transform());
  EXPECT_EQ(y->transform().parent(), &y->myParrent->transform());
}

TEST_F(SlidingBlocksSlots, AnOccupiedSlotOrAWallInReachStopsTheBlockAndRestoresTheBoard) {
  // A's ray runs from 0 to 1.5 and meets P1, whose near edge is at 0.55; P1 holds Y, so the move
  // ends before the first step.
  a->MoveToRight();
  EXPECT_TRUE(CollidersOn()) << "the first ray test decides and restores the board at once";
  world.StepFrames(10);
  EXPECT_FLOAT_EQ(X(a), 0.f);
  EXPECT_TRUE(CollidersOn());
  EXPECT_FALSE(Shielded());
  // From 1 the ray skips Y's own slot P1 and finds P2 empty, so Y glides there.
  y->MoveToRight();
  world.StepFrames(40);
  EXPECT_FLOAT_EQ(X(y), 2.f) << "glided into the empty slot";
  EXPECT_EQ(y->transform().parent(), &y->myParrent->transform());
  EXPECT_EQ(y->myParrent->transform().position().x, 2.f);
  EXPECT_TRUE(CollidersOn());
  // At 2 the ray reaches 3.5, past the near face of the wall at 2.55.
  y->MoveToRight();
  world.StepFrames(10);
  EXPECT_FLOAT_EQ(X(y), 2.f) << "the wall is in reach";
  EXPECT_THAT(Hits(), IsEmpty());
}

TEST_F(SlidingBlocksSlots, TheWinningGlideKeepsTheShieldAndWinsOneSecondLater) {
  // Y has to go first: it stands on the blue target P1, which A can enter only once it is empty.
  y->MoveToRight();
  world.StepFrames(40);
  a->MoveToRight();
  world.StepFrames(40);
  EXPECT_FLOAT_EQ(X(a), 1.f);
  EXPECT_TRUE(Shielded());
  EXPECT_FALSE(CollidersOn());
  // A has arrived within these steps, but the one-second wait before OnWin is still running.
  EXPECT_THAT(Hits(), IsEmpty());
  world.StepFrames(40);
  EXPECT_THAT(Hits(), ElementsAre("win"));
  EXPECT_TRUE(Shielded());
}

// To the left of P0 there is no slot, so the block takes free steps and the shield must stay up
// until the far wall comes into reach.
TEST_F(SlidingBlocksSlots, WithNothingInReachTheBlockSlidesUntilARayTestDecides) {
  a->MoveToLeft();
  world.StepFrames(10);
  EXPECT_LT(X(a), -0.5f);
  EXPECT_TRUE(Shielded());
  world.StepFrames(60);
  const float stopped = X(a);
  // The wall's near face is at -3.55 and the ray is 1.5 long, which gives -2.05. The tolerance is
  // for frame steps, as the step after the deciding ray is still taken.
  EXPECT_NEAR(stopped, -4.f + 0.45f + 1.5f, 0.1f) << "stopped with the far wall in reach";
  world.StepFrames(10);
  EXPECT_FLOAT_EQ(X(a), stopped);
  EXPECT_TRUE(CollidersOn());
  EXPECT_FALSE(Shielded());
}

}  // namespace
}  // namespace boards_test
