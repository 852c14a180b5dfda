/*
 * Exercises the linked sliding board on a small ring built as scene JSON. The shuffle length
 * decides how far from solved each test starts: after one shuffle move, a single tap on T1 solves
 * the board. Tests call the manager directly or tap through the input system, step frames to let
 * slides and delays pass, and read positions, logged sums and win hits. ExpectConsistent checks
 * after moves that the neighbour lists still agree with the positions.
 */
#include "minigames/sliding_tiles/item_swipe.h"

#include <string>

#include "engine/core/transform.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 2 × 2 ring under "Board": T0 (0, 0), T1 (1, 0), T2 (0, -1) and the blank B (1, -1), each with
// its own place P<i>; the manager (component 50) has a collider of its own beside the tiles and a Blocker.
std::string Ring(int iterations, const std::string& extra = "") {
  // Ids are spread so that references cannot clash: ItemSwipe components are 10 to 13, places 20
  // to 23 and tile objects 30 to 33. The links name component ids, so "[11, 12]" for T0 means T1
  // and T2. The ring has no diagonal links.
  const char* names[] = {"T0", "T1", "T2", "B"};
  const char* links[] = {"[11, 12]", "[10, 13]", "[10, 13]", "[11, 12]"};
  const float pos[4][2] = {{0, 0}, {1, 0}, {0, -1}, {1, -1}};
  std::string children;
  for (int i = 0; i < 4; ++i) {
    const std::string p = "[" + std::to_string(pos[i][0]) + ", " + std::to_string(pos[i][1]) + ", 0]";
    children += R"({"id": )" + std::to_string(20 + i) + R"(, "name": "P)" + std::to_string(i) +
                R"(", "transform": {"position": )" + p + "}},";
    children += R"({"id": )" + std::to_string(30 + i) + R"(, "name": ")" + names[i] + R"(", "transform": {"position": )" + p +
                R"(}, "components": [{"type": "ItemSwipe", "id": )" + std::to_string(10 + i) +
                R"(, "fields": {"isBlank": )" + (i == 3 ? "true" : "false") + R"(, "connections": )" + links[i] +
                R"(, "myTruePos": [)" + std::to_string(20 + i) +
                R"(]}}, {"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}}]},)";
  }
  return R"({"id": 1, "name": "Board", "components": [{"type": "ItemSwipeManager", "id": 50, "fields": {"shuffleIterations": )" +
         std::to_string(iterations) + R"(, "solveDelay": 1, "items": [10, 11, 12, 13], "Blocker": 2, "OnWin": )" + Hit("win") +
         extra + R"(}}, {"type": "BoxCollider2D", "fields": {"offset": [0, 2], "size": [1, 1]}}], "children": [)" + children +
         R"({"id": 2, "name": "Blocker", "active": false}]})";
}

class SlidingTilesLinked : public BoardsTest {
 protected:
  ItemSwipeManager* Make(int iterations, const std::string& extra = "") {
    Load(Ring(iterations, extra));
    world.Step();
    return engine::Find("Board")->GetComponent<ItemSwipeManager>();
  }
  ItemSwipe* Tile(const std::string& name) { return engine::Find("Board/" + name)->GetComponent<ItemSwipe>(); }
  engine::Vector3 At(const std::string& name) { return Tile(name)->transform().localPosition(); }
  // Relies on Find passing over inactive objects: the Blocker is always in the scene, and only its
  // active flag changes.
  bool BlockerShown() { return engine::Find("Board/Blocker") != nullptr; }
  // Every tile's neighbours stand one unit away and list it back.
  void ExpectConsistent(ItemSwipeManager* manager) {
    for (const auto& tile : manager->items)
      for (const auto& n : tile->connections) {
        EXPECT_FLOAT_EQ((n->transform().localPosition() - tile->transform().localPosition()).magnitude(), 1.f)
            << tile->gameObject().name() << " - " << n->gameObject().name();
        bool back = false;
        for (const auto& m : n->connections) back = back || m.get() == tile.get();
        EXPECT_TRUE(back) << n->gameObject().name() << " does not list " << tile->gameObject().name();
      }
  }
};

