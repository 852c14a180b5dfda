// The board puzzles' sample templates, placed in a room as a scene places them and played with
// the scripted finger, as the sample quest's scripts play them.
#include <string>

#include "engine/core/prefs.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

class SampleTemplates : public ::testing::Test {
 protected:
  // The room with the template at its centre; true once the scene loaded without errors.
  bool Place(const std::string& path) {
    auto built = sample.LoadSceneJson(
        Room(R"({"id": 9100, "name": "Room", "children": [{"id": 9101, "template": ")" + path + R"("}]})"), "Sample");
    EXPECT_THAT(built.errors, ::testing::IsEmpty());
    sample.StepFrames(30);  // presses count from 0.25 s of game time on
    return built.errors.empty();
  }
  engine::InputSimulator& finger() { return room.finger(); }
  void Play(float seconds) { room.Settle(static_cast<int>(seconds * 60.f)); }
  bool Shown(const std::string& path) { return engine::Find("Room/" + path) != nullptr; }

  engine::testing::TestWorld sample{Options(true)};
  engine::testing::PointerRoom room{sample};
};

using SlidingTilesSample = SampleTemplates;
using SlidingBlocksSample = SampleTemplates;
using RotatingSlotsSample = SampleTemplates;
using DragSwapSample = SampleTemplates;
using SwipeAwaySample = SampleTemplates;

TEST_F(SlidingTilesSample, OneTapOnTheShuffledTileSolvesTheLinkedBoard) {
  ASSERT_TRUE(Place("Sample/Minigames/SlidingTiles/LinkedTiles"));
  EXPECT_FALSE(Shown("LinkedTiles/Solved"));
  finger().Tap(Screen(0.55f, -0.55f));
  Play(1.5f);
  EXPECT_TRUE(Shown("LinkedTiles/Solved"));
}

TEST_F(SlidingBlocksSample, ASwipeRightSlidesTheBlockOntoItsTarget) {
  ASSERT_TRUE(Place("Sample/Minigames/SlidingBlocks/SlotBlock"));
  finger().Drag(Screen(-0.6f, 0.f), Screen(0.8f, 0.f), 0.3f);
  Play(2.f);
  EXPECT_TRUE(Shown("SlotBlock/Solved"));
}

TEST_F(RotatingSlotsSample, OneTapTurnsThePiecesIntoPlace) {
  ASSERT_TRUE(Place("Sample/Minigames/RotatingSlots/PictureCircle"));
  finger().Tap(Screen(0.f, 0.f));
  Play(0.2f);
  EXPECT_TRUE(Shown("PictureCircle/Solved"));
}

TEST_F(DragSwapSample, DraggingOnePhotoOntoTheOtherRestoresTheRow) {
  ASSERT_TRUE(Place("Sample/Minigames/DragSwap/PhotoRow"));
  finger().Drag(Screen(-0.8f, 0.f), Screen(0.8f, 0.f), 0.4f);
  Play(0.2f);
  EXPECT_TRUE(Shown("PhotoRow/Solved"));
}

TEST_F(SwipeAwaySample, SwipingBothLeavesAwayClearsThePileForGood) {
  ASSERT_TRUE(Place("Sample/Minigames/SwipeAway/LeafPile"));
  finger().Drag(Screen(-0.6f, 0.f), Screen(-0.6f, 1.5f), 0.2f);
  finger().Drag(Screen(0.6f, 0.f), Screen(1.6f, 0.f), 0.2f);
  Play(1.f);
  EXPECT_TRUE(Shown("LeafPile/Solved"));
  EXPECT_EQ(engine::Prefs::GetInt("Sample-SampleLeaves_Leaf1", -1), 0);
}

}  // namespace
}  // namespace boards_test
