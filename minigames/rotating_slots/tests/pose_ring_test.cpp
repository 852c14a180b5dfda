/*
 * Tests two turning puzzles, the door with three linked rings and the table of glasses, by tapping
 * objects and stepping frames until a turn ends. The rings carry named markers whose references
 * are traded after a turn, and the names in those references decide the win. The glasses step
 * through fixed poses, and the table's check counts how many stand upright. In both, colliders are
 * switched off while a turn runs, so each test waits out one turn before the next tap.
 */
#include "minigames/rotating_slots/pose_ring.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// World angle in degrees. A full circle may read as just under 360 instead of 0, so it suits only
// angles well away from zero.
float AngleZ(const engine::Transform& t) { return t.eulerAngles().z; }

// Three rings (Up, Middle, Down) under a parent turned a quarter, four markers b, w, e, y in the
// references U1, S1 (= the middle ring's first), S2 (= the lower ring's first) and D2.
constexpr const char* kDoor = R"(
  {"id": 1, "name": "Door", "components": [{"type": "DoorCirclesMiniGameManager", "id": 2, "fields": {
     "childUpCircle1": 21, "childUpCircle2": 22, "childMiddleCircle1": 22, "childMiddleCircle2": 23,
     "childDownCircle1": 23, "childDownCircle2": 24, "circleUp": 10, "circleMiddle": 11, "cicleDown": 12,
     "tempCircle": 13, "BlockCollider": 14, "secAfterWin": 1.5,
     "onWin": [{"target": 9004, "call": "Hit", "arg": "win"}], "onWinAfterSec": [{"target": 9004, "call": "Hit", "arg": "later"}]}}],
   "children": [
     {"id": 5, "name": "Turned", "transform": {"rotation": [0, 0, 90]}, "children": [
       {"id": 10, "name": "Up", "transform": {"position": [1.5, 0, 0]}, "components": [{"type": "DoorCirclesMiniGameController", "fields": {"manager": 2, "circlePos": "Up"}}, {"type": "CircleCollider2D", "fields": {"radius": 0.6}}]},
       {"id": 11, "name": "Middle", "components": [{"type": "DoorCirclesMiniGameController", "fields": {"manager": 2, "circlePos": "Middle"}}, {"type": "CircleCollider2D", "fields": {"radius": 0.6}}]},
       {"id": 12, "name": "Down", "transform": {"position": [-1.5, 0, 0]}, "components": [{"type": "DoorCirclesMiniGameController", "fields": {"manager": 2, "circlePos": "Down"}}, {"type": "CircleCollider2D", "fields": {"radius": 0.6}}]}]},
     {"id": 13, "name": "Temp", "children": [{"id": 21, "name": "b"}, {"id": 22, "name": "w"}, {"id": 23, "name": "e"}, {"id": 24, "name": "y"}]},
     {"id": 14, "name": "Block", "active": false}]})";

// The quarter-turned parent maps the local offset (1.5, 0) to (0, 1.5), so Up stands above Middle
// and Down below it. With centres 1.5 apart and radius 0.6 the rings do not overlap, and a tap
// reaches just one.
class RotatingSlotsDoor : public BoardsTest {
 protected:
  void SetUp() override {
    Load(kDoor);
    world.StepFrames(20);  // presses count from 0.25 s of game time on
    door = engine::Find("Door")->GetComponent<DoorCirclesMiniGameManager>();
  }
  engine::GameObject* Ring(const char* name) { return engine::Find(std::string("Door/Turned/") + name); }
  // Reads the six references in the order up, middle, down. Neighbouring rings share a marker, so
  // a consistent board repeats the second name as the third and the fourth as the fifth: b w w e e
  // y at the start.
  std::vector<std::string> Markers() {
    std::vector<std::string> out;
    for (const auto* r : {&door->childUpCircle1, &door->childUpCircle2, &door->childMiddleCircle1, &door->childMiddleCircle2,
                          &door->childDownCircle1, &door->childDownCircle2})
      out.push_back((*r)->name());
    return out;
  }

  // A finger tap on the ring, then the frames of its turn.
  void Tap(engine::GameObject* ring) { room.Tap(*ring); }

  DoorCirclesMiniGameManager* door = nullptr;
};

