/*
 * Drives SecatorMiniGame in a small world by calling its pointer handlers and CheckByRaycast, then
 * stepping frames of 0.02 s and reading the hand, the angle, the blockers and the piece count. The
 * fixture sets no animation, so a cut happens only where a test calls CheckByRaycast. The last
 * test sends its press through simulated input instead of calling the handlers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/physics2d/box_collider2d.h"
#include "minigames/games_shared/tests/games_fixture.h"
#include "minigames/secateurs/secator_mini_game.h"

namespace {

// Secateurs at the origin (a 2 x 2 box) with the hand shuttling between local y 0 and 1, closed
// at 30 degrees; the probe at (-1, 0); cut pieces rest at (-4, -4) turned by 90 degrees.
class SecateursTest : public games_test::GamesTest {
 protected:
  SecateursTest() {
    engine::GameObject* o = world.CreateObject("Secateurs");
    o->AddComponent<engine::BoxCollider2D>()->size = {2.f, 2.f};
    game = o->AddComponent<SecatorMiniGame>();
    game->secatorHand = &world.CreateObject("Hand", o)->transform();
    game->secatorHandMinPos = &world.CreateObject("Min", o)->transform();
    game->secatorHandMaxPos = &world.CreateObject("Max", o)->transform();
    game->secatorHandMaxPos->SetLocalPosition({0.f, 1.f, 0.f});
    game->HandleRotate = &world.CreateObject("Closed")->transform();
    game->HandleRotate->SetLocalEulerAngles({0.f, 0.f, 30.f});
    game->startCheckPos = &world.CreateObject("Probe")->transform();
    game->startCheckPos->SetPosition({-1.f, 0.f, 0.f});
    game->fallenPos = &world.CreateObject("Fallen")->transform();
    game->fallenPos->SetPosition({-4.f, -4.f, 0.f});
    game->fallenPos->SetEulerAngles({0.f, 0.f, 90.f});
    handleBlocker = world.CreateObject("HandleBlocker");
    handleBlocker->SetActive(false);
    game->BlockerHandleAnim = handleBlocker;
    foliageBlocker = world.CreateObject("FoliageBlocker");
    foliageBlocker->SetActive(false);
    game->BlockerFoliageAnim = foliageBlocker;
    // The green piece lies on the straight ray, half a unit from the probe, but its collider stays
    // off until the count reaches 0.
    green = Piece("Green", {-1.5f, 0.f, 0.f});
    game->greenFoliage = green->GetComponentInChildren<engine::BoxCollider2D>();
    game->greenFoliage->SetEnabled(false);
    game->onWin.AddListener([this] { ++wins; });
    // Lets Start record the open rotation in startRot before a test begins.
    world.Step();
  }

  // A piece that falls as a whole: its child "foliage" carries the collider the rays find.
  engine::GameObject* Piece(const std::string& name, engine::Vector3 at) {
    engine::GameObject* piece = world.CreateObject(name);
    piece->transform().SetPosition(at);
    engine::GameObject* leaf = world.CreateObject("foliage", piece);
    leaf->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
    return piece;
  }
  // MoveToMinFull turns the collider on at the end of the cycle, so an enabled box means the next
  // press can come.
  bool Ready() const { return game->GetComponent<engine::BoxCollider2D>()->enabled(); }
  void Press() {
    engine::PointerEventData data;
    game->OnPointerDown(data);
  }
  void Release() {
    engine::PointerEventData data;
    game->OnPointerUp(data);
  }
  float HandY() const { return game->secatorHand->localPosition().y; }
  float Angle() const { return game->transform().localEulerAngles().z; }

  SecatorMiniGame* game = nullptr;
  engine::GameObject* handleBlocker = nullptr;
  engine::GameObject* foliageBlocker = nullptr;
  engine::GameObject* green = nullptr;
  int wins = 0;
};

TEST_F(SecateursTest, HeldTheHandShuttlesBetweenTheStops) {
  Press();
  EXPECT_FALSE(Ready());
  EXPECT_TRUE(handleBlocker->activeSelf());
  float highest = 0.f;
  bool cameBack = false;
  for (int i = 0; i < 30; ++i) {
    world.Step(0.02f);
    highest = std::max(highest, HandY());
    // The exact comparison with 1 can hold because MoveToMax snaps the hand to its stop.
    if (highest == 1.f && HandY() < 0.5f) cameBack = true;
  }
  EXPECT_FLOAT_EQ(highest, 1.f) << "10 units per second";
  EXPECT_TRUE(cameBack);
}

TEST_F(SecateursTest, AReleaseStopsTheHandAfterATenthThenClosesCutsOpensAndGoesHome) {
  Press();
  world.StepFrames(3, 0.02f);
  Release();
  // Four frames make 0.08 s, still inside the 0.1 s that TimerForUp waits.
  world.StepFrames(4, 0.02f);
  const float moving = HandY();
  world.Step(0.02f);
  EXPECT_NE(HandY(), moving) << "it goes on for 0.1 s";
  // Two more frames take the time past 0.1 s, by when MoveObj has been stopped.
  world.StepFrames(2, 0.02f);
  const float stopped = HandY();
  world.StepFrames(10, 0.02f);
  EXPECT_FLOAT_EQ(HandY(), stopped) << "stopped where it was";
  EXPECT_GT(Angle(), 0.f) << "closing";
  EXPECT_LT(Angle(), 30.f);
  // These 10 s are less than the 15.5 s limit, yet enough, because Turn gets within its tolerance
  // early.
  world.StepFrames(500, 0.02f);
  EXPECT_NEAR(Angle(), 0.f, 0.2f) << "open again (to within the reached test) within 10 + 0.5 + 5 s";
  EXPECT_FLOAT_EQ(HandY(), 0.f);
  EXPECT_TRUE(Ready());
  EXPECT_FALSE(handleBlocker->activeSelf());
  EXPECT_FALSE(game->moveDown);
}

TEST_F(SecateursTest, ClosingEndsOnceTheRotationIsReached) {
  game->moveSpeedMove = 0.5f;  // closing at most 1 s, opening at most 0.5 s
  Press();
  Release();
  int closedAt = -1;
  for (int frame = 0; frame < 200 && closedAt < 0; ++frame) {
    world.Step(0.02f);
    // The closed pose lasts through the 0.5 s wait before opening, so a check each frame does not
    // miss it. Turn may stop about 0.16 degrees short, hence 29.8 and not 30.
    if (Angle() > 29.8f) closedAt = frame;
  }
  EXPECT_GE(closedAt, 0);
  // The 0.1 s delay and at most 1 s of closing come to 55 frames of 0.02 s.
  EXPECT_LE(closedAt, 60);
  world.StepFrames(100, 0.02f);
  EXPECT_TRUE(Ready());
}

TEST_F(SecateursTest, ACutDropsThePieceTheFirstRayFinds) {
  struct Case {
    engine::Vector3 leaf;
    bool falls;
  };
  // The rays start at x -1 and the straight one is 1.5 long, so it ends at -2.5, short of the leaf
  // at -3, whose near edge is at -2.9.
  const Case cases[] = {
      {{-2.f, 0.f, 0.f}, true},    // straight left
      {{-2.f, 0.45f, 0.f}, true},  // the upper ray
      {{-2.f, -0.45f, 0.f}, true}, // the lower ray
      {{-3.f, 0.f, 0.f}, false},   // beyond reach
      {{0.5f, 0.f, 0.f}, false},   // to the right
  };
  green->SetActive(false);
  for (const Case& c : cases) {
    engine::GameObject* piece = Piece("Piece", c.leaf);
    game->CheckByRaycast();
    // 3 s is ample: the longest fall here, from (-2, 0.45), is about 4.9 units, or 1 s at 5 units
    // per second. From (-2, -0.45) it takes about 0.8 s, time for some 80 degrees, so a piece can
    // land before its turn is complete.
    world.StepFrames(150, 0.02f);
    // Exact equality works because FoliageFall snaps the piece to fallenPos on arrival.
    EXPECT_EQ(piece->transform().position() == game->fallenPos->position(), c.falls)
        << c.leaf.x << ", " << c.leaf.y;
    if (c.falls) {
      EXPECT_GT(piece->transform().eulerAngles().z, 45.f) << "turning at 99 degrees per second until it lands";
    }
    engine::DestroyImmediate(piece);
  }
  EXPECT_EQ(game->countFoliages, 1);
}

TEST_F(SecateursTest, FourPiecesFreeTheGreenOneWhoseCutWins) {
  game->fallSound = Clip("rustle");
  for (int i = 0; i < 4; ++i) {
    Piece("Piece", {-1.2f, 0.f, 0.f});
    game->CheckByRaycast();
    EXPECT_TRUE(foliageBlocker->activeSelf());
    world.StepFrames(150, 0.02f);
    EXPECT_FALSE(foliageBlocker->activeSelf());
  }
  EXPECT_TRUE(game->greenFoliage->enabled());
  EXPECT_EQ(wins, 0);
  // The landed pieces at (-4, -4) are out of the rays' reach, so this cut finds the green one.
  game->CheckByRaycast();
  world.StepFrames(150, 0.02f);
  EXPECT_EQ(wins, 1);
  EXPECT_THAT(Played(), ::testing::ElementsAre(game->fallSound));
  // Takes the count from -1 to -2, where only won_ stops a second win.
  Piece("Piece", {-1.2f, 0.f, 0.f});
  game->CheckByRaycast();
  world.StepFrames(150, 0.02f);
  EXPECT_EQ(wins, 1) << "a later piece wins no more";
}

TEST_F(SecateursTest, AReleaseDuringAFallStopsThePieceUncounted) {
  engine::GameObject* piece = Piece("Piece", {-1.2f, 0.f, 0.f});
  game->CheckByRaycast();
  // 0.1 s into a fall of about 1 s, so the piece is still on its way when the release comes.
  world.StepFrames(5, 0.02f);
  Press();
  Release();
  // 0.2 s covers the 0.1 s delay, so the fall has been stopped before the position is read.
  world.StepFrames(10, 0.02f);
  const engine::Vector3 stoppedAt = piece->transform().position();
  world.StepFrames(100, 0.02f);
  EXPECT_EQ(piece->transform().position(), stoppedAt);
  EXPECT_EQ(game->countFoliages, 4);
  EXPECT_FALSE(foliageBlocker->activeSelf()) << "no piece falls any more";
}

TEST_F(SecateursTest, ThePressAndReleaseArriveThroughTheEventSystemWithTheColliderOff) {
  sim().Hold(ScreenOf({0.f, 0.f, 0.f}), 0.3f);
  PlayOut();
  // 18 s exceeds the longest cycle: 0.1 s of delay, 10 s of closing, 0.5 s for the cut and 5 s of
  // opening, plus the hand's way home.
  world.StepFrames(900, 0.02f);
  EXPECT_TRUE(Ready()) << "the release reached the secateurs and the cycle ended";
  EXPECT_FALSE(handleBlocker->activeSelf());
}

}  // namespace
