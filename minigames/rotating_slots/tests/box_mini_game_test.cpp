/*
 * Builds a small slot board from scene JSON, taps its buttons and checks where the named pieces
 * end up and when the puzzle counts as won. Slot and Box write the JSON, Make loads it and hands
 * back the manager, and the tests then step frames and read the pieces through Row. A win travels
 * through the scene's onWin event to Hit on object 9004 and is read back from Hits. Hidden objects
 * are not found by engine::Find, so the tests take a null result as "inactive".
 */
#include "minigames/rotating_slots/box_mini_game.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/physics2d/circle_collider2d.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The piece is the slot's only child and is named by its number, because the tests identify pieces
// by name. It has no transform of its own, so it rests exactly on the slot's position.
std::string Slot(int id, const std::string& name, float x, float y, const std::string& piece) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(, 0]}, "children": [{"name": ")" + piece + R"("}]})";
}

// Slots A0 A1 A2 in a row (pieces 1 2 3) and B0 B1 below (pieces 4 5); a rotate button on the A
// row and a swap button over both; one group on the A row expecting 3 1 2.
std::string Box(bool swapMode, int origCheck, int origCheck2, const std::string& moreGroups = "") {
  // moreGroups is pasted straight after the first group's closing brace, so a non-empty value must
  // begin with a comma. The two buttons stand 2 units apart with radius 0.4, so a tap on one
  // cannot touch the other.
  return R"({"id": 1, "name": "Box", "components": [{"type": "BoxMiniGameManager", "id": 2, "fields": {
       "Btns": [31], "swapBtns": [41], "swapMode": )" + std::string(swapMode ? "true" : "false") + R"(, "BackBtn": 50,
       "origCheck": )" + std::to_string(origCheck) + R"(, "origCheck2": )" + std::to_string(origCheck2) + R"(,
       "onWin": [{"target": 9004, "call": "Hit", "arg": "win"}],
       "checkObjs": [{"positions": [10, 11, 12], "positionsForWin": [3, 1, 2], "checkObj": 60})" + moreGroups + R"(]}}],
     "children": [)" + Slot(10, "A0", 0, 0, "1") + "," + Slot(11, "A1", 1, 0, "2") + "," + Slot(12, "A2", 2, 0, "3") + "," +
         Slot(13, "B0", 0, -1, "4") + "," + Slot(14, "B1", 1, -1, "5") + R"(,
       {"id": 30, "name": "Rotate", "transform": {"position": [0, 2, 0]}, "components": [
          {"type": "BoxMiniGameBtnRotate", "id": 31, "fields": {"Manager": 2, "positions": [10, 11, 12], "speedRotate": 4}},
          {"type": "CircleCollider2D", "fields": {"radius": 0.4}}],
        "children": [{"id": 32, "name": "Icon", "transform": {"rotation": [0, 0, 30], "scale": [2, 2, 1]}}]},
       {"id": 40, "name": "Swap", "transform": {"position": [2, 2, 0]}, "components": [
          {"type": "SwapBlocks", "id": 41, "fields": {"Manager": 2, "positionsH": [10, 11, 12], "positionsV": [13, 14], "speedRotate": 4, "right": true}},
          {"type": "CircleCollider2D", "fields": {"radius": 0.4}}]},
       {"id": 50, "name": "Back"},
       {"id": 60, "name": "Ok", "active": false}]})";
}

class RotatingSlotsBox : public BoardsTest {
 protected:
  // origCheck is the number of matching slots that makes a group right, and origCheck2 the number
  // of right groups that wins. The board has one group by default, so an origCheck2 of 2 or more
  // rules out a win and lets a test watch the buttons come back; with the defaults, the first turn
  // of the A row wins.
  BoxMiniGameManager* Make(bool swapMode = false, int origCheck = 3, int origCheck2 = 1, const std::string& more = "") {
    Load(Box(swapMode, origCheck, origCheck2, more));
    world.StepFrames(20);  // presses count from 0.25 s of game time on
    return engine::Find("Box")->GetComponent<BoxMiniGameManager>();
  }
  // A finger tap on the button.
  void Press(engine::GameObject* object) { room.Tap(*object); }
  // The name of each slot's first child.
  std::vector<std::string> Row(std::initializer_list<const char*> slots) {
    std::vector<std::string> out;
    for (const char* s : slots) {
      engine::GameObject* slot = engine::Find(std::string("Box/") + s);
      // An empty slot yields "-", so the list keeps one entry per slot and a lost piece shows up
      // in its place.
      out.push_back(slot->transform().childCount() ? slot->transform().GetChild(0)->gameObject().name() : "-");
    }
    return out;
  }
  // Buttons are blocked by disabling their collider while the object stays active, so the collider
  // is what has to be read.
  bool ButtonOn(const char* name) { return engine::Find(std::string("Box/") + name)->GetComponent<engine::CircleCollider2D>()->enabled(); }
};

