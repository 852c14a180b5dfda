/*
 * Tests the three games in a simulated world, mostly by calling pointer and trigger handlers
 * directly and then reading line vertices, splat flags or positions. The line and mop fixtures
 * count wins through a listener on the game's win event. Handlers called directly skip hit
 * testing; the tests that go through sim() or physics steps cover that route as well. Work done in
 * Update or by a body needs a world.Step before it can be checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/box_collider.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "minigames/games_shared/tests/games_fixture.h"
#include "minigames/trace_games/drag_line_point_to_point.h"
#include "minigames/trace_games/light_mini_game.h"
#include "minigames/trace_games/mop_mini_game_controller.h"

namespace {

using ::testing::ElementsAre;

// 25 points on a 5 x 5 grid of 1.5 units from (-3, -3), row by row in a snake, under an
// unscaled board whose pen draws the line.
class TraceGamesLineTest : public games_test::GamesTest {
 protected:
  TraceGamesLineTest() {
    engine::GameObject* board = world.CreateObject("Board");
    engine::GameObject* pen = world.CreateObject("Pen", board);
    line = pen->AddComponent<DragLinePointToPoint>();
    line->lineRenderer = pen->AddComponent<engine::LineRenderer>();
    line->lineRenderer->useWorldSpace = false;
    line->connectSound = Clip("click");
    line->OnWin.AddListener([this] { ++wins; });
    for (int i = 0; i < 25; ++i) {
      engine::GameObject* point = world.CreateObject("P" + std::to_string(i), board);
      point->transform().SetLocalPosition(Point(i));
      line->Positions.push_back(&point->transform());
    }
    world.Step();
  }
  // Even rows run left to right and odd rows right to left, so successive points are 1.5 apart.
  // For i = 7, row is 1 and col is 4 - 2 = 2, which gives (0, -1.5).
  static engine::Vector3 Point(int i) {
    const int row = i / 5;
    const int col = row % 2 == 0 ? i % 5 : 4 - i % 5;
    return {-3.f + 1.5f * static_cast<float>(col), -3.f + 1.5f * static_cast<float>(row), 0.f};
  }
  // Pointer data of `finger` 1.5 below a world point, so that the line's end is at the point.
  engine::PointerEventData Finger(engine::Vector3 lineEnd, int finger = 0) {
    // Cancels kRaise, which OnDrag adds to the pointer's world y.
    engine::PointerEventData data = At(lineEnd - engine::Vector3{0.f, 1.5f, 0.f}, &line->gameObject());
    data.pointerId = finger;
    return data;
  }
  void Down(int finger = 0) {
    engine::PointerEventData data = Finger(Point(0), finger);
    line->OnPointerDown(data);
  }
  void DrawTo(engine::Vector3 lineEnd, int finger = 0) {
    engine::PointerEventData data = Finger(lineEnd, finger);
    line->OnDrag(data);
  }
  void Up(int finger = 0) {
    engine::PointerEventData data = Finger(Point(0), finger);
    line->OnPointerUp(data);
  }
  int Count() const { return line->lineRenderer->positionCount(); }

  DragLinePointToPoint* line = nullptr;
  int wins = 0;
};

TEST_F(TraceGamesLineTest, OneStrokeThroughEveryPointWinsWithTwentySixLinePoints) {
  Down();
  EXPECT_EQ(Count(), 2);
  // Each call reaches one target, 24 in all, and takes the count from 2 to 26.
  for (int i = 1; i < 25; ++i) DrawTo(Point(i));
  EXPECT_EQ(Count(), 26);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(world.log().Contains("Win!"));
  EXPECT_FALSE(line->enabled());
  EXPECT_EQ(line->lineRenderer->GetPosition(25), line->lineRenderer->GetPosition(24));
  EXPECT_THAT(Played(), ElementsAre(line->connectSound));
}

TEST_F(TraceGamesLineTest, LiftingTheFingerStartsOverFromTheFirstPoint) {
  Down();
  for (int i = 1; i <= 10; ++i) DrawTo(Point(i));
  // Two vertices from the press plus ten connections; vertex 11 is the live end, which Connect
  // placed at point 10.
  EXPECT_EQ(Count(), 12);
  EXPECT_EQ(line->lineRenderer->GetPosition(11), Point(10));
  Up();
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(line->lineRenderer->GetPosition(0), Point(0));
  Down();
  // Point 5 is (3, -1.5), far from the box around point 1 at (-1.5, -3), so only the live end
  // moves.
  DrawTo(Point(5));
  EXPECT_EQ(Count(), 2) << "the next stroke needs the second point first";
  DrawTo(Point(1));
  EXPECT_EQ(Count(), 3);
}

TEST_F(TraceGamesLineTest, ASecondFingerIsIgnored) {
  Down(0);
  // curPointer already holds 0, so the press, drag and release of pointer 1 each return early;
  // pointer 0's stroke then continues.
  Down(1);
  DrawTo(Point(1), 1);
  EXPECT_EQ(Count(), 2);
  Up(1);
  EXPECT_EQ(Count(), 2);
  DrawTo(Point(1), 0);
  EXPECT_EQ(Count(), 3);
}

TEST_F(TraceGamesLineTest, TheTargetBoxReachesPointFifteenHundredthsAround) {
  struct Case {
    engine::Vector2 off;
    bool connects;
  };
  // Offsets stay at least 0.01 away from the 0.15 edge, so float rounding cannot decide the
  // outcome.
  const Case cases[] = {{{0.f, 0.1f}, true},   {{0.14f, -0.14f}, true}, {{0.f, 0.16f}, false},
                        {{-0.16f, 0.f}, false}};
  for (const Case& c : cases) {
    // The first Up finds no stroke and does nothing; the later ones drop the line to one vertex,
    // so each case starts from the two that Down sets.
    Up();
    Down();
    DrawTo(Point(1) + engine::Vector3{c.off.x, c.off.y, 0.f});
    EXPECT_EQ(Count() == 3, c.connects) << c.off.x << ", " << c.off.y;
  }
}

TEST_F(TraceGamesLineTest, ALineWithNoPointsIsAnErrorAndNeverWins) {
  line->Positions.clear();
  // Toggling runs OnEnable again with the list empty, so a missing first point is met before any
  // press.
  line->SetEnabled(false);
  line->SetEnabled(true);
  // HasAllPoints fails before curPointer is set, so the drag and release that follow match no
  // stroke.
  Down();
  DrawTo({0.f, 0.f, 0.f});
  Up();
  EXPECT_EQ(wins, 0);
  EXPECT_EQ(Count(), 1) << "no stroke starts";
  EXPECT_THAT(world.log().Errors(), ::testing::Contains(::testing::HasSubstr("'Positions' of Board/Pen holds 0 of 25")));
}

TEST_F(TraceGamesLineTest, ReEnablingPutsTheLineBackToItsFirstPoint) {
  Down();
  DrawTo(Point(1));
  line->SetEnabled(false);
  line->SetEnabled(true);
  EXPECT_EQ(Count(), 1);
  // OnDisable dropped the pointer id and no new press came, so the drag is ignored even though the
  // finger never lifted.
  DrawTo(Point(2));
  EXPECT_EQ(Count(), 1) << "no finger draws after the re-enabling";
}

// A mop with three splats; the first shows.
class TraceGamesMopTest : public games_test::GamesTest {
 protected:
  TraceGamesMopTest() {
    engine::GameObject* o = world.CreateObject("Mop");
    // z is 2 so that a press, which sets z to 0, and the return to the start can be told apart.
    o->transform().SetPosition({-3.f, -3.f, 2.f});
    o->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.f;
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->size = {0.5f, 0.5f};
    box->isTrigger = true;
    o->AddComponent<engine::SpriteRenderer>();
    mop = o->AddComponent<MopMiniGameController>();
    mop->MoveSound = {Clip("swish")};
    zone = world.CreateObject("Zone");
    zone->SetActive(false);
    mop->zoneLimit = zone;
    for (int i = 0; i < 3; ++i) {
      mop->splats.push_back(world.CreateObject("Splat" + std::to_string(i)));
      mop->splats.back()->SetActive(i == 0);
    }
    engine::GameObject* s = world.CreateObject("splatColl");
    s->transform().SetPosition({0.f, 2.f, 0.f});
    auto* sbox = s->AddComponent<engine::BoxCollider2D>();
    sbox->size = {1.f, 1.f};
    sbox->isTrigger = true;
    splat = sbox;
    mop->onWin.AddListener([this] { ++wins; });
    world.Step(0.02f);
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const auto& s : mop->splats) shown.push_back(s->activeSelf());
    return shown;
  }

  MopMiniGameController* mop = nullptr;
  engine::GameObject* zone = nullptr;
  engine::Collider2D* splat = nullptr;
  int wins = 0;
};

TEST_F(TraceGamesMopTest, EverySecondContactWipesTheCurrentSplatAndTheLastOneWins) {
  struct Step {
    std::vector<bool> shown;
    int wins;
  };
  // One row per contact: contacts 1, 3 and 5 only use up splatHp, contacts 2, 4 and 6 wipe, and
  // the last two come after the win and change nothing.
  const Step steps[] = {
      {{true, false, false}, 0},   {{false, true, false}, 0}, {{false, true, false}, 0},
      {{false, false, true}, 0},   {{false, false, true}, 0}, {{false, false, false}, 1},
      {{false, false, false}, 1},  {{false, false, false}, 1},
  };
  int contact = 0;
  for (const Step& s : steps) {
    mop->OnTriggerEnter2D(*splat);
    ++contact;
    EXPECT_EQ(Shown(), s.shown) << "contact " << contact;
    EXPECT_EQ(wins, s.wins) << "contact " << contact;
  }
  EXPECT_THAT(Played(), ElementsAre(mop->MoveSound.front()));
}

TEST_F(TraceGamesMopTest, OtherCollidersDoNotCount) {
  engine::GameObject* other = world.CreateObject("Bucket");
  auto* box = other->AddComponent<engine::BoxCollider2D>();
  mop->OnTriggerEnter2D(*box);
  EXPECT_EQ(mop->splatHp, 1);
}

TEST_F(TraceGamesMopTest, WhileEnabledOtherQueriesStillStartInsideColliders) {
  engine::GameObject* crate = world.CreateObject("Crate");
  crate->transform().SetPosition({5.f, 5.f, 0.f});
  crate->AddComponent<engine::BoxCollider2D>()->size = {1.f, 1.f};
  world.Step(0.02f);
  ASSERT_TRUE(mop->isActiveAndEnabled());
  EXPECT_TRUE(engine::Physics2D::queriesStartInColliders());
  // The ray starts at the crate's centre, so the crate is hit only if queries count the collider
  // they start in.
  const auto hits = engine::Physics2D::RaycastAll({5.f, 5.f}, {1.f, 0.f}, 2.f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(&hits[0].collider->gameObject(), crate);
}

TEST_F(TraceGamesMopTest, DraggedItWipesThroughPhysicsAndGoesHomeOnRelease) {
  engine::PointerEventData data = At({-3.f, -3.f, 0.f}, &mop->gameObject());
  mop->OnPointerDown(data);
  EXPECT_EQ(mop->transform().position().z, 0.f);
  // Each step moves 0.3 in x and 0.5 in y. The boxes overlap once both centre distances are under
  // 0.75, first at step 9 at (-0.3, 1.5), and the mop is still inside at step 10, so there is a
  // single enter.
  for (int i = 1; i <= 10; ++i) {
    data = At(engine::Vector3::Lerp({-3.f, -3.f, 0.f}, {0.f, 2.f, 0.f}, static_cast<float>(i) / 10.f), &mop->gameObject());
    mop->OnDrag(data);
    world.Step(0.02f);
  }
  EXPECT_TRUE(zone->activeSelf());
  EXPECT_EQ(mop->mySprite->sortingOrder, 15);
  EXPECT_EQ(mop->splatHp, 0) << "one pass over the splat";
  mop->OnPointerUp(data);
  world.StepFrames(3, 0.02f);
  EXPECT_EQ(mop->transform().position(), (engine::Vector3{-3.f, -3.f, 2.f}));
  EXPECT_FALSE(zone->activeSelf());
  EXPECT_EQ(mop->mySprite->sortingOrder, 15) << "it stays on top";
}

class TraceGamesLightTest : public games_test::GamesTest {
 protected:
  TraceGamesLightTest() {
    engine::GameObject* o = world.CreateObject("Light");
    o->AddComponent<engine::BoxCollider2D>()->size = {1.f, 1.f};
    light = o->AddComponent<LightMiniGame>();
    engine::GameObject* box = world.CreateObject("Box");
    // With size 4 x 4 and its centre at (1, 0), the box spans x from -1 to 3 and y from -2 to 2.
    box->transform().SetPosition({1.f, 0.f, 0.f});
    light->fittingBox = box->AddComponent<engine::BoxCollider>();
    light->fittingBox->size = {4.f, 4.f, 1.f};
    world.Step();
  }
  LightMiniGame* light = nullptr;
};

TEST_F(TraceGamesLightTest, ItFollowsThePointerOnlyInsideTheBoxEdgesIncluded) {
  struct Case {
    engine::Vector2 pointer;
    engine::Vector3 expected;
  };
  const Case cases[] = {
      {{1.5f, 1.f}, {1.5f, 1.f, -4.f}},
      {{3.5f, 1.f}, {1.5f, 1.f, -4.f}},   // outside: stays
      {{-1.f, -2.f}, {-1.f, -2.f, -4.f}}, // both edges
      {{0.f, 2.5f}, {-1.f, -2.f, -4.f}},
      {{2.f, 0.f}, {2.f, 0.f, -4.f}},     // back inside: jumps
  };
  for (const Case& c : cases) {
    light->x = c.pointer.x;
    light->y = c.pointer.y;
    world.Step();
    EXPECT_EQ(light->transform().position(), c.expected) << c.pointer.x << ", " << c.pointer.y;
  }
}

TEST_F(TraceGamesLightTest, ADragOnItsColliderMovesTheLight) {
  // Both ends lie inside the box, and the press lands on the light's 1 x 1 collider at the origin.
  sim().Drag(ScreenOf({0.f, 0.f, 0.f}), ScreenOf({2.f, 1.f, 0.f}), 0.3f);
  PlayOut();
  world.Step();
  EXPECT_NEAR(light->x, 2.f, 1e-4f);
  EXPECT_NEAR(light->transform().position().y, 1.f, 1e-4f);
  EXPECT_EQ(light->transform().position().z, -4.f);
}

}  // namespace

namespace {

TEST_F(TraceGamesLineTest, AFingerTracingThroughEveryPointWins) {
  // The finger's path spans x from -3 to 3 and y from -4.5 to 1.5, so a 10 x 10 collider catches
  // the press and every move.
  line->gameObject().AddComponent<engine::BoxCollider2D>()->size = {10.f, 10.f};
  const engine::Vector3 below{0.f, 1.5f, 0.f};
  sim().Press(ScreenOf(Point(0) - below));
  world.Step();
  for (int i = 1; i < 25; ++i) {
    sim().MoveTo(ScreenOf(Point(i) - below));
    world.Step();
  }
  sim().Release();
  PlayOut();
  EXPECT_EQ(wins, 1);
  // The win already cleared curPointer, so Release leaves the 26 vertices.
  EXPECT_EQ(Count(), 26);
}

}  // namespace
