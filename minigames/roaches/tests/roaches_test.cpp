/*
 * Tests the roach game with real bodies, colliders and coroutines in a stepped world. Most tests
 * set positions and onPot by hand and call the pointer handlers directly, so each timing can be
 * counted in frames of 0.02 s; the last one drags through simulated input instead. The fixture's
 * roaches run at 4 units per second and escape after 1 s, and the expected frame counts are worked
 * out from these values and the half-second collider timers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "minigames/games_shared/tests/games_fixture.h"
#include "minigames/roaches/lighter_draggble.h"
#include "minigames/roaches/lighters_rose_mini_game_manager.h"
#include "minigames/roaches/roach_anim_move_to.h"

namespace {

using ::testing::ElementsAre;

// Three roaches at x = -3, 0, 3 (bodies without gravity), a glass at (0, -3), and the leave point
// at (6, 0).
class RoachesTest : public games_test::GamesTest {
 protected:
  RoachesTest() {
    manager = world.CreateWith<LightersRoseMiniGameManager>("Game");
    // Two of three, so that fewer, exactly enough and too many can all be tested.
    manager->countForWin = 2;
    manager->onWin.AddListener([this] { ++wins; });
    manager->onEnable.AddListener([this] { ++enables; });
    glass = world.CreateObject("Glass");
    manager->parrentToPosUnderGlass = &glass->transform();
    engine::GameObject* leave = world.CreateObject("Leave");
    leave->transform().SetPosition({6.f, 0.f, 0.f});
    manager->positionToLeave = &leave->transform();
    for (float x : {-3.f, 0.f, 3.f}) manager->lighters.push_back(Roach(x));
    // Start has to run before a test moves anything, because it records startPos and the leave
    // point.
    world.Step();
  }

  // Is called while the list is being filled, so the list's size gives each roach its own number.
  lighterDraggble* Roach(float x) {
    engine::GameObject* o = world.CreateObject("Roach" + std::to_string(manager->lighters.size()));
    o->transform().SetPosition({x, 0.f, 0.f});
    o->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.f;
    // Strong drag makes a flicked body lose its speed quickly.
    o->GetComponent<engine::Rigidbody2D>()->drag = 20.f;
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
    auto* roach = o->AddComponent<lighterDraggble>();
    roach->Manager = manager;
    roach->SpeedRoach = 4.f;
    roach->secondToLeave = 1.f;
    // The feeler has to be the first child, where SetColliders and CollidersOn look for it.
    engine::GameObject* feeler = world.CreateObject("Feeler", o);
    auto* trigger = feeler->AddComponent<engine::CircleCollider2D>();
    trigger->radius = 0.2f;
    trigger->isTrigger = true;
    feeler->AddComponent<lighterRoach>()->parrentRoach = roach;
    return roach;
  }
  lighterDraggble& R(int i) { return *manager->lighters[static_cast<std::size_t>(i)]; }
  // True only when both colliders are on, so a false result does not tell which one is off.
  static bool CollidersOn(lighterDraggble& roach) {
    return roach.GetComponent<engine::CircleCollider2D>()->enabled() &&
           roach.transform().GetChild(0)->GetComponent<engine::CircleCollider2D>()->enabled();
  }
  // Presses at the roach's own position, so the drag reference starts at its centre.
  void Press(lighterDraggble& roach) {
    engine::PointerEventData data = At(roach.transform().position(), &roach.gameObject());
    roach.OnPointerDown(data);
  }
  // Needs no position, as OnPointerUp ignores its event data.
  void Release(lighterDraggble& roach) {
    engine::PointerEventData data;
    roach.OnPointerUp(data);
  }

  LightersRoseMiniGameManager* manager = nullptr;
  engine::GameObject* glass = nullptr;
  int wins = 0;
  int enables = 0;
};

TEST_F(RoachesTest, ATapLeavesTheRoachReadyHalfASecondLaterAndWanderingAfterThat) {
  lighterDraggble& roach = R(1);
  Press(roach);
  Release(roach);
  EXPECT_FALSE(roach.clickOn);
  // 30 frames are 0.6 s, just past the two half-second timers.
  world.StepFrames(30, 0.02f);
  EXPECT_TRUE(roach.clickOn);
  EXPECT_TRUE(CollidersOn(roach)) << "the enabling started second takes effect last";
  float farthest = 0.f;
  // 300 frames are 6 s, longer than the longest wait of 5 s, so at least one stroll has begun.
  for (int frame = 0; frame < 300; ++frame) {
    world.Step(0.02f);
    farthest = std::max(farthest, (roach.transform().position() - roach.startPos).magnitude());
  }
  EXPECT_GT(farthest, 0.f) << "it wanders after a further 0.1 to 5 s";
  // The farthest corner of a stroll is 0.3 away on both axes, about 0.424 in all.
  EXPECT_LE(farthest, 0.43f) << "around its place";
}

TEST_F(RoachesTest, FlickedAwayItRunsHomeWithItsCollidersOffUntilHalfASecondAfter) {
  lighterDraggble& roach = R(0);
  Press(roach);
  // Placing the roach 2 units from home stands in for the slide; the run back takes 0.5 s, or 25
  // frames.
  roach.transform().SetPosition({-3.f, 2.f, 0.f});
  Release(roach);
  world.StepFrames(30, 0.02f);
  EXPECT_FALSE(CollidersOn(roach));
  // 0.8 s after the release: the roach is home, but the timer that began on arrival has not run
  // out.
  world.StepFrames(10, 0.02f);
  EXPECT_EQ(roach.transform().position(), roach.startPos) << "2 units at 4 units per second";
  EXPECT_FALSE(CollidersOn(roach));
  // Now at 1.32 s, past the 0.5 s run and the 0.5 s wait together.
  world.StepFrames(26, 0.02f);
  EXPECT_TRUE(CollidersOn(roach));
}

TEST_F(RoachesTest, UnderTheGlassItRestsThenEscapesToTheLeavePointAndHome) {
  lighterDraggble& roach = R(2);
  roach.leaveSound = Clip("scurry");
  Press(roach);
  roach.transform().SetPosition({3.f, -3.f, 0.f});
  // Set by hand, since no glass collider exists in this world.
  roach.onPot = true;
  Release(roach);
  EXPECT_EQ(wins, 0);
  // 0.9 s, still inside the 1 s of rest; the next ten frames pass it.
  world.StepFrames(45, 0.02f);
  EXPECT_TRUE(roach.onPot);
  EXPECT_EQ(roach.transform().position(), (engine::Vector3{3.f, -3.f, 0.f}));
  world.StepFrames(10, 0.02f);
  EXPECT_FALSE(roach.onPot);
  EXPECT_THAT(Played(), ElementsAre(roach.leaveSound));
  float farthest = 0.f;
  // The way to (6, 0) is about 4.24 units and the way home 3, together about 1.8 s. The roach had
  // already left when this loop began, so 90 frames are enough.
  for (int frame = 0; frame < 90; ++frame) {
    world.Step(0.02f);
    farthest = std::max(farthest, roach.transform().position().x);
  }
  EXPECT_FLOAT_EQ(farthest, 6.f) << "it ran by the leave point";
  EXPECT_EQ(roach.transform().position(), roach.startPos);
  EXPECT_FALSE(CollidersOn(roach));
  world.StepFrames(26, 0.02f);
  EXPECT_TRUE(CollidersOn(roach));
}

TEST_F(RoachesTest, EnoughRoachesUnderTheGlassWinOnceAndOnlyExactlyThatManyAreAttached) {
  struct Case {
    int underGlass;
    bool attached;
  };
  for (const Case c : {Case{2, true}, Case{3, false}}) {
    // Marks the first underGlass roaches and clears the rest, so both cases begin from known
    // marks.
    for (int i = 0; i < 3; ++i) R(i).onPot = i < c.underGlass;
    wins = 0;
    manager->winGame = false;
    // Detaches what the previous case attached; otherwise the second case would find roach 0 still
    // on the glass.
    for (int i = 0; i < 3; ++i) R(i).transform().SetParent(nullptr);
    // The marks are already set, so this release wins. The next one judges the same count again
    // and must not add a win.
    Release(R(0));
    Release(R(1));
    EXPECT_EQ(wins, 1) << c.underGlass << " under the glass";
    EXPECT_TRUE(manager->winGame);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(CollidersOn(R(i)));
    const bool onGlass = R(0).transform().parent() == &glass->transform();
    EXPECT_EQ(onGlass, c.attached) << c.underGlass << " under the glass";
  }
  // 2 s are twice the resting time, so the timer started before the win has woken and found the
  // game over.
  world.StepFrames(100, 0.02f);
  EXPECT_TRUE(R(0).onPot) << "won: roaches under the glass no longer escape";
}

// The release of roach 2 starts a routine that ends by switching its colliders on. The win comes
// while that routine is pending, so the routine has to check winGame at its end.
TEST_F(RoachesTest, ARoachOnItsWayHomeAtTheWinKeepsItsCollidersOff) {
  struct Case {
    const char* what;
    engine::Vector3 releasedAt;
  };
  for (const Case c : {Case{"flicked away", {3.f, 2.f, 0.f}}, Case{"tapped at home", {3.f, 0.f, 0.f}}}) {
    manager->winGame = false;
    for (int i = 0; i < 3; ++i) R(i).onPot = false;
    Press(R(2));
    R(2).transform().SetPosition(c.releasedAt);
    Release(R(2));
    R(0).onPot = R(1).onPot = true;
    Release(R(0));
    ASSERT_TRUE(manager->winGame) << c.what;
    // 2 s cover the longer case: 0.5 s of running and 0.5 s of waiting.
    world.StepFrames(100, 0.02f);
    EXPECT_FALSE(CollidersOn(R(2))) << c.what;
  }
}

TEST_F(RoachesTest, TheSolvedStateIsStoredByOnWinFuncAndClosesTheGameAtTheNextOpening) {
  // Nothing is stored yet, so this reset goes through and leaves the colliders on.
  manager->ResetIfBackBtn();
  EXPECT_TRUE(CollidersOn(R(0)));
  manager->onWinFunc();
  EXPECT_EQ(engine::Prefs::GetInt("MiniGameLighter"), 1);
  R(0).SetColliders(false);
  R(0).transform().SetPosition({1.f, 1.f, 0.f});
  manager->ResetIfBackBtn();
  EXPECT_FALSE(CollidersOn(R(0))) << "solved: the back button resets nothing";
  EXPECT_EQ(R(0).transform().position(), (engine::Vector3{1.f, 1.f, 0.f}));

  R(1).onPot = true;
  R(2).SetColliders(true);
  // Switching the object off and on runs OnEnable again, which reads the stored state as a new
  // opening would.
  manager->gameObject().SetActive(false);
  // Drops the enablings counted during the setup.
  enables = 0;
  manager->gameObject().SetActive(true);
  EXPECT_EQ(enables, 1);
  EXPECT_FALSE(CollidersOn(R(2)));

  // Unlike the back button, this moves the roaches home in a solved game too.
  manager->GoToStartPos();
  EXPECT_TRUE(manager->winGame);
  EXPECT_EQ(R(0).transform().position(), R(0).startPos);
}

TEST_F(RoachesTest, TheBackButtonPutsAnUnsolvedGameBack) {
  // Upsets all three things the reset restores: the mark, the colliders and the position.
  R(1).onPot = true;
  R(1).SetColliders(false);
  R(1).transform().SetPosition({2.f, 2.f, 0.f});
  manager->ResetIfBackBtn();
  EXPECT_FALSE(R(1).onPot);
  EXPECT_TRUE(CollidersOn(R(1)));
  EXPECT_EQ(R(1).transform().position(), R(1).startPos);
}

TEST_F(RoachesTest, TheFeelerMarksTheRoachByTheNamesItTouches) {
  struct Case {
    const char* name;
    bool before;
    bool after;
  };
  // The first two cases start from the opposite mark, so a change shows. The third starts marked
  // and has to stay so, because "Table" is neither of the two names.
  const Case cases[] = {{"potGlass", false, true}, {"outPot", true, false}, {"Table", true, true}};
  float y = 4.f;
  for (const Case& c : cases) {
    engine::GameObject* zone = world.CreateObject(c.name);
    zone->transform().SetPosition({0.f, y, 0.f});
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->size = {1.f, 1.f};
    box->isTrigger = true;
    // A wandering roach could walk out of the zone before the check.
    R(1).StopAllCoroutines();
    R(1).onPot = c.before;
    R(1).transform().SetPosition({0.f, y, 0.f});
    world.StepFrames(3, 0.02f);
    EXPECT_EQ(R(1).onPot, c.after) << c.name;
    // Zones are one unit high and three apart, so the feeler touches one at a time.
    y += 3.f;
  }
}

TEST_F(RoachesTest, ADragGivesTheBodyTheFingersSpeedExceptOnAFrozenClock) {
  lighterDraggble& roach = R(1);
  Press(roach);
  // Sets the frame time to 0.02 s, the divisor for the speed below.
  world.Step(0.02f);
  engine::PointerEventData data = At({0.5f, 0.f, 0.f}, &roach.gameObject());
  roach.OnDrag(data);
  // 0.5 units in one frame, times 1.1, make 27.5 units per second.
  EXPECT_NEAR(roach.rb->velocity.x, 0.5f * 1.1f / 0.02f, 1e-3f);
  EXPECT_NEAR(roach.fingerStart.x, 0.5f, 1e-5f);

  engine::Time::SetTimeScale(0.f);
  world.Step(0.02f);
  // Clears the earlier speed, so any velocity found afterwards would come from the second drag.
  roach.rb->velocity = {};
  engine::PointerEventData further = At({1.f, 0.f, 0.f}, &roach.gameObject());
  roach.OnDrag(further);
  EXPECT_EQ(roach.rb->velocity, engine::Vector2::zero());
  EXPECT_NEAR(roach.fingerStart.x, 1.f, 1e-5f);
  // The time scale is global state, so it is put back before the test ends.
  engine::Time::SetTimeScale(1.f);
}

TEST(RoachesAnimMoveTo, TurnsThenRunsToThePointAndVanishes) {
  engine::testing::TestWorld world(games_test::Options());
  auto* roach = world.CreateWith<RoachAnimMoveTo>("Roach");
  engine::GameObject* target = world.CreateObject("Hole");
  // The depth of 5 must be ignored: the run ends at z 0.
  target->transform().SetPosition({2.f, 0.f, 5.f});
  roach->MovePos = &target->transform();
  roach->RoachRotateZ = 90.f;
  roach->SpeedRoach = 4.f;
  roach->MoveRoach();
  EXPECT_NEAR(roach->transform().eulerAngles().z, 90.f, 1e-3f);
  // 2 units at 4 units per second take 25 frames, so the roach is still running after 20 and gone
  // after 30.
  world.StepFrames(20, 0.02f);
  EXPECT_TRUE(roach->gameObject().activeSelf());
  world.StepFrames(10, 0.02f);
  EXPECT_FALSE(roach->gameObject().activeSelf());
  EXPECT_EQ(roach->transform().position(), (engine::Vector3{2.f, 0.f, 0.f}));
}

}  // namespace

namespace {

TEST_F(RoachesTest, AFingerFlicksARoachWhichSlidesAndRunsBackHome) {
  sim().Drag(ScreenOf(R(1).transform().position()), ScreenOf({0.f, 1.5f, 0.f}), 0.1f);
  PlayOut();
  // Looks early, at 0.2 s, while the roach is still well away from home.
  world.StepFrames(10, 0.02f);
  EXPECT_GT(R(1).transform().position().y, 0.5f) << "it took the finger's speed";
  world.StepFrames(150, 0.02f);
  EXPECT_NEAR(R(1).transform().position().y, R(1).startPos.y, 1e-3f) << "home, up to the body's last drift";
}

}  // namespace
