// The sample quest's dial-family templates load without errors and play as placed in a scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/asset.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"
#include "minigames/sliding_block/draggable.h"

namespace {

using ::testing::IsEmpty;

// Takes the content folder from QUEST_SOURCE_DIR, or from the working directory when the variable
// is unset, so the tests can run from either place.
engine::testing::TestWorldOptions WithContent() {
  engine::testing::TestWorldOptions options = puzzle_test::PuzzleOptions();
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  options.contentRoot = std::filesystem::path(source ? source : ".") / "content";
  return options;
}

class DialFamiliesTemplatesTest : public puzzle_test::PuzzleTest {
 protected:
  DialFamiliesTemplatesTest() : PuzzleTest(WithContent()) {}
  engine::GameObject* Place(const char* path) {
    // A missing template is recorded as a failure and gives null, so the calling test has to stop
    // before using the object.
    auto t = engine::Resources::Load<engine::Template>(path);
    EXPECT_NE(t, nullptr) << path;
    if (!t) return nullptr;
    engine::GameObject* o = engine::Instantiate(*t);
    // One step lets the new objects start before a test drags them.
    world.Step();
    return o;
  }
};

TEST_F(DialFamiliesTemplatesTest, DialLockOpensItsLampWhenTurnedAQuarterCounterClockwise) {
  engine::GameObject* lock = Place("Sample/Minigames/DialLock/DialLock");
  ASSERT_NE(lock, nullptr);
  EXPECT_THAT(world.log().Errors(), IsEmpty());
  // From the right of the dial to its top is a turn from 0 to 90 degrees, counter-clockwise.
  DragWorld({1.2f, 0, 0}, {0, 1.2f, 0}, 1.f);
  EXPECT_TRUE(engine::Find(lock->name() + "/Lamp"));
}

TEST_F(DialFamiliesTemplatesTest, SliderLockOpensTwoSecondsAfterItsHandleReachesTheMark) {
  engine::GameObject* lock = Place("Sample/Minigames/SliderLocks/SliderLock");
  ASSERT_NE(lock, nullptr);
  EXPECT_THAT(world.log().Errors(), IsEmpty());
  DragWorld({0, -1.5f, 0}, {0, 1, 0}, 0.5f);
  EXPECT_TRUE(engine::Find(lock->name() + "/Done"));
  // Two seconds are 120 frames at 60 a second; five more leave room for the delayed win to take
  // effect.
  world.StepFrames(125);
  EXPECT_TRUE(engine::Find(lock->name() + "/Open"));
}

TEST_F(DialFamiliesTemplatesTest, SlidingBlockStopsAgainstItsWalls) {
  engine::GameObject* board = Place("Sample/Minigames/SlidingBlock/SlidingBlock");
  ASSERT_NE(board, nullptr);
  EXPECT_THAT(world.log().Errors(), IsEmpty());
  // The pointer travels to 4, well past the wall, so ending at exactly 1 shows that the range and
  // not the pointer set the position.
  DragWorld({0, 0, 0}, {4, 0, 0}, 0.5f);
  engine::GameObject* block = engine::Find(board->name() + "/Block");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->transform().position(), (engine::Vector3{1, 0, 0}));
  // The completed drag includes the release, which hides the highlight again.
  EXPECT_FALSE(block->GetComponent<Draggable>()->highlight->activeSelf());
}

}  // namespace
