/*
 * Drives the picture-circle puzzle by calling its pointer handlers directly and checks the piece
 * order, the direction arrow, the win and the log. A press on the circle shifts its pieces by one
 * slot, and a press on D reverses the direction for later presses. The results are read straight
 * after the press with no frames stepped, so the whole turn must finish inside the handler.
 */
#include "minigames/rotating_slots/pic_puzzle.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One circle C: a "Right" mark, an "Arrow" sprite, then slots S0 S1 S2 holding pieces 1 2 3;
// it is right with 3 1 2. The direction button is D.
constexpr const char* kCircles = R"(
  {"id": 1, "name": "Pic", "components": [{"type": "PicPuzzleMiniGameManager", "id": 2, "fields": {
     "Circles": [11], "forWinCirclesActive": 1, "onWin": [{"target": 9004, "call": "Hit", "arg": "win"}]}}],
   "children": [
     {"id": 10, "name": "C", "components": [
        {"type": "PicPuzzleMiniGameCircle", "id": 11, "fields": {"Manager": 2, "positions": [20, 21, 22], "forWinPositions": [3, 1, 2]}},
        {"type": "BoxCollider2D"}],
      "children": [{"name": "Right", "active": false}, {"name": "Arrow", "components": [{"type": "SpriteRenderer"}]},
        {"id": 20, "name": "S0", "children": [{"name": "1"}]},
        {"id": 21, "name": "S1", "transform": {"position": [1, 0, 0]}, "children": [{"name": "2"}]},
        {"id": 22, "name": "S2", "transform": {"position": [0, 1, 0]}, "children": [{"name": "3"}]}]},
     {"id": 30, "name": "D", "components": [{"type": "PicPuzzleMiniGameBtnChangeRotate", "fields": {"Manager": 2}}]}]})";

class RotatingSlotsPictures : public BoardsTest {
 protected:
  // One step lets the components start before the first press.
  void SetUp() override {
    Load(kCircles);
    world.Step();
    circle = engine::Find("Pic/C")->GetComponent<PicPuzzleMiniGameCircle>();
  }
  // Reaches every pointer-down handler on the object without going through a tap, so neither
  // colliders nor the press delay play a part.
  static void Press(engine::GameObject* object) {
    engine::PointerEventData data;
    for (engine::IPointerDownHandler* h : object->GetComponents<engine::IPointerDownHandler>()) h->OnPointerDown(data);
  }
  std::vector<std::string> Pieces() {
    std::vector<std::string> out;
    for (const auto& slot : circle->positions) out.push_back(slot->transform().GetChild(0)->gameObject().name());
    return out;
  }
  bool Flipped() { return engine::Find("Pic/C/Arrow")->GetComponent<engine::SpriteRenderer>()->flipY; }

  PicPuzzleMiniGameCircle* circle = nullptr;
};

// Backward, each piece moves to the slot before it and the first goes to the end: 1 2 3 becomes 2
// 3 1. That is not the expected 3 1 2, so the collider stays on and the logged count stays 0. The
// forward press afterwards undoes the shift exactly.
TEST_F(RotatingSlotsPictures, BackwardTurnsPermuteTheOtherWayAndLeaveTheCircleOpen) {
  Press(engine::Find("Pic/D"));
  EXPECT_TRUE(Flipped());
  Press(&circle->gameObject());
  EXPECT_THAT(Pieces(), ElementsAre("2", "3", "1"));
  // Piece 1 must take over S2's position as well as its place in the hierarchy.
  EXPECT_EQ(engine::Find("Pic/C/S2/1")->transform().position(), engine::Vector3(0, 1, 0));
  EXPECT_TRUE(circle->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_THAT(world.log().Texts(), ElementsAre("end / 0"));
  Press(engine::Find("Pic/D"));
  EXPECT_FALSE(Flipped()) << "two presses restore forward turning";
  Press(&circle->gameObject());
  EXPECT_THAT(Pieces(), ElementsAre("1", "2", "3"));
}

// One forward turn makes 3 1 2, and a single right circle is enough for this board. The solved
// circle shows its Right mark and loses its collider.
TEST_F(RotatingSlotsPictures, AForwardTurnThatMakesEnoughCirclesRightWins) {
  Press(&circle->gameObject());
  EXPECT_THAT(Pieces(), ElementsAre("3", "1", "2"));
  EXPECT_EQ(engine::Find("Pic/C/S1/1")->transform().position(), engine::Vector3(1, 0, 0));
  EXPECT_NE(engine::Find("Pic/C/Right"), nullptr);
  EXPECT_THAT(Hits(), ElementsAre("win"));
  EXPECT_FALSE(circle->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_THAT(world.log().Texts(), ElementsAre("++active / 1", "end / 1"));
}

}  // namespace
}  // namespace boards_test