TEST_F(SlidingTilesLinked, TheShuffleIsAFixedWalkThatNeverUndoesItsLastMove) {
  struct Case {
    int iterations;
    engine::Vector3 blank;
  };
  // The blank walks the ring: to T1's cell, then T0's, T2's, back home.
  const Case cases[] = {{0, {1, -1, 0}}, {1, {1, 0, 0}}, {2, {0, 0, 0}}, {3, {0, -1, 0}}, {4, {1, -1, 0}}, {20, {1, -1, 0}}};
  // With two ways out and no turning back, the blank keeps going round in one direction. Four
  // moves make a lap, so 20 moves are five laps and end on its own cell again.
  for (const Case& c : cases) {
    engine::testing::TestWorld fresh(Options());
    ASSERT_THAT(fresh.LoadSceneJson(Room(Ring(c.iterations))).errors, IsEmpty());
    // No frame has been stepped yet, so this also shows that the shuffle is done while the scene
    // loads.
    auto* manager = engine::Find("Board")->GetComponent<ItemSwipeManager>();
    EXPECT_EQ(engine::Find("Board/B")->transform().localPosition(), c.blank) << c.iterations << " moves";
    ExpectConsistent(manager);
  }
}

TEST_F(SlidingTilesLinked, ASolvedBoardIsNotShuffled) {
  // Three moves would have left the blank on (0, -1), so finding it at home proves that the
  // shuffle was skipped.
  Make(3, R"(, "Solved": true)");
  EXPECT_EQ(At("B"), engine::Vector3(1, -1, 0));
}

TEST_F(SlidingTilesLinked, ATileNextToTheBlankSlidesAndTheWinComesAfterTheDelay) {
  ItemSwipeManager* manager = Make(1);  // T0 (0, 0), B (1, 0), T2 (0, -1), T1 (1, -1)
  manager->OnItemClick(Tile("B"));
  manager->OnItemClick(Tile("T2"));
  EXPECT_FALSE(manager->isSliding()) << "the blank and a tile without a blank beside it do nothing";
  manager->OnItemClick(Tile("T1"));
  EXPECT_EQ(At("B"), engine::Vector3(1, -1, 0)) << "the blank jumps at once";
  world.Step();
  // T0 is beside the blank's cell in the ring but not beside (1, -1), and the slide of T1 is still
  // running, so this tap must change nothing.
  manager->OnItemClick(Tile("T0"));
  world.StepFrames(20);
  EXPECT_EQ(At("T1"), engine::Vector3(1, 0, 0));
  EXPECT_EQ(At("T0"), engine::Vector3(0, 0, 0)) << "the tap during the slide was ignored";
  EXPECT_TRUE(BlockerShown());
  EXPECT_THAT(Hits(), IsEmpty());
  world.StepFrames(60);
  EXPECT_THAT(Hits(), ElementsAre("win"));
  EXPECT_TRUE(manager->Solved);
  EXPECT_TRUE(BlockerShown()) << "stays after the win";
  // The sum is four with three numbered tiles because the blank stands on its own place too.
  EXPECT_THAT(world.log().Texts(), ::testing::Contains(" sum truePos = 4"));
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("T1 onTruePos"));
  ExpectConsistent(manager);
}

TEST_F(SlidingTilesLinked, AMoveThatLeavesTilesAwayFromTheirPlacesCountsThem) {
  ItemSwipeManager* manager = Make(2);  // B (0, 0), T0 (1, 0)
  // T2 slides up from (0, -1) to (0, 0) and the blank takes (0, -1). T0 is on (1, 0) and T1 on (1,
  // -1), so none of the four is at home and the sum is 0.
  manager->OnItemClick(Tile("T2"));
  world.StepFrames(30);
  EXPECT_THAT(world.log().Texts(), ::testing::Contains(" sum truePos = 0"));
  EXPECT_FALSE(BlockerShown());
  world.StepFrames(80);
  EXPECT_THAT(Hits(), IsEmpty());
}