// Follows one whole turn, 1 2 3 to 3 1 2, looking first at the locked state in mid-turn and then
// at the restored one.
TEST_F(RotatingSlotsBox, APressShiftsEveryPieceOnAndTheLastToTheFirstSlot) {
  BoxMiniGameManager* box = Make(false, 3, 2);  // two groups needed: no win
  Press(engine::Find("Box/Rotate"));
  world.StepFrames(5);
  EXPECT_FALSE(ButtonOn("Rotate"));
  EXPECT_EQ(engine::Find("Box/Back"), nullptr) << "hidden during the turn";
  world.StepFrames(60);
  EXPECT_THAT(Row({"A0", "A1", "A2"}), ElementsAre("3", "1", "2"));
  // Row sees only the first child, so the child count is what proves that no slot holds two
  // pieces.
  for (const char* s : {"A0", "A1", "A2"}) EXPECT_EQ(engine::Find(std::string("Box/") + s)->transform().childCount(), 1);
  // The pieces must land exactly on their slots, with no remainder left over from the movement.
  EXPECT_EQ(engine::Find("Box/A1/1")->transform().position(), engine::Vector3(1, 0, 0));
  EXPECT_EQ(engine::Find("Box/A0/3")->transform().position(), engine::Vector3(0, 0, 0));
  EXPECT_TRUE(ButtonOn("Rotate"));
  EXPECT_NE(engine::Find("Box/Back"), nullptr);
  EXPECT_NE(engine::Find("Box/Ok"), nullptr) << "the group is right";
  EXPECT_TRUE(box->checkObjs[0].activeStatus);
  EXPECT_THAT(Hits(), IsEmpty());
}

// One press gives 3 1 2, the row the group expects, and one right group is enough here. The two
// frame counts lie on either side of the 0.2 s wait: nothing has fired after the first, and the
// win has fired after the second.
TEST_F(RotatingSlotsBox, TheWinKeepsTheButtonsOffAndTheBackButtonHidden) {
  Make();
  Press(engine::Find("Box/Rotate"));  // the tap's own frames count: the last piece lands 30 frames after the press
  world.StepFrames(34);
  EXPECT_THAT(Hits(), IsEmpty()) << "the check waits 0.2 s after the last piece arrived";
  world.StepFrames(30);
  EXPECT_THAT(Hits(), ElementsAre("win"));
  EXPECT_FALSE(ButtonOn("Rotate"));
  EXPECT_EQ(engine::Find("Box/Back"), nullptr);
}

// The match count must equal origCheck, not merely reach it. The expected row is set to the
// starting row 1 2 3, so all three slots match: origCheck 3 is right, while 2 is exceeded and 4 is
// out of reach.
TEST_F(RotatingSlotsBox, AGroupIsRightOnlyWithExactlyOrigCheckMatches) {
  struct Case {
    int origCheck;
    bool right;
  };
  for (const Case c : {Case{3, true}, Case{2, false}, Case{4, false}}) {
    // A new world for each case keeps activeStatus and an earlier win from leaking into the next
    // one.
    engine::testing::TestWorld fresh(Options());
    ASSERT_THAT(fresh.LoadSceneJson(Room(Box(false, c.origCheck, 1))).errors, IsEmpty());
    auto* box = engine::Find("Box")->GetComponent<BoxMiniGameManager>();
    box->checkObjs[0].positionsForWin = {1, 2, 3};
    // Called directly, so the result is there at once, without a turn or the wait that follows it.
    box->CheckForWin();
    EXPECT_EQ(box->checkObjs[0].activeStatus, c.right) << "origCheck " << c.origCheck;
    EXPECT_EQ(Hits().size(), c.right ? 1u : 0u);
    // The recorded hits outlive the case's world and have to be emptied for the next count.
    Hits().clear();
  }
}

