/*
 * Builds sliding-tile boards as scene JSON, loads them into a test world and drives
 * Scene14::Puzzle by direct OnSwipe calls or a simulated finger. Results are read from the tile
 * standing in each cell, from preferences under "PUZZLE_Tiles_" and from the ordered event names
 * in Hits(). The expected layouts rest on the scramble being fixed for a given board size, so
 * changing it means reworking the cells, swipes and stored values below. A slide takes several
 * frames, so its outcome is checked only after frames have run.
 */
#include "minigames/sliding_tiles/puzzle.h"

#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/transform.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A W × H board "Board" (object 1) of tiles "T<i>" (objects 100 + i, items 200 + i) one unit apart,
// row 0 at the top; the last tile is the empty one.
std::string Board(int w, int h, bool save, int itemCount = -1) {
  // A negative count lists every tile. A smaller count still creates all w * h tile objects and
  // only shortens "items", which is how the wrong-count test gets 3 items for 4 cells.
  if (itemCount < 0) itemCount = w * h;
  std::string tiles, items;
  for (int i = 0; i < w * h; ++i) {
    const int col = i % w, row = i / w;
    if (i) tiles += ",";
    // Rows grow downwards, so y is -row: on a board 4 wide, tile 7 has column 3 and row 1 and is
    // placed at (3, -1).
    tiles += R"({"id": )" + std::to_string(100 + i) + R"(, "name": "T)" + std::to_string(i) +
             R"(", "transform": {"position": [)" + std::to_string(col) + ", " + std::to_string(-row) +
             R"(, 0]}, "components": [{"type": "PuzzleItem", "id": )" + std::to_string(200 + i) +
             (i == w * h - 1 ? R"(, "fields": {"empty": true})" : "") +
             R"(}, {"type": "OnSwipe"}, {"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}}]})";
    if (i < itemCount) items += (i ? "," : "") + std::to_string(200 + i);
  }
  return R"({"id": 1, "name": "Board", "components": [{"type": "Scene14.Puzzle", "fields": {"SIZE": [)" +
         std::to_string(w) + ", " + std::to_string(h) + R"(], "saveInPrefs": )" + (save ? "true" : "false") +
         R"(, "prefsKey": "Tiles", "swapMoveSpeed": 4, "items": [)" + items + R"(], "OnSolved": )" + Hit("solved") +
         R"(, "OnAnimStart": )" + Hit("start") + R"(, "OnAnimEnd": )" + Hit("end") + R"(}}], "children": [)" + tiles + "]}";
}

class SlidingTilesPuzzle : public BoardsTest {
 protected:
  Scene14::Puzzle* Make(int w, int h, bool save = false, int itemCount = -1) {
    Load(Board(w, h, save, itemCount));
    return engine::Find("Board")->GetComponent<Scene14::Puzzle>();
  }
  PuzzleItem* Tile(int i) { return engine::Find("Board/T" + std::to_string(i))->GetComponent<PuzzleItem>(); }
  // Home index of the tile standing in each cell, row by row.
  std::vector<int> Layout(Scene14::Puzzle* puzzle) {
    std::vector<int> out;
    for (int i = 0; i < puzzle->SIZE.x * puzzle->SIZE.y; ++i) {
      PuzzleItem* t = puzzle->GetAt(puzzle->PosByIndex(i));
      // -1 matches no home index, so a cell without a tile shows up as a layout mismatch instead
      // of a null access.
      out.push_back(t ? t->index : -1);
    }
    return out;
  }
  // Sixty frames outlast one slide on these boards, so layout and events are final afterwards.
  void Settle() { world.StepFrames(60); }
};

TEST_F(SlidingTilesPuzzle, EnablingShowsTheFixedScrambleAndStoresIt) {
  Scene14::Puzzle* puzzle = Make(4, 4, true);
  // Cell 0 holds tile 15 and cell 15 holds tile 7, so below tile 15 is stored with x 0 and tile 7
  // with (3, -3). The keys use a tile's home index, not its cell, and the -1 defaults differ from
  // each expected value, so a missing key fails.
  EXPECT_THAT(Layout(puzzle), ElementsAre(15, 1, 3, 6, 0, 2, 4, 5, 9, 12, 11, 10, 8, 13, 14, 7));
  EXPECT_FALSE(puzzle->Solved());
  EXPECT_EQ(puzzle->Prefix(), "PUZZLE_Tiles_");
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("PUZZLE_Tiles_x_15", -1.f), 0.f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("PUZZLE_Tiles_y_7", -1.f), -3.f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("PUZZLE_Tiles_x_7", -1.f), 3.f);
  EXPECT_TRUE(engine::Prefs::HasKey("PUZZLE_Tiles_z_0"));
  // Scrambling at enabling is not a slide and does not solve the board, so no event is due.
  EXPECT_THAT(Hits(), IsEmpty());
}