TEST_F(SlidingTilesLinked, AFingerTapSlidesAndAPressOnTheBoardResetsToTheShuffle) {
  ItemSwipeManager* manager = Make(1);
  world.StepFrames(20);  // presses count from 0.25 s of game time on
  // T1 stands at (1, -1) under the board's origin; the screen centre is world (0, 0).
  finger().Tap(Screen(1.f, -1.f));
  Play(30);
  EXPECT_EQ(At("T1"), engine::Vector3(1, 0, 0));
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("OnPointerDown - T1 (ItemSwipe)"));
  world.StepFrames(60);
  EXPECT_THAT(Hits(), ElementsAre("win"));
  // The win delay is over by now. During it the same press would be ignored and the winning layout
  // kept.
  finger().Tap(Screen(0.f, 2.f));  // the board's own collider, beside the tiles
  Play(2);
  // (1, -1) is where the shuffle left T1, not its home: a reset goes back to the shuffled board.
  EXPECT_EQ(At("T1"), engine::Vector3(1, -1, 0));
  EXPECT_EQ(At("B"), engine::Vector3(1, 0, 0));
  EXPECT_FALSE(BlockerShown());
  EXPECT_TRUE(manager->Solved) << "a reset leaves the solved flag";
  ExpectConsistent(manager);
}

TEST_F(SlidingTilesLinked, AResetOrALeaveDuringTheWinDelayKeepsTheWin) {
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "board disabled" : "board reset");
    Hits().clear();
    ItemSwipeManager* manager = Make(1);
    // Taken before the board is switched off, because Find would no longer reach a tile below an
    // inactive board.
    ItemSwipe* t1 = Tile("T1");
    manager->OnItemClick(t1);
    world.StepFrames(20);
    ASSERT_THAT(Hits(), IsEmpty());
    if (leave)
      engine::Find("Board")->SetActive(false);
    else
      manager->ResetGame();
    world.StepFrames(70);
    // Exactly one hit in both cases. Leaving fires the win at once, and the frames stepped since
    // then show that the delayed one does not follow.
    EXPECT_THAT(Hits(), ElementsAre("win"));
    EXPECT_TRUE(manager->Solved);
    EXPECT_EQ(t1->transform().localPosition(), engine::Vector3(1, 0, 0)) << "the winning layout stays";
  }
}

TEST_F(SlidingTilesLinked, DisablingMidSlideUndoesTheMove) {
  ItemSwipeManager* manager = Make(1);
  // At 2 units per second the one-unit slide takes half a second, so T1 is still between cells
  // when the board is disabled.
  manager->itemsMoveSpeed = 2.f;
  manager->OnItemClick(Tile("T1"));
  world.StepFrames(10);
  manager->SetEnabled(false);
  EXPECT_EQ(At("T1"), engine::Vector3(1, -1, 0));
  EXPECT_EQ(At("B"), engine::Vector3(1, 0, 0));
  ExpectConsistent(manager);
  manager->SetEnabled(true);
  // The same tap has to work again, which it does only if the undone slide left both positions and
  // neighbour lists as they were.
  manager->OnItemClick(Tile("T1"));
  world.StepFrames(120);
  EXPECT_THAT(Hits(), ElementsAre("win"));
}

TEST_F(SlidingTilesLinked, ABlankWithOneNeighbourShufflesBackAndForth) {
  // The blank has A as its only neighbour, so each of the three moves swaps the same pair. An odd
  // number of swaps leaves the two exchanged, with the blank on (0, 0) and A on (1, 0).
  Load(R"({"id": 1, "name": "Line", "components": [{"type": "ItemSwipeManager", "fields": {"shuffleIterations": 3, "items": [10, 11]}}],
    "children": [{"id": 2, "name": "A", "components": [{"type": "ItemSwipe", "id": 10, "fields": {"connections": [11]}}]},
                 {"id": 3, "name": "B", "transform": {"position": [1, 0, 0]},
                  "components": [{"type": "ItemSwipe", "id": 11, "fields": {"isBlank": true, "connections": [10]}}]}]})");
  EXPECT_EQ(engine::Find("Line/B")->transform().localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(engine::Find("Line/A")->transform().localPosition(), engine::Vector3(1, 0, 0));
}

}  // namespace
}  // namespace boards_test