// The first group is right and meets the goal of 1. The second, expecting 9 9 9, matches nowhere,
// and the third has no slots; neither may undo the win or add another, and a repeated check must
// stay silent.
TEST_F(RotatingSlotsBox, LaterGroupsAndLaterChecksWinNothingMore) {
  BoxMiniGameManager* box = Make(false, 3, 1, R"(, {"positions": [10, 11, 12], "positionsForWin": [9, 9, 9]}, {"positions": []})");
  box->checkObjs[0].positionsForWin = {1, 2, 3};
  box->CheckForWin();
  EXPECT_THAT(Hits(), ElementsAre("win")) << "the sum stays at the goal over the later groups";
  box->CheckForWin();
  EXPECT_THAT(Hits(), ElementsAre("win"));
}

// Successive presses of one swap button turn its two rows in turn, beginning with positionsH
// because the scene sets right to true. The A row goes from 1 2 3 to 3 1 2, then the B row from 4
// 5 to 5 4, after which right is true again.
TEST_F(RotatingSlotsBox, SwapButtonsAlternateFromTheSceneSetting) {
  BoxMiniGameManager* box = Make(true, 3, 5);
  auto* swap = engine::Find("Box/Swap")->GetComponent<SwapBlocks>();
  // The clip shows which way the press went, so the button needs rotateBtn and an animation,
  // neither of which the scene provides.
  swap->rotateBtn = true;
  swap->animation = swap->gameObject().AddComponent<engine::Animation>();
  swap->rightClip = std::make_shared<engine::AnimationClip>();
  swap->leftClip = std::make_shared<engine::AnimationClip>();
  Press(&swap->gameObject());
  EXPECT_EQ(swap->animation->clip, swap->rightClip);
  EXPECT_FALSE(ButtonOn("Swap"));
  EXPECT_TRUE(ButtonOn("Rotate")) << "in swap mode only the swap buttons are shielded";
  world.StepFrames(60);
  EXPECT_THAT(Row({"A0", "A1", "A2", "B0", "B1"}), ElementsAre("3", "1", "2", "4", "5"));
  Press(&swap->gameObject());
  EXPECT_EQ(swap->animation->clip, swap->leftClip);
  world.StepFrames(60);
  EXPECT_THAT(Row({"A0", "A1", "A2", "B0", "B1"}), ElementsAre("3", "1", "2", "5", "4"));
  EXPECT_TRUE(swap->right);
  EXPECT_TRUE(ButtonOn("Swap"));
  EXPECT_FALSE(box->checkObjs.empty());
}

// The swap button is silent until rotateBtn is set and an animation is attached, while the rotate
// button needs neither.
TEST_F(RotatingSlotsBox, ARotateButtonSoundsAtEveryPressASwapButtonOnlyWithItsAnimation) {
  Make(true, 3, 5);
  auto* rotate = engine::Find("Box/Rotate")->GetComponent<BoxMiniGameBtnRotate>();
  auto* swap = engine::Find("Box/Swap")->GetComponent<SwapBlocks>();
  rotate->soundPlay = Clip("rotate");
  swap->soundPlay = Clip("swap");
  Press(&rotate->gameObject());
  Press(&swap->gameObject());
  EXPECT_EQ(Playing(rotate->soundPlay), 1);
  EXPECT_EQ(Playing(swap->soundPlay), 0);
  world.StepFrames(60);
  swap->rotateBtn = true;
  swap->animation = swap->gameObject().AddComponent<engine::Animation>();
  Press(&swap->gameObject());
  EXPECT_EQ(Playing(swap->soundPlay), 1);
}

// The scene gives the icon a scale of 2, so finding it at 1 after loading shows that the reset
// ran. With offOnEnable set, switching the button off and on must leave the new scale of 3 alone.
TEST_F(RotatingSlotsBox, EnablingAButtonResetsItsIconUnlessToldNotTo) {
  Make();
  engine::GameObject* button = engine::Find("Box/Rotate");
  EXPECT_EQ(engine::Find("Box/Rotate/Icon")->transform().localScale(), engine::Vector3::one());
  engine::Find("Box/Rotate/Icon")->transform().SetLocalScale({3, 3, 1});
  button->GetComponent<BoxMiniGameBtnRotate>()->offOnEnable = true;
  button->SetActive(false);
  button->SetActive(true);
  EXPECT_EQ(engine::Find("Box/Rotate/Icon")->transform().localScale(), engine::Vector3(3, 3, 1));
}

}  // namespace
}  // namespace boards_test