// The middle ring holds w and e, and both are shared. After its turn e must also appear as the
// upper ring's second marker and w as the lower ring's first, which gives b e e w w y.
TEST_F(RotatingSlotsDoor, ATurnCarriesTheRingsMarkersAndTradesTheirReferences) {
  Tap(Ring("Middle"));
  // Read in mid-turn: the marker already hangs under the ring while the reference still names w,
  // so the trade comes later.
  EXPECT_EQ(engine::Find("Door/Turned/Middle/w"), door->childMiddleCircle1.get()) << "the ring carries its markers";
  EXPECT_FALSE(Ring("Middle")->GetComponent<engine::CircleCollider2D>()->enabled());
  EXPECT_NE(engine::Find("Door/Block"), nullptr);
  world.StepFrames(40);
  EXPECT_THAT(Markers(), ElementsAre("b", "e", "e", "w", "w", "y"));
  EXPECT_TRUE(Ring("Middle")->GetComponent<engine::CircleCollider2D>()->enabled());
  EXPECT_EQ(engine::Find("Door/Block"), nullptr);
  EXPECT_THAT(Hits(), IsEmpty());
}

// Turning Up swaps b and w, and the shared reference follows: b w w e e y becomes w b b e e y, the
// winning row. onWin fires with the end of the turn and onWinAfterSec 1.5 s later.
TEST_F(RotatingSlotsDoor, TheWinningNamesFireAtOnceAndAgainLaterOnlyTheFirstTime) {
  Tap(Ring("Up"));
  world.StepFrames(40);
  EXPECT_THAT(Markers(), ElementsAre("w", "b", "b", "e", "e", "y"));
  EXPECT_THAT(Hits(), ElementsAre("win"));
  world.StepFrames(95);
  EXPECT_THAT(Hits(), ElementsAre("win", "later"));
  // The first of these turns breaks the winning row and the second restores it, yet neither event
  // may fire again.
  for (int i = 0; i < 2; ++i) {
    Tap(Ring("Up"));
    world.StepFrames(40);
  }
  EXPECT_THAT(Markers(), ElementsAre("w", "b", "b", "e", "e", "y")) << "the winning names again";
  world.StepFrames(95);
  EXPECT_THAT(Hits(), ElementsAre("win", "later"));
}

// The ring starts at 90 degrees in the world because of its parent, so one quarter turn must end
// at 180. A target angle applied locally would come out wrong by the parent's 90 degrees, which an
// unturned parent would not reveal.
TEST_F(RotatingSlotsDoor, ARingUnderATurnedParentEndsOnItsWorldPose) {
  Tap(Ring("Down"));
  world.StepFrames(40);
  EXPECT_NEAR(AngleZ(Ring("Down")->transform()), 180.f, 0.01f);
  // Three more turns bring the angle to 90 + 4 * 90 = 450, which reads as 90 again.
  for (int i = 0; i < 3; ++i) {
    Tap(Ring("Down"));
    world.StepFrames(40);
  }
  EXPECT_NEAR(AngleZ(Ring("Down")->transform()), 90.f, 0.01f) << "four quarter turns: back at the start";
}

// Four glasses G0..G3 in a row with a blocker each, a circle that follows G0, and the tumbler T below.
constexpr const char* kGlasses = R"(
  {"id": 1, "name": "Table", "components": [{"type": "GlassesMiniGameManager", "id": 2, "fields": {
     "tumbler": 30, "parts": [10, 11, 12, 13], "OnClick": [{"target": 9004, "call": "Hit", "arg": "click"}],
     "OnWin": [{"target": 9004, "call": "Hit", "arg": "win"}], "OnContinue": [{"target": 9004, "call": "Hit", "arg": "continue"}]}}],
   "children": [
     {"name": "G0", "transform": {"position": [-2.25, 0, 0]}, "components": [{"type": "GlassesMiniGamePart", "id": 10, "fields": {"myCircle": 20, "blocker": 21}}, {"type": "CircleCollider2D"}]},
     {"name": "G1", "transform": {"position": [-0.75, 0, 0]}, "components": [{"type": "GlassesMiniGamePart", "id": 11}, {"type": "CircleCollider2D"}]},
     {"name": "G2", "transform": {"position": [0.75, 0, 0]}, "components": [{"type": "GlassesMiniGamePart", "id": 12}, {"type": "CircleCollider2D"}]},
     {"name": "G3", "transform": {"position": [2.25, 0, 0]}, "components": [{"type": "GlassesMiniGamePart", "id": 13, "fields": {"posesCount": 7}}, {"type": "CircleCollider2D"}]},
     {"id": 20, "name": "Circle"}, {"id": 21, "name": "Shield", "active": false},
     {"id": 30, "name": "T", "transform": {"position": [0, -2, 0]}, "components": [{"type": "BoxCollider2D"}]}]})";

