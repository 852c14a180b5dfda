/*
 * Plays the bar board with one horizontal and one vertical bar, checking where a bar stops, that a
 * second bar is refused meanwhile, and how the goal acts on each ray origin. The scene text is
 * built by a function so that a test can add a goal object. Expected stops are worked out from the
 * obstacle's near face, less the ray length and the origin's offset on the bar.
 */
#include "minigames/sliding_blocks/brusok_move.h"

#include <algorithm>
#include <string>

#include "engine/core/transform.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A horizontal bar H at the origin (main origin at its right end), a vertical bar V at (-2, 0)
// turned a quarter, a wall right at x = 4 and above at y = 4, and the back button's collider.
std::string Chest(const std::string& goal) {
  // The goal text is spliced in just before the last child, so it must be empty or one object
  // followed by a comma for the JSON to stay valid.
  return R"({"id": 1, "name": "Chest", "components": [{"type": "ChestMiniGameManager", "id": 2, "fields": {
       "brusoks": [11, 21], "backBtn": 40, "onWin": [{"target": 9004, "call": "Hit", "arg": "win"}]}}],
     "children": [
       {"id": 10, "name": "H", "components": [{"type": "BrusokMove", "id": 11, "fields": {"manager": 2, "speed": 3, "centerPos": 12}},
                                              {"type": "BoxCollider2D", "fields": {"size": [1, 0.4]}}],
        "children": [{"id": 12, "name": "HEnd", "transform": {"position": [0.5, 0, 0]}}]},
       {"id": 20, "name": "V", "transform": {"position": [-2, 0, 0], "rotation": [0, 0, 90]},
        "components": [{"type": "BrusokMove", "id": 21, "fields": {"manager": 2, "speed": 3, "centerPos": 22}},
                       {"type": "BoxCollider2D", "fields": {"size": [1, 0.4]}}],
        "children": [{"id": 22, "name": "VEnd", "transform": {"position": [0.5, 0, 0]}}]},
       {"id": 30, "name": "Wall", "transform": {"position": [4, 0, 0]}, "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 1]}}]},
       {"id": 31, "name": "Wall", "transform": {"position": [-2, 4, 0]}, "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 1]}}]},
       )" + goal + R"(
       {"id": 39, "name": "Back", "transform": {"position": [0, -4, 0]}, "components": [{"type": "BoxCollider2D", "id": 40}]}]})";
}

class SlidingBlocksBars : public BoardsTest {
 protected:
  // Called by each test in place of a SetUp, because the scene depends on the goal passed in; the
  // pointers are null until then.
  void Make(const std::string& goal = "") {
    Load(Chest(goal));
    h = engine::Find("Chest/H")->GetComponent<BrusokMove>();
    v = engine::Find("Chest/V")->GetComponent<BrusokMove>();
    back = engine::Find("Chest/Back")->GetComponent<engine::BoxCollider2D>();
  }
  // Counts only "win" entries, so that a repeated onWin shows up as a number above 1.
  int Wins() { return static_cast<int>(std::count(Hits().begin(), Hits().end(), "win")); }

  BrusokMove* h = nullptr;
  BrusokMove* v = nullptr;
  engine::BoxCollider2D* back = nullptr;
};

TEST_F(SlidingBlocksBars, ABarSlidesAlongItsOwnAxisUntilItsRayMeetsSomething) {
  Make();
  h->MoveToRight();
  world.StepFrames(5);
  EXPECT_FALSE(back->enabled());
  EXPECT_TRUE(v->blockSwipe);
  // H is still moving, so this call returns without effect and is not made up for later; V moves
  // only on the second call below.
  v->MoveToUp();
  world.StepFrames(120);
  // The wall's near face is at 3.5; less the 1.5 ray and the 0.5 from the bar's centre to its
  // origin, the bar stops near x = 1.5.
  EXPECT_NEAR(h->transform().position().x, 4.f - 0.5f - 1.5f - 0.5f, 0.06f);
  EXPECT_EQ(v->transform().position(), engine::Vector3(-2, 0, 0)) << "refused while H moved";
  EXPECT_TRUE(back->enabled());
  EXPECT_FALSE(h->blockSwipe);
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("i hit with this: Wall"));
  v->MoveToUp();
  world.StepFrames(120);
  EXPECT_NEAR(v->transform().position().y, 4.f - 0.5f - 1.5f - 0.5f, 0.06f) << "turned: its own x points up";
  // Translate works in the bar's own space, so the quarter turn must send the whole motion into y
  // and leave x alone.
  EXPECT_NEAR(v->transform().position().x, -2.f, 1e-4f);
}

TEST_F(SlidingBlocksBars, TheMainRayOnCheckWinWinsOnceAndTheBarSlidesOn) {
  // The goal's near face is at 2.4, so the main ray first meets it when the bar is near x = 0.4.
  Make(R"({"id": 32, "name": "checkWin", "transform": {"position": [2.5, 0, 0]}, "components": [{"type": "BoxCollider2D", "fields": {"size": [0.2, 3], "isTrigger": true}}]},)");
  h->MoveToRight();
  world.StepFrames(120);
  EXPECT_EQ(Wins(), 1) << "the goal stays in the ray for many steps";
  EXPECT_GT(h->transform().position().x, 1.f) << "slid past the goal to the wall";
  // Going left, H stops when its ray meets V, whose near side is at -1.8, so the next move to the
  // right crosses the goal again.
  h->MoveToLeft();
  world.StepFrames(120);
  h->MoveToRight();
  world.StepFrames(120);
  EXPECT_EQ(Wins(), 1) << "a second pass over the goal";
}

TEST_F(SlidingBlocksBars, TheSecondOriginStopsTheBarOnAnythingGoalIncluded) {
  Make(R"({"id": 32, "name": "checkWin", "transform": {"position": [2.5, 0, 0]}, "components": [{"type": "BoxCollider2D", "fields": {"size": [0.2, 3], "isTrigger": true}}]},)");
  // Both origins now share one point, so the order of the tests alone decides: the second origin
  // sees the goal first and returns before the main ray can call Win.
  h->centerPos2 = engine::Find("Chest/H/HEnd");
  h->MoveToRight();
  world.StepFrames(120);
  // 2.4 less 1.5 and 0.5 puts the stop near x = 0.4, well short of the wall's 1.5.
  EXPECT_NEAR(h->transform().position().x, 2.5f - 0.1f - 1.5f - 0.5f, 0.06f);
  EXPECT_EQ(Wins(), 0);
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("i hit with this: checkWin"));
}

}  // namespace
}  // namespace boards_test
