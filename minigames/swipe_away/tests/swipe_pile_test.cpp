/*
 * Tests the swipe pile with two leaves, L1 and L2, from the finger drag through the fade to the
 * stored flag and the win event. Further tests load preset preferences under different scene
 * names, remove a leaf's fade component, and cut a fade short. Preferences are keyed by scene, so
 * the name passed when loading decides which entries a pile sees.
 */
#include "minigames/swipe_away/swipe_pile.h"

#include <string>

#include "engine/core/prefs.h"
#include "engine/core/transform.h"
#include "foundation/motion/fade_in_direction.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The object gets id and its OnSwipeNew gets id + 1, so the "piles" list in Pile refers to 11 and
// 21. Within the fixture, the member function Leaf hides this one.
std::string Leaf(int id, const char* name, float x) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) +
         R"(, 0, 0]}, "components": [{"type": "OnSwipeNew", "id": )" + std::to_string(id + 1) +
         R"(}, {"type": "FadeInDirection", "fields": {"fadeTime": 0.2}}, {"type": "SpriteRenderer"}, {"type": "BoxCollider2D"}]})";
}

// Two leaves L1 and L2 of the pile "Leaves".
std::string Pile() {
  return R"({"id": 1, "name": "Pile", "components": [{"type": "SwipePile", "fields": {"prefsKey": "Leaves", "piles": [11, 21],
       "OnWin": [{"target": 9004, "call": "Hit", "arg": "win"}]}}],
     "children": [)" + Leaf(10, "L1", -1.f) + "," + Leaf(20, "L2", 1.f) + "]}";
}

class SwipeAwayPile : public BoardsTest {
 protected:
  // The step after loading lets Start run, which attaches the listeners and restores the pieces. A
  // failed ASSERT here leaves only Make, not the calling test.
  void Make(const char* scene = "Test") {
    ASSERT_THAT(world.LoadSceneJson(Room(Pile()), scene).errors, IsEmpty());
    world.Step();
  }
  engine::GameObject* Leaf(const char* name) {
    // Inactive objects are included, because the tests look up leaves after they are gone.
    for (auto* s : engine::FindObjectsOfType<OnSwipeNew>(true))
      if (s->gameObject().name() == name) return &s->gameObject();
    return nullptr;
  }
};

TEST_F(SwipeAwayPile, ASwipedPieceFadesAwayIsStoredGoneAndTheLastOneWins) {
  Make();
  EXPECT_EQ(engine::Find("Pile")->GetComponent<SwipePile>()->PrefsPrefix(), "Test-Leaves_");
  finger().Drag(Screen(-1.f, 0.f), Screen(-1.f, 1.f), 0.2f);
  // Three frames are fewer than the 0.2 second fade needs, so the leaf is caught while still
  // fading.
  Play(3);
  EXPECT_TRUE(Leaf("L1")->GetComponent<FadeInDirection>()->isFading());
  world.StepFrames(20);
  EXPECT_FALSE(Leaf("L1")->activeSelf());
  // The default -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::Prefs::GetInt("Test-Leaves_L1", -1), 0);
  // Loading writes nothing: L2 gets a key only when its own fade ends.
  EXPECT_FALSE(engine::Prefs::HasKey("Test-Leaves_L2"));
  EXPECT_THAT(Hits(), IsEmpty());
  finger().Drag(Screen(1.f, 0.f), Screen(2.f, 0.f), 0.2f);
  Play(30);
  EXPECT_THAT(Hits(), ElementsAre("win"));
}

TEST_F(SwipeAwayPile, StoredPiecesLoadPerSceneAndAClearedPileWinsAtStart) {
  struct Case {
    const char* scene;
    bool l1Shown, l2Shown, win;
  };
  // All four entries are set for each case, so only the scene name differs. "Test" has no entry
  // for L2 and "Hall" none for L1, and a missing entry means shown; "Room" has 0 for both, which
  // wins at start.
  for (const Case c : {Case{"Test", false, true, false}, Case{"Room", false, false, true}, Case{"Hall", true, true, false}}) {
    engine::testing::TestWorld fresh(Options());
    engine::Prefs::SetInt("Test-Leaves_L1", 0);
    engine::Prefs::SetInt("Room-Leaves_L1", 0);
    engine::Prefs::SetInt("Room-Leaves_L2", 0);
    engine::Prefs::SetInt("Hall-Leaves_L2", 1);
    ASSERT_THAT(fresh.LoadSceneJson(Room(Pile()), c.scene).errors, IsEmpty());
    fresh.Step();
    EXPECT_EQ(Leaf("L1")->activeSelf(), c.l1Shown) << c.scene;
    EXPECT_EQ(Leaf("L2")->activeSelf(), c.l2Shown) << c.scene;
    EXPECT_EQ(Hits().size(), c.win ? 1u : 0u) << c.scene;
    Hits().clear();
  }
}

TEST_F(SwipeAwayPile, APieceWithoutAFadeIsADataErrorNamingItAndTheField) {
  std::string pile = Pile();
  // The trailing comma and space belong to the removed text, so the component list stays valid
  // JSON. Only the first match is erased, which is L1's fade.
  const std::string fade = R"({"type": "FadeInDirection", "fields": {"fadeTime": 0.2}}, )";
  pile.erase(pile.find(fade), fade.size());
  ASSERT_THAT(world.LoadSceneJson(Room(pile), "Test").errors, IsEmpty());
  world.Step();
  EXPECT_THAT(world.log().Errors(), ElementsAre(::testing::AllOf(::testing::HasSubstr("Pile/L1"), ::testing::HasSubstr("'piles'"))));
  finger().Drag(Screen(1.f, 0.f), Screen(2.f, 0.f), 0.2f);
  Play(30);
  EXPECT_FALSE(Leaf("L2")->activeSelf()) << "the other pieces still swipe away";
}

TEST_F(SwipeAwayPile, AFadeCutShortByDisablingStillEndsGone) {
  Make();
  Leaf("L2")->GetComponent<FadeInDirection>()->Fade({1.f, 0.f});
  world.StepFrames(3);
  Leaf("L2")->GetComponent<FadeInDirection>()->SetEnabled(false);
  // No frame runs after the disabling, so the fade must report its end at once for the leaf to be
  // hidden and stored here.
  EXPECT_FALSE(Leaf("L2")->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt("Test-Leaves_L2", -1), 0);
}

}  // namespace
}  // namespace boards_test