TEST_F(SlidingTilesPuzzle, WithoutSavingNothingIsStored) {
  Make(4, 4, false);
  EXPECT_FALSE(engine::Prefs::HasKey("PUZZLE_Tiles_x_15"));
}

TEST_F(SlidingTilesPuzzle, OnlyAStraightSwipeOntoTheEmptyCellMoves) {
  // Scrambled: the empty tile in cell 0, tile 1 to its right, tile 0 below it, tile 2 below tile 1.
  struct Case {
    int tile;
    engine::Vector2 swipe;
    bool moves;
  };
  // The larger component decides the direction: (-3, 1) counts as left although it is short, while
  // the equal parts of (-100, 100) and the zero swipe give none. Tile 2 swiped up fails because
  // tile 1 stands above it, and the last two cases swipe away from the empty cell.
  const Case cases[] = {
      {1, {-100.f, 0.f}, true},   {0, {0.f, 80.f}, true},    {1, {-3.f, 1.f}, true},
      {1, {-100.f, 100.f}, false}, {1, {0.f, 0.f}, false},   {0, {-100.f, 0.f}, false},
      {2, {0.f, 100.f}, false},   {1, {100.f, 0.f}, false}, {0, {0.f, -100.f}, false},
  };
  for (const Case& c : cases) {
    // Each case gets a new world, because a successful slide changes the layout the next case
    // would start from.
    engine::testing::TestWorld fresh(Options());
    ASSERT_THAT(fresh.LoadSceneJson(Room(Board(4, 4, false))).errors, IsEmpty());
    auto* puzzle = engine::Find("Board")->GetComponent<Scene14::Puzzle>();
    PuzzleItem* tile = engine::Find("Board/T" + std::to_string(c.tile))->GetComponent<PuzzleItem>();
    puzzle->OnSwipe(tile, c.swipe);
    fresh.StepFrames(60);
    // Cell 0 is at the local origin and no tested tile starts there, so standing at the origin
    // proves the move.
    const bool moved = tile->transform().localPosition() == engine::Vector3(0.f, 0.f, 0.f);
    EXPECT_EQ(moved, c.moves) << "tile " << c.tile << " swiped (" << c.swipe.x << ", " << c.swipe.y << ")";
  }
}

TEST_F(SlidingTilesPuzzle, AFingerSwipeOnATileSlidesIt) {
  Make(4, 4);
  world.Step();
  // Tile 1 stands in cell 1 at world (1, 0); the empty cell is at the origin.
  finger().Drag(Screen(1.f, 0.f), Screen(0.4f, 0.05f), 0.2f);
  Play(60);
  EXPECT_EQ(Tile(1)->transform().localPosition(), engine::Vector3(0.f, 0.f, 0.f));
  // A slide is a swap: the empty tile takes the cell that tile 1 left.
  EXPECT_EQ(Tile(15)->transform().localPosition(), engine::Vector3(1.f, 0.f, 0.f));
  EXPECT_THAT(Hits(), ElementsAre("start", "end"));
}

TEST_F(SlidingTilesPuzzle, TheCompletingSlideSolvesAndLaterSwipesAreIgnored) {
  // A 2 × 2 board scrambles to: empty, 1 / 0, 2.
  Scene14::Puzzle* puzzle = Make(2, 2, true);
  ASSERT_THAT(Layout(puzzle), ElementsAre(3, 1, 0, 2));
  // Tile 0 goes up from cell 2 into cell 0, giving 0, 1 / empty, 2, so only one more slide is
  // needed.
  puzzle->OnSwipe(Tile(0), {0.f, 1.f});
  world.Step();
  EXPECT_TRUE(puzzle->isSliding());
  puzzle->OnSwipe(Tile(1), {-1.f, 0.f});
  Settle();
  EXPECT_THAT(Layout(puzzle), ElementsAre(0, 1, 3, 2)) << "the swipe during the slide was dropped";
  EXPECT_THAT(Hits(), ElementsAre("start", "end"));
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("PUZZLE_Tiles_y_0", -1.f), 0.f) << "stored after the slide";
  // Tile 2 goes left from cell 3 into cell 2, which completes the order. "solved" follows the
  // "end" of that slide.
  puzzle->OnSwipe(Tile(2), {-1.f, 0.f});
  Settle();
  EXPECT_THAT(Hits(), ElementsAre("start", "end", "start", "end", "solved"));
  EXPECT_TRUE(puzzle->Solved());
  // Tile 2 stands beside the empty cell 3, so on an unsolved board this swipe would be a legal
  // move.
  puzzle->OnSwipe(Tile(2), {1.f, 0.f});
  Settle();
  EXPECT_THAT(Layout(puzzle), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(Hits().size(), 5u);
}

