/*
 * Checks a grid game whose heads step from square to square on each Move call, with the board
 * built as scene JSON. The fixture loads the grid and steps two frames, so the start positions are
 * already taken when a test begins to drive the game. Tests then read the heads' positions and
 * active flags, and the hits that OnWin sends to target 9004. Frames are stepped by hand because
 * part of a restart lands one frame later.
 */
#include "minigames/sliding_blocks/computer_mini_game.h"

#include <string>

#include "engine/core/transform.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Square(int id, const char* name, float x, float y) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(, 0]}, "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 1]}}]})";
}

// Head A walks the top row: cell, cell, exit; head B the row below: cell, cell, death.
std::string Grid(bool withB) {
  // Head B is in the scene either way. With withB false it is inactive and left out of Heads, so A
  // alone decides the win.
  return R"({"id": 1, "name": "Screen", "components": [{"type": "ComputerMiniGame", "id": 2, "fields": {
       "Heads": [10)" + std::string(withB ? ", 11" : "") + R"(], "lineCastSizeLocal": 0.6, "OnWin": [{"target": 9004, "call": "Hit", "arg": "win"}]}}],
     "children": [
       {"id": 10, "name": "A", "components": [{"type": "CircleCollider2D", "fields": {"radius": 0.2}}]},
       {"id": 11, "name": "B", "transform": {"position": [0, -1, 0]}, "active": )" + (withB ? "true" : "false") + R"(},
       )" + Square(20, "cell", 0, 0) + "," + Square(21, "cell", 1, 0) + "," + Square(22, "exit", 2, 0) + "," +
         Square(23, "cell", 0, -1) + "," + Square(24, "cell", 1, -1) + "," + Square(25, "death", 2, -1) + "]}";
}

class SlidingBlocksHeads : public BoardsTest {
 protected:
  ComputerMiniGame* Make(bool withB) {
    Load(Grid(withB));
    world.StepFrames(2);
    return engine::Find("Screen")->GetComponent<ComputerMiniGame>();
  }
  engine::GameObject* Head(const char* name) {
    // Searches Heads rather than the scene, so a head that went inactive at its exit is still
    // found.
    for (const auto& h : engine::Find("Screen")->GetComponent<ComputerMiniGame>()->Heads)
      if (h->name() == name) return h.get();
    return nullptr;
  }
};

TEST_F(SlidingBlocksHeads, StartPositionsAreTakenAfterTheFirstFrame) {
  ComputerMiniGame* game = Make(true);
  EXPECT_THAT(game->startPositions, ElementsAre(engine::Vector2{0, 0}, engine::Vector2{0, -1}));
  EXPECT_FLOAT_EQ(game->CalcCastSizeWorld(*Head("A")), 0.6f);
}

TEST_F(SlidingBlocksHeads, HeadsStepTogetherAndTheLastOneOutWins) {
  ComputerMiniGame* game = Make(false);
  game->MoveRight();
  EXPECT_EQ(Head("A")->transform().position(), engine::Vector3(1, 0, 0));
  game->MoveUp();
  EXPECT_EQ(Head("A")->transform().position(), engine::Vector3(1, 0, 0)) << "nothing above";
  EXPECT_THAT(Hits(), IsEmpty());
  game->MoveRight();
  EXPECT_FALSE(Head("A")->activeSelf());
  EXPECT_THAT(Hits(), ElementsAre("win"));
}

TEST_F(SlidingBlocksHeads, DeathSendsEveryHeadBackOneFrameApart) {
  ComputerMiniGame* game = Make(true);
  game->MoveRight();
  // The first press put A on (1, 0) and B on (1, -1). This one takes A to the exit at (2, 0) and B
  // to the death square at (2, -1), so an exit and a death fall in the same press.
  game->MoveRight();
  EXPECT_THAT(Hits(), IsEmpty()) << "B met death after A left: no win";
  EXPECT_TRUE(Head("A")->activeSelf()) << "the restart brings A back at once";
  EXPECT_EQ(Head("A")->transform().position(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(Head("B")->transform().position(), engine::Vector3(1, -1, 0));
  world.Step();
  EXPECT_EQ(Head("B")->transform().position(), engine::Vector3(0, -1, 0)) << "B one frame later";
}

TEST_F(SlidingBlocksHeads, EveryPressSoundsAndEveryDeathRestarts) {
  ComputerMiniGame* game = Make(true);
  game->moveSound = Clip("move");
  game->failSound = Clip("fail");
  game->MoveUp();
  EXPECT_EQ(Playing(game->moveSound), 1) << "no head moved, the press still sounds";
  // Both heads are put on (1, -1), the cell left of the death square, so a single press to the
  // right kills both.
  Head("A")->transform().SetPosition({1, -1, 0});
  Head("B")->transform().SetPosition({1, -1, 0});
  game->MoveRight();
  EXPECT_EQ(Playing(game->failSound), 2) << "both heads met death: two restarts";
  world.StepFrames(2);
  EXPECT_EQ(Head("A")->transform().position(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(Head("B")->transform().position(), engine::Vector3(0, -1, 0));
}

TEST_F(SlidingBlocksHeads, EnablingAgainPutsTheHeadsOnTheirStarts) {
  ComputerMiniGame* game = Make(true);
  game->MoveRight();
  // No frame is stepped after the toggle: enabling places both heads at once, unlike the restart
  // after a death.
  game->SetEnabled(false);
  game->SetEnabled(true);
  EXPECT_EQ(Head("A")->transform().position(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(Head("B")->transform().position(), engine::Vector3(0, -1, 0));
}

}  // namespace
}  // namespace boards_test