// Only G0 has a circle and a shield; the other glasses run with those references unset. Only G3
// sets posesCount, to 7, and the rest keep the default, which gives quarter turns.
class RotatingSlotsGlasses : public BoardsTest {
 protected:
  void SetUp() override {
    Load(kGlasses);
    world.StepFrames(20);  // presses count from 0.25 s of game time on
    table = engine::Find("Table")->GetComponent<GlassesMiniGameManager>();
  }
  engine::GameObject* Glass(int i) { return engine::Find("Table/G" + std::to_string(i)); }
  // A finger tap on the object.
  void Press(engine::GameObject* object) { room.Tap(*object); }

  GlassesMiniGameManager* table = nullptr;
};

TEST_F(RotatingSlotsGlasses, APressTurnsAGlassAQuarterBehindItsShield) {
  Press(Glass(0));
  // This is the log text of a glass press. The table's OnClick event, recorded as "click", belongs
  // to the tumbler.
  EXPECT_THAT(world.log().Texts(), ElementsAre("OnClick"));
  EXPECT_FALSE(Glass(0)->GetComponent<engine::CircleCollider2D>()->enabled());
  EXPECT_NE(engine::Find("Table/Shield"), nullptr);
  world.StepFrames(15);
  // The wide bounds only prove that the glass is moving gradually and has neither jumped to its
  // end nor stayed put.
  EXPECT_GT(AngleZ(Glass(0)->transform()), 10.f);
  EXPECT_LT(AngleZ(Glass(0)->transform()), 80.f);
  world.StepFrames(30);
  EXPECT_NEAR(AngleZ(Glass(0)->transform()), 90.f, 0.01f);
  EXPECT_NEAR(AngleZ(engine::Find("Table/Circle")->transform()), 90.f, 0.01f);
  EXPECT_TRUE(Glass(0)->GetComponent<engine::CircleCollider2D>()->enabled());
  EXPECT_EQ(engine::Find("Table/Shield"), nullptr);
  for (int i = 0; i < 3; ++i) {
    Press(Glass(0));
    world.StepFrames(45);
  }
  // Four quarter turns wrap the pose from 3 back to 0.
  EXPECT_EQ(Glass(0)->GetComponent<GlassesMiniGamePart>()->pose, 0);
  // Measured as the angle between two rotations, because a z angle near zero could read as almost
  // 360.
  EXPECT_NEAR(engine::Quaternion::Angle(Glass(0)->transform().rotation(), engine::Quaternion::identity()), 0.f, 0.01f);
  Press(Glass(3));
  world.StepFrames(45);
  // The step is a whole number of degrees: 360 / 7 is 51.4 and is cut to 51.
  EXPECT_NEAR(AngleZ(Glass(3)->transform()), 51.f, 0.01f) << "360 div 7";
}

// Walks the number of upright glasses down from four to two. Four gives "continue", three gives
// "win" and two gives "continue" again, so the check wants exactly three and an earlier win does
// not fix the answer.
TEST_F(RotatingSlotsGlasses, TheTumblerAsksOnceAndTheCheckNeedsExactlyThreeUpright) {
  Press(engine::Find("Table/T"));
  // The second tap must add nothing, since the question is already open.
  Press(engine::Find("Table/T"));
  EXPECT_THAT(Hits(), ElementsAre("click"));
  EXPECT_FALSE(Glass(1)->GetComponent<engine::CircleCollider2D>()->enabled());
  table->CheckOnWin();
  EXPECT_EQ(Hits().back(), "continue") << "four upright";
  // The tumbler press switched the glasses' colliders off, so they must be switched on again
  // before G1 can be tapped.
  table->OnAllCollider();
  Press(Glass(1));
  world.StepFrames(45);
  table->CheckOnWin();
  EXPECT_EQ(Hits().back(), "win");
  Press(Glass(2));
  world.StepFrames(45);
  table->CheckOnWin();
  EXPECT_EQ(Hits().back(), "continue");
  Press(engine::Find("Table/T"));
  // The first tumbler question and this one make two; the glass presses in between must not count.
  EXPECT_EQ(std::count(Hits().begin(), Hits().end(), "click"), 2);
}

}  // namespace
}  // namespace boards_test
