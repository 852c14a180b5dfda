/*
 * Plays the puzzle on a small board by calling the queens' pointer handlers directly and stepping
 * physics between the calls. The steps matter: a queen learns its square from trigger contacts, so
 * a release without them would judge an old square. DropOn turns a square number into a position
 * and DropAt performs the whole pick-up, drag and release; the tests then read the queens' state,
 * colours, sorting orders and the log. The last test sends the same move through simulated finger
 * input instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "minigames/eight_queens/chess_mini_game.h"
#include "minigames/games_shared/tests/games_fixture.h"

namespace {

using ::testing::ElementsAre;

// A 3 x 3 board of "boxChess" squares "1".."9" (square n at column (n - 1) % 3, row (n - 1) / 3,
// one unit each), an "Out" area right of it, and two queens waiting at x = -3.
class EightQueensTest : public games_test::GamesTest {
 protected:
  // Builds the scene in dependency order: the manager exists before the queens that point to it.
  // "Out" carries the square tag but has no number for a name, while "Table" has a collider and no
  // such tag, which gives the tests two different kinds of wrong target.
  EightQueensTest() {
    for (int n = 1; n <= 9; ++n) Square(std::to_string(n), SquareAt(n), {1.f, 1.f});
    Square("Out", {5.f, 1.f, 0.f}, {2.f, 3.f});
    engine::GameObject* table = world.CreateObject("Table");
    table->transform().SetPosition({-7.f, 1.f, 0.f});
    table->AddComponent<engine::BoxCollider2D>()->size = {1.f, 1.f};
    manager = world.CreateWith<ChessMiniGameManager>("Chess");
    blocker = world.CreateObject("Blocker");
    blocker->SetActive(false);
    manager->Blocker = blocker;
    manager->OnWin.AddListener([this] { ++wins; });
    queens = world.CreateObject("Queens");
    // Queen 0 waits at (-3, 0, 0.5) with order 3 and queen 1 at (-3, 2, 0.5) with order 5. The
    // unequal orders let the sorting test tell a queen's own base from its rank, and the depth of
    // 0.5 differs from the board's 0.
    for (int i = 0; i < 2; ++i) manager->FerzList.push_back(Queen("Q" + std::to_string(i), {-3.f, 2.f * i, 0.5f}, 3 + 2 * i));
    // One step lets the components start, which records each queen's place, order and colour
    // before a test moves anything.
    world.Step(0.02f);
  }

  // The divisions stay in integers until the cast: n = 6 gives column 5 % 3 = 2 and row 5 / 3 = 1,
  // so (2, 1, 0).
  static engine::Vector3 SquareAt(int n) {
    return {static_cast<float>((n - 1) % 3), static_cast<float>((n - 1) / 3), 0.f};
  }
  void Square(const std::string& name, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject* o = world.CreateObject(name);
    o->SetTag("boxChess");
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = true;
  }
  // The trigger sits on a child because the collider check looks for its queen among its parents.
  // Its radius of 0.1 is small against the one-unit squares, so a queen at a square's centre
  // touches that square alone. Gravity is off so that waiting queens do not sink while physics
  // steps.
  ChessMiniGameFerzControll* Queen(const std::string& name, engine::Vector3 at, int order) {
    engine::GameObject* o = world.CreateObject(name, queens);
    o->transform().SetPosition(at);
    o->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.f;
    o->AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
    auto* queen = o->AddComponent<ChessMiniGameFerzControll>();
    queen->Manager = manager;
    queen->center = &o->transform();
    engine::GameObject* contacts = world.CreateObject("ColliderForContacts", o);
    auto* circle = contacts->AddComponent<engine::CircleCollider2D>();
    circle->radius = 0.1f;
    circle->isTrigger = true;
    contacts->AddComponent<ChessMiniGameFerzColliderCheck>();
    return queen;
  }
  // Looks the queen up by scene path, because sorting reorders FerzList and an index into that
  // list may name another queen after a drop.
  ChessMiniGameFerzControll& Q(int i) { return *world.world().Find("Queens/Q" + std::to_string(i))->GetComponent<ChessMiniGameFerzControll>(); }
  // Picks the queen up, drags it to `at` over ten physics steps and lets go.
  void DropAt(ChessMiniGameFerzControll& queen, engine::Vector3 at) {
    const engine::Vector3 from = queen.transform().position();
    engine::PointerEventData data = At(from, &queen.gameObject());
    queen.OnPointerDown(data);
    for (int i = 1; i <= 10; ++i) {
      // From (-3, 0) to (0, 0) each pass moves the pointer 0.3 units, and the step after it lets
      // physics report the squares entered on the way.
      data = At(engine::Vector3::Lerp(from, at, static_cast<float>(i) / 10.f), &queen.gameObject());
      queen.OnDrag(data);
      world.Step(0.02f);
    }
    // Two more steps let the last contacts arrive before the release decides on a square.
    world.StepFrames(2, 0.02f);
    queen.OnPointerUp(data);
  }
  void DropOn(ChessMiniGameFerzControll& queen, int square) { DropAt(queen, SquareAt(square)); }
  bool Red(ChessMiniGameFerzControll& queen) { return queen.mySprite->color == engine::Color::red(); }

  ChessMiniGameManager* manager = nullptr;
  engine::GameObject* blocker = nullptr;
  engine::GameObject* queens = nullptr;
  int wins = 0;
};

TEST_F(EightQueensTest, QueensOnOneLineTurnRedAndOthersStayWhite) {
  struct Case {
    int first;
    int second;
    bool attack;
  };
  const Case cases[] = {
      {1, 3, true},   // a row
      {2, 8, true},   // a column
      {1, 9, true},   // a diagonal
      {3, 5, true},   // the other diagonal
      {1, 6, false},  // a knight's move
      {4, 3, false},
  };
  for (const Case& c : cases) {
    DropOn(Q(0), c.first);
    DropOn(Q(1), c.second);
    // Both colours are checked because the second drop must also recolour the queen that was
    // already standing.
    EXPECT_EQ(Red(Q(0)), c.attack) << c.first << " and " << c.second;
    EXPECT_EQ(Red(Q(1)), c.attack) << c.first << " and " << c.second;
    EXPECT_EQ(Q(0).myBox, c.first);
    EXPECT_EQ(Q(1).myBox, c.second);
    // Both queens go home before the next case, so its first drop meets no placed queen from this
    // one.
    Q(0).goOnStartPos();
    Q(1).goOnStartPos();
    world.StepFrames(3, 0.02f);
  }
}

TEST_F(EightQueensTest, MovingTheOtherQueenAwayClearsTheRedAtTheNextDrop) {
  DropOn(Q(0), 1);
  DropOn(Q(1), 2);
  ASSERT_TRUE(Red(Q(0)));
  // Squares 1 and 2 share a row, so messages from that attack are dropped here and the final check
  // covers the next drop only.
  world.log().Clear();
  DropOn(Q(1), 6);
  EXPECT_FALSE(Red(Q(0)));
  EXPECT_FALSE(Red(Q(1)));
  EXPECT_TRUE(world.log().Texts().empty()) << "no attacker to name";
}

TEST_F(EightQueensTest, DropsOffTheSquaresSendTheQueenBack) {
  const engine::Vector3 home = Q(0).startPosition;
  struct Case {
    const char* what;
    engine::Vector3 at;
  };
  // The first target has the square tag but no numeric name; the second lacks the tag.
  const Case cases[] = {{"the Out area", {5.f, 1.f, 0.f}}, {"a collider that is no square", {-7.f, 1.f, 0.f}}};
  for (const Case& c : cases) {
    // The queen is placed again for each case, so the bad drop has to undo a real placement and
    // not merely leave a waiting queen alone.
    DropOn(Q(0), 5);
    ASSERT_TRUE(Q(0).placed);
    DropAt(Q(0), c.at);
    EXPECT_FALSE(Q(0).placed) << c.what;
    EXPECT_EQ(Q(0).myBox, -1) << c.what;
    EXPECT_EQ(Q(0).nameBox, "") << c.what;
    EXPECT_EQ(Q(0).transform().position(), home) << c.what;
  }
  DropAt(Q(0), home);
  EXPECT_FALSE(Q(0).placed) << "its own place";
  EXPECT_EQ(Q(0).transform().position(), home);
}

TEST_F(EightQueensTest, ASquareWhoseNameIsNoNumberIsAnErrorAndSendsTheQueenBack) {
  // The helper gives "Corner" the square tag, so the failure comes from its name alone. The
  // matcher at the end accepts exactly one error.
  Square("Corner", {-3.f, -3.f, 0.f}, {1.f, 1.f});
  DropAt(Q(0), {-3.f, -3.f, 0.f});
  EXPECT_FALSE(Q(0).placed);
  EXPECT_EQ(Q(0).myBox, -1);
  EXPECT_EQ(Q(0).transform().position(), Q(0).startPosition);
  EXPECT_THAT(world.log().Errors(), ElementsAre(::testing::HasSubstr("'Corner'")));
}

TEST_F(EightQueensTest, ADropOnAnOccupiedSquareSendsTheDroppedQueenBack) {
  DropOn(Q(0), 5);
  DropOn(Q(1), 5);
  EXPECT_TRUE(Q(0).placed);
  // A placed queen takes x and y from the square but keeps its own depth: (1, 1, 0.5) on square 5.
  EXPECT_EQ(Q(0).transform().position(), (SquareAt(5) + engine::Vector3{0.f, 0.f, 0.5f}));
  EXPECT_FALSE(Q(1).placed);
  EXPECT_EQ(Q(1).transform().position(), Q(1).startPosition);
}

TEST_F(EightQueensTest, AllPlacedAndSafeWinsHalfASecondLater) {
  DropOn(Q(0), 1);
  DropOn(Q(1), 3);
  EXPECT_FALSE(blocker->activeSelf()) << "one red: no win";
  DropOn(Q(1), 6);
  EXPECT_TRUE(blocker->activeSelf());
  // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay; the 10 after them reach 0.6 s.
  world.StepFrames(20, 0.02f);
  EXPECT_EQ(wins, 0);
  world.StepFrames(10, 0.02f);
  EXPECT_EQ(wins, 1);
}

TEST_F(EightQueensTest, TintedQueensWinByTheirOwnStartColour) {
  // The start colour was already taken in the fixture's first step, so the tint has to be written
  // to both the sprite and startColor.
  for (int i : {0, 1}) Q(i).startColor = Q(i).mySprite->color = {0.8f, 0.6f, 0.3f, 1.f};
  DropOn(Q(0), 1);
  DropOn(Q(1), 6);
  EXPECT_EQ(Q(1).mySprite->color, Q(1).startColor) << "an unattacked queen keeps its tint";
  world.StepFrames(40, 0.02f);
  EXPECT_TRUE(blocker->activeSelf());
  EXPECT_EQ(wins, 1);
}

TEST_F(EightQueensTest, SortingOrdersFollowTheSquareNumbersWithWaitingQueensFirst) {
  DropOn(Q(0), 9);
  // A queen's order is its starting order plus its rank. Queen 1 still waits with myBox -1, which
  // ranks before 9, so it gets 5 + 0 and queen 0 gets 3 + 1.
  EXPECT_EQ(Q(1).mySprite->sortingOrder, 5 + 0);
  EXPECT_EQ(Q(0).mySprite->sortingOrder, 3 + 1);
  DropOn(Q(1), 4);
  EXPECT_EQ(Q(1).mySprite->sortingOrder, 5 + 0);
  EXPECT_EQ(Q(0).mySprite->sortingOrder, 3 + 1);
  // The list itself is reordered: queen 1 on square 4 now comes before queen 0 on square 9.
  EXPECT_THAT(std::vector<int>({manager->FerzList[0]->myBox, manager->FerzList[1]->myBox}), ElementsAre(4, 9));
}

TEST_F(EightQueensTest, AHeldQueenDrawsOnTopAndLiftsToTheBoardPlane) {
  engine::PointerEventData data = At(Q(0).transform().position(), &Q(0).gameObject());
  Q(0).upSound = Clip("lift");
  Q(0).OnPointerDown(data);
  EXPECT_EQ(Q(0).transform().position().z, 0.f);
  EXPECT_THAT(Played(), ElementsAre(Q(0).upSound));
  // This point lies left of the board, whose squares begin at x = -0.5, so the release below sends
  // the queen home.
  data = At({-2.5f, 0.5f, 0.f}, &Q(0).gameObject());
  Q(0).OnDrag(data);
  EXPECT_EQ(Q(0).mySprite->sortingOrder, 15);
  world.StepFrames(3, 0.02f);
  EXPECT_NEAR(Q(0).transform().position().x, -2.5f, 1e-4f);
  Q(0).OnPointerUp(data);
  EXPECT_EQ(Q(0).transform().position().z, 0.5f);
  EXPECT_EQ(Q(0).mySprite->sortingOrder, 3) << "back at its place, ranked first";
}

}  // namespace

namespace {

TEST_F(EightQueensTest, AFingerDragsAQueenOntoASquare) {
  // Works in screen coordinates through the input simulation, so picking the queen under the
  // finger is covered too, which the direct handler calls skip.
  sim().Drag(ScreenOf(Q(1).transform().position()), ScreenOf(SquareAt(5)), 0.5f);
  PlayOut();
  world.StepFrames(2, 0.02f);
  EXPECT_TRUE(Q(1).placed);
  EXPECT_EQ(Q(1).myBox, 5);
  EXPECT_EQ(Q(1).transform().position(), (SquareAt(5) + engine::Vector3{0.f, 0.f, 0.5f}));
}

}  // namespace
