/*
 * Runs the flung-object game on a scene with two objects, A and B, both listed by one manager. One
 * test flings them in turn and follows the controls, colliders, preferences and win event; the
 * other presets preferences and checks what loading makes of them. engine::Find returning null
 * serves as the check that an object is inactive, so the gone objects need the separate Object
 * lookup.
 */
#include "minigames/swipe_away/swipe_objects.h"

#include <string>

#include "engine/core/prefs.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Takes two ids: id for the object and id + 1 for its SwipeObjectsObjectMiniGame, so A uses 10 and
// 11. The manager reference 2 is the component id in Game, not the object id 1.
std::string Thing(int id, const char* name, float x) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) +
         R"(, 0, 0]}, "components": [{"type": "SwipeObjectsObjectMiniGame", "id": )" + std::to_string(id + 1) +
         R"(, "fields": {"manager": 2, "Right": 30, "Left": 31, "NewSortOrder": 7}}, {"type": "SpriteRenderer"},
            {"type": "BoxCollider2D"}]})";
}

// Two objects A and B over a key; targets to the right (turned 30 degrees) and to the left.
std::string Game() {
  // "Objects" lists the component ids 11 and 21. The key's collider starts disabled and Shield
  // starts inactive, so the tests can see both being switched on.
  return R"({"id": 1, "name": "Game", "components": [{"type": "SwipeObjectsMiniGame", "id": 2, "fields": {
       "Objects": [11, 21], "keyCollider": 41, "BacktBtn": 42, "Blocker": 43, "nameThisGame": "Boxes",
       "onWin": [{"target": 9004, "call": "Hit", "arg": "win"}]}}],
     "children": [)" + Thing(10, "A", 0.f) + "," + Thing(20, "B", 0.5f) + R"(,
       {"id": 30, "name": "RightT", "transform": {"position": [3, 1, 0], "rotation": [0, 0, 30]}},
       {"id": 31, "name": "LeftT", "transform": {"position": [-3, 1, 0]}},
       {"id": 40, "name": "Key", "components": [{"type": "BoxCollider2D", "id": 41, "enabled": false}]},
       {"id": 42, "name": "Back"}, {"id": 43, "name": "Shield", "active": false}]})";
}

class SwipeAwayFlung : public BoardsTest {
 protected:
  SwipeObjectsObjectMiniGame* Object(const char* name) {
    // The true argument includes inactive objects, without which a flung object could not be found
    // again.
    for (auto* o : engine::FindObjectsOfType<SwipeObjectsObjectMiniGame>(true))
      if (o->gameObject().name() == name) return o;
    return nullptr;
  }
  bool KeyOn() { return engine::Find("Game/Key")->GetComponent<engine::BoxCollider2D>()->enabled(); }
  bool ColliderOn(const char* name) { return Object(name)->GetComponent<engine::BoxCollider2D>()->enabled(); }
};

TEST_F(SwipeAwayFlung, AFlungObjectIsGoneAndStoredAndTheLastOneFreesTheKey) {
  Load(Game());
  world.Step();
  SwipeObjectsObjectMiniGame* a = Object("A");
  a->MoveRight();
  EXPECT_EQ(a->GetComponent<engine::SpriteRenderer>()->sortingOrder, 7);
  EXPECT_EQ(engine::Find("Game/Back"), nullptr);
  EXPECT_NE(engine::Find("Game/Shield"), nullptr);
  EXPECT_FALSE(ColliderOn("A"));
  // B is locked too while A flies, because the manager switches the colliders of all its objects.
  EXPECT_FALSE(ColliderOn("B"));
  world.Step();
  EXPECT_NEAR(a->transform().eulerAngles().z, 1.f, 1e-3f) << "turns one degree a frame";
  // Forty frames are enough for the flight to reach its target and for Drop to run.
  world.StepFrames(40);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt("MiniGameSwipeBoxesA", 0), 1);
  EXPECT_NE(engine::Find("Game/Back"), nullptr);
  EXPECT_EQ(engine::Find("Game/Shield"), nullptr);
  EXPECT_TRUE(ColliderOn("B"));
  // One of two objects is gone, so the key must stay locked and no win may be recorded.
  EXPECT_FALSE(KeyOn());
  EXPECT_THAT(Hits(), IsEmpty());
  Object("B")->MoveLeft();
  world.StepFrames(40);
  EXPECT_TRUE(KeyOn());
  EXPECT_THAT(Hits(), ElementsAre("win"));
}

TEST_F(SwipeAwayFlung, AReloadHidesTheGoneObjectsAndWinsAgainWhenAllAreGone) {
  struct Case {
    bool aGone, bGone;
    bool win;
  };
  // A is gone in both cases; only B decides between a partly cleared game and a win at start.
  for (const Case c : {Case{true, false, false}, Case{true, true, true}}) {
    engine::testing::TestWorld fresh(Options());
    // The preferences have to be in place before the scene loads, because the manager's Start
    // reads them once.
    if (c.aGone) engine::Prefs::SetInt("MiniGameSwipeBoxesA", 1);
    if (c.bGone) engine::Prefs::SetInt("MiniGameSwipeBoxesB", 1);
    ASSERT_THAT(fresh.LoadSceneJson(Room(Game())).errors, IsEmpty());
    fresh.Step();
    EXPECT_FALSE(Object("A")->gameObject().activeSelf());
    EXPECT_EQ(Object("B")->gameObject().activeSelf(), !c.bGone);
    EXPECT_EQ(KeyOn(), c.win);
    EXPECT_EQ(Hits().size(), c.win ? 1u : 0u);
    // Cleared so that the next case counts its own events from zero.
    Hits().clear();
  }
}

}  // namespace
}  // namespace boards_test