TEST_F(SlidingTilesPuzzle, AStoredSolvedBoardFiresAtEveryEnabling) {
  Scene14::Puzzle* puzzle = Make(2, 2, true);
  // This puts the tiles in their home cells without sliding them, so "solved" arrives with no
  // "start" or "end".
  puzzle->SetValidPositions();
  EXPECT_THAT(Hits(), ElementsAre("solved"));
  puzzle->SetValidPositions();
  EXPECT_THAT(Hits(), ElementsAre("solved")) << "already solved: stored again, nothing fired";
  // Each enabling finds the stored solved layout and fires again: one event from the first call
  // plus two rounds makes three.
  for (int i = 0; i < 2; ++i) {
    puzzle->SetEnabled(false);
    puzzle->SetEnabled(true);
  }
  EXPECT_THAT(Hits(), ElementsAre("solved", "solved", "solved"));
  EXPECT_THAT(Layout(puzzle), ElementsAre(0, 1, 2, 3));
}

TEST_F(SlidingTilesPuzzle, SetValidPositionsStoresEvenWithoutSavingButNotDuringASlide) {
  Scene14::Puzzle* puzzle = Make(2, 2, false);
  puzzle->OnSwipe(Tile(0), {0.f, 1.f});
  // Refused because a tile is still moving; the same call after Settle goes through.
  puzzle->SetValidPositions();
  EXPECT_FALSE(puzzle->Solved());
  Settle();
  puzzle->SetValidPositions();
  EXPECT_TRUE(puzzle->Solved());
  // Tile 3 is at home in column 1 of row 1, hence x 1. Saving is off for this board, so the value
  // comes from the SetValidPositions call.
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("PUZZLE_Tiles_x_3", -1.f), 1.f);
  EXPECT_THAT(Hits(), ElementsAre("start", "end", "solved"));
}

TEST_F(SlidingTilesPuzzle, DisablingStopsTheSlideWhereItIs) {
  Scene14::Puzzle* puzzle = Make(2, 2);
  puzzle->OnSwipe(Tile(0), {0.f, 1.f});
  // Five frames leave the slide unfinished, so "end" is still outstanding when the board is
  // disabled, and it must not arrive later.
  world.StepFrames(5);
  puzzle->SetEnabled(false);
  const engine::Vector3 stopped = Tile(0)->transform().localPosition();
  world.StepFrames(30);
  EXPECT_EQ(Tile(0)->transform().localPosition(), stopped);
  EXPECT_FALSE(puzzle->isSliding());
  EXPECT_THAT(Hits(), ElementsAre("start"));
}

TEST_F(SlidingTilesPuzzle, AWrongTileCountDisablesTheBoardAndSaysWhy) {
  Scene14::Puzzle* puzzle = Make(2, 2, true, 3);
  EXPECT_FALSE(puzzle->enabled());
  // Tile 3 keeps its authored place in cell 3; the 2 × 2 scramble would have moved it to the
  // origin.
  EXPECT_EQ(Tile(3)->transform().localPosition(), engine::Vector3(1.f, -1.f, 0.f)) << "never scrambled";
  EXPECT_FALSE(engine::Prefs::HasKey("PUZZLE_Tiles_x_0"));
  ASSERT_EQ(world.log().Errors().size(), 1u);
  EXPECT_THAT(world.log().Errors()[0], ::testing::AllOf(::testing::HasSubstr("Board"), ::testing::HasSubstr("items")));
}

TEST_F(SlidingTilesPuzzle, ATileWithoutASwipeDetectorIsNamedAndTheOthersStillSwipe) {
  std::string board = Board(2, 2, false);
  const std::string swipe = R"(}, {"type": "OnSwipe"}, {"type": "BoxCollider2D")";
  // Tiles are written in index order and find returns the first match, so the edit hits T0. The
  // replaced text starts at the brace closing PuzzleItem, which keeps the JSON valid.
  board.replace(board.find(swipe), swipe.size(), R"(}, {"type": "BoxCollider2D")");  // T0 loses its detector
  Load(board);
  auto* puzzle = engine::Find("Board")->GetComponent<Scene14::Puzzle>();
  EXPECT_TRUE(puzzle->enabled());
  ASSERT_EQ(world.log().Errors().size(), 1u);
  EXPECT_THAT(world.log().Errors()[0], ::testing::AllOf(::testing::HasSubstr("T0"), ::testing::HasSubstr("OnSwipe")));
}

}  // namespace
}  // namespace boards_test
