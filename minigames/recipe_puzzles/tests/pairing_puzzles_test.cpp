/*
 * Builds two puzzles in code and plays them: three figures that exchange places when two are
 * tapped, and four tiles turned over in pairs. Each fixture creates its manager, fills the
 * manager's list and counts win events in wins, so a test can name its pieces by list index. The
 * figure tests tap through the world. The tile tests call the handlers themselves and never step
 * the world, so a clip that was started is still playing when it is checked, and the calls that
 * belong to a clip's marks are made by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/keypads/tests/puzzle_world.h"
#include "minigames/recipe_puzzles/mokeys_mini_game.h"
#include "minigames/recipe_puzzles/neurons_game.h"

namespace {

// Figures A, B, C standing in slots 2, 1, 3 at x = 0, -1, 1; each with a mark and a partner below.
class RecipeOrdering : public ::testing::Test {
 protected:
  RecipeOrdering() {
    game = world.CreateWith<MokeysMiniGameManager>("Figures");
    game->winKey = "123";
    game->withChildrens = true;
    const int slots[] = {2, 1, 3};
    for (int i = 0; i < 3; ++i) {
      // The depth 0.5 differs from 0 on purpose: it lets the exchange test see which of the two
      // figures keeps a depth and which one ends at z 0.
      engine::GameObject* o = world.Key(std::string(1, static_cast<char>('A' + i)), {slots[i] - 2.f, 1.f, 0.5f});
      // Must stay the figure's first child, because Marked reads child 0.
      world.CreateObject("Mark", o)->SetActive(false);
      auto* figure = o->AddComponent<MokeysMiniGameMonkey>();
      figure->Manager = game;
      figure->myKey = slots[i];
      figure->childrenMonkey = world.CreateObject("Partner");
      // Each partner gets its own height (-1, -2, -3), so a test can tell an exchange of x alone
      // from an exchange of whole positions.
      figure->childrenMonkey->transform().SetPosition({slots[i] - 2.f, -1.f - i, 0.f});
      game->monkeys.push_back(figure);
    }
    game->OnWin.AddListener([this] { ++wins; });
    // One step before the first tap lets the new objects start.
    world.Step();
  }
  // The index is the place in the list, not the slot: Figure(0) is still A after A has moved.
  MokeysMiniGameMonkey* Figure(int i) { return game->monkeys[static_cast<std::size_t>(i)].get(); }
  bool Marked(int i) { return Figure(i)->transform().GetChild(0)->gameObject().activeSelf(); }

  locks_test::PuzzleWorld world;
  MokeysMiniGameManager* game = nullptr;
  int wins = 0;
};

// A starts with key 2 at x = 0 and B with key 1 at x = -1. The first tap only selects A; the
// second completes the pair, exchanges the two and judges the order.
TEST_F(RecipeOrdering, TwoTapsExchangeFiguresAndPartners) {
  world.Tap(&Figure(0)->gameObject());
  EXPECT_TRUE(Figure(0)->Active);
  EXPECT_TRUE(Marked(0));
  world.Tap(&Figure(1)->gameObject());
  EXPECT_EQ(Figure(0)->transform().position(), (engine::Vector3{-1.f, 1.f, 0.5f})) << "takes the other's position";
  EXPECT_EQ(Figure(1)->transform().position(), (engine::Vector3{0.f, 1.f, 0.f})) << "takes x and y, z 0";
  // Partners trade x and keep their own y: A's goes from (0, -1) to (-1, -1), B's from (-1, -2) to
  // (0, -2).
  EXPECT_EQ(Figure(0)->childrenMonkey->transform().position(), (engine::Vector3{-1.f, -1.f, 0.f}));
  EXPECT_EQ(Figure(1)->childrenMonkey->transform().position(), (engine::Vector3{0.f, -2.f, 0.f}));
  EXPECT_FALSE(Marked(0));
  EXPECT_FALSE(Figure(1)->Active);
  // The keys began as 2, 1, 3, so exchanging the first two gives the winning order.
  EXPECT_EQ(game->curKey, "123");
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("123"));
  EXPECT_EQ(wins, 1);
}

TEST_F(RecipeOrdering, TheSameFigureTwiceOnlyClearsTheSelectionAndJudgesAgain) {
  world.Tap(&Figure(0)->gameObject());
  world.Tap(&Figure(1)->gameObject());
  // The board is already in the winning order here, with one win counted. Choosing C twice moves
  // nothing, yet the order is judged once more and gives the second win.
  world.Tap(&Figure(2)->gameObject());
  world.Tap(&Figure(2)->gameObject());
  EXPECT_EQ(Figure(2)->myKey, 3);
  EXPECT_FALSE(Marked(2));
  EXPECT_EQ(game->counter, 0);
  EXPECT_EQ(wins, 2) << "no end state: a right order fires at every exchange";
}

// Four tiles: two pairs ("a", "b"), each with an animation and a circle collider.
class RecipePairs : public ::testing::Test {
 protected:
  // The ids alternate, so tiles 0 and 2 form the pair "a" and tiles 1 and 3 the pair "b".
  RecipePairs() {
    game = world.CreateWith<NeuronsGame>("Pairs");
    for (const char* id : {"a", "b", "a", "b"}) {
      engine::GameObject* o = world.CreateObject(std::string("Tile") + id);
      // The tile stays inactive until its manager, id and clips are set, so that nothing run by
      // its activation meets half-filled fields.
      o->SetActive(false);
      // Without automatic play, a playing clip can only be one the puzzle started.
      o->AddComponent<engine::Animation>()->playAutomatically = false;
      o->AddComponent<engine::CircleCollider2D>();
      auto* tile = o->AddComponent<NeuronObj>();
      tile->manager = game;
      tile->id = id;
      // The three clips differ in name alone, which is what Playing reports.
      for (auto [clip, name] : {std::pair{&tile->show, "show"}, std::pair{&tile->hide, "hide"}, std::pair{&tile->winState, "win"}}) {
        *clip = std::make_shared<engine::AnimationClip>();
        (*clip)->SetIdentity(name, "");
        (*clip)->SetLength(1.f);
      }
      o->SetActive(true);
      game->NeuronsList.push_back(tile);
    }
    game->onWin.AddListener([this] { ++wins; });
  }
  NeuronObj* Tile(int i) { return game->NeuronsList[static_cast<std::size_t>(i)].get(); }
  // A tap, then the mark of the show clip.
  void Turn(int i) {
    // Calling the handler directly bypasses the collider, so a tile can be turned even while its
    // collider is off.
    engine::PointerEventData press;
    Tile(i)->OnPointerDown(press);
    Tile(i)->CheckOnSelect();
  }
  // Gives an empty string when nothing plays, so a stopped animation is not mistaken for the clip
  // it last held.
  std::string Playing(int i) {
    auto* anim = Tile(i)->anim.get();
    return anim->isPlaying() ? anim->clip->name() : "";
  }

  locks_test::PuzzleWorld world;
  NeuronsGame* game = nullptr;
  int wins = 0;
};

TEST_F(RecipePairs, EqualIdsStayRevealedDifferentOnesTurnBack) {
  Turn(0);
  EXPECT_EQ(Playing(0), "show");
  EXPECT_FALSE(Tile(0)->circleCollider->enabled());
  // Tile 1 is "b" and tile 0 is "a", so the second turn sends both back.
  Turn(1);
  EXPECT_EQ(Playing(0), "hide");
  EXPECT_EQ(Playing(1), "hide");
  Tile(0)->colliderOn();  // the mark of the hide clip
  EXPECT_FALSE(game->selected1);
  // The same tile is used again, now with its equal: having been turned back does not keep it from
  // being paired later.
  Turn(0);
  Turn(2);
  EXPECT_TRUE(Tile(0)->onTrue);
  EXPECT_TRUE(Tile(2)->onTrue);
  EXPECT_EQ(Playing(2), "win");
  EXPECT_FALSE(Tile(2)->circleCollider->enabled());
  // Pair "b" is still hidden, so one revealed pair is not a win.
  EXPECT_EQ(wins, 0);
}

// Pair "b" is found by hand and SolveGame has to complete "a". The further CheckOnWin on the full
// board must not raise the count above one.
TEST_F(RecipePairs, SolvingAHalfSolvedBoardFiresOnce) {
  Turn(1);
  Turn(3);
  game->SolveGame();
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Tile(i)->onTrue) << i;
    EXPECT_FALSE(Tile(i)->circleCollider->enabled()) << i;
  }
  game->CheckOnWin();
  EXPECT_EQ(wins, 1);
}

// Links are matched to neighbours by index: tile 1 goes with the null entry, tile 2 with the
// particle system. Only tile 2 is solved, so its link has to light and the null entry has to be
// tolerated.
TEST_F(RecipePairs, ASolvedTileCopiesItsPictureFirstAndLightsItsLinks) {
  engine::GameObject* board = world.CreateObject("Board");
  // A sibling placed before the picture makes the check on index 0 meaningful: the copy has to
  // move ahead of it.
  world.CreateObject("Other", board);
  engine::GameObject* picture = world.CreateObject("Picture", board);
  picture->SetActive(false);
  Tile(0)->myImg = picture;
  auto* link = world.CreateWith<engine::ParticleSystem>("Link");
  // Otherwise the link could be playing before the tile lights it.
  link->playOnAwake = false;
  Tile(0)->myNeighbors = {Tile(1), Tile(2)};
  Tile(0)->particle = {nullptr, link};
  Tile(2)->onTrue = true;
  Tile(0)->myImgOn();
  Tile(0)->CheckOnParticleStart();
  // Stops the test here if the copy is missing, since the next lines read child 0 as the copy.
  ASSERT_EQ(board->transform().childCount(), 3);
  EXPECT_EQ(board->transform().GetChild(0)->gameObject().name(), "Picture(Clone)");
  EXPECT_TRUE(board->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(picture->activeSelf());
  EXPECT_TRUE(link->isPlaying());
}

}  // namespace
