/*
 * Plays the saw game by calling the pointer handlers directly and stepping frames, first with the
 * saw alone and then with the two kinds of movable wood. The base fixture builds saw and board,
 * and tests add marks before tapping. DragTo and Traverse turn drags into strokes and keep a
 * tally, which the tests compare with the marks' own counters. The tilt fixture adds a plank
 * linked both ways with the saw, because each can stop or restart the other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics2d/box_collider2d.h"
#include "minigames/games_shared/tests/games_fixture.h"
#include "minigames/saw_wood/saw_mini_game_controller.h"
#include "minigames/saw_wood/wood_mini_game.h"

namespace {

// A saw resting at (0, 3) over a board "Wood" at y = -3; marks are parents named by number with
// a "ColliderForSaw" child at y = 0 and three depth points, each 0.3 lower and 1 further right
// (as the stroke range moves).
class SawWoodTest : public games_test::GamesTest {
 protected:
  SawWoodTest() {
    engine::GameObject* board = world.CreateObject("Wood");
    board->transform().SetPosition({0.f, -3.f, 0.f});
    board->AddComponent<engine::BoxCollider2D>()->size = {20.f, 1.f};
    engine::GameObject* o = world.CreateObject("Saw");
    o->transform().SetPosition({0.f, 3.f, 0.f});
    o->AddComponent<engine::PolygonCollider2D>();
    saw = o->AddComponent<SawMiniGameController>();
    saw->SawSprite = o->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* probe = world.CreateObject("Probe", o);
    // From rest the probe starts at y = 2.4 and, 10 units long, reaches y = -7.6. Marks at y = 0
    // and the board at y = -3 are thus within reach before the saw has sunk at all.
    probe->transform().SetLocalPosition({0.f, -0.6f, 0.f});
    saw->posForRaycast = &probe->transform();
    engine::GameObject* low = world.CreateObject("Low");
    low->transform().SetPosition({0.f, -5.f, 0.f});
    saw->downPos = &low->transform();
    saw->minX = -1.f;
    saw->maxX = 1.f;
    saw->woodSaw2.AddListener([this] { ++allSawn; });
  }

  // A mark whose parent is named `parentName`, cut at x.
  WoodPointToSaw& Mark(const std::string& parentName, float x, int order) {
    engine::GameObject* parent = world.CreateObject(parentName);
    parent->transform().SetPosition({x, 0.f, 0.f});
    engine::GameObject* cut = world.CreateObject("ColliderForSaw", parent);
    cut->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    // The returned reference holds only until the next Mark call, since growing the vector may
    // move its elements.
    WoodPointToSaw& mark = saw->SawPoitns.emplace_back();
    for (int depth = 0; depth < 3; ++depth) {
      engine::GameObject* point = world.CreateObject("Depth", parent);
      point->transform().SetLocalPosition({static_cast<float>(depth), -0.3f * static_cast<float>(depth), 0.f});
      mark.Points.push_back(&point->transform());
    }
    mark.spriteOrderToChangeSaw = order;
    return mark;
  }
  // Goes straight to the handler, so the state of the saw's collider does not matter here.
  void Tap() {
    engine::PointerEventData data;
    saw->OnPointerDown(data);
  }
  // Drags the saw for `frames` frames towards world x; counts the strokes of the selected mark.
  void DragTo(float x, int frames = 40) {
    for (int i = 0; i < frames; ++i) {
      world.Step(1.f / 60.f);
      const WoodPointToSaw* mark = saw->selectedWoodPoint >= 0 ? &saw->SawPoitns[saw->selectedWoodPoint] : nullptr;
      // This sum grows by exactly one per stroke, even across depths: curPoint 0 with hp 1 gives
      // -1, and the next stroke makes it curPoint 1 with hp 5, which gives 0.
      const int before = mark ? mark->curPoint * 5 - mark->hp : 0;
      engine::PointerEventData data = At({x, 0.f, 0.f}, &saw->gameObject());
      saw->OnDrag(data);
      if (mark && mark->curPoint * 5 - mark->hp != before) {
        ++strokes;
        // hp back at 5 right after a stroke means a depth was just finished, so the shifted range
        // is noted.
        if (mark->hp == 5) depthRanges.push_back(saw->minX);
      }
    }
  }
  // Drags from end to end of the stroke range `count` times, starting to the left, pausing
  // before each pass while the saw settles at its depth.
  void Traverse(int count) {
    // The first pass starts mid-range and reaches one end only, so it scores nothing: six passes
    // give five strokes. toLeft carries over between calls, so Traverse(1) in a loop keeps
    // alternating.
    for (int i = 0; i < count; ++i) {
      world.StepFrames(30);
      DragTo(toLeft ? -10.f : 10.f);
      toLeft = !toLeft;
    }
  }
  float X() const { return saw->transform().position().x; }

  SawMiniGameController* saw = nullptr;
  int allSawn = 0;
  int strokes = 0;
  bool toLeft = true;
  std::vector<float> depthRanges;  // minX after each depth is through
};

TEST_F(SawWoodTest, ATapLowersTheSawOntoTheMarkUnderIt) {
  Mark("0", 0.f, 7);
  world.Step();
  Tap();
  world.StepFrames(60);
  EXPECT_TRUE(saw->down);
  EXPECT_FALSE(saw->onStart);
  EXPECT_EQ(saw->selectedWoodPoint, 0);
  EXPECT_EQ(saw->SawSprite->sortingOrder, 7);
  EXPECT_EQ(saw->transform().position(), (engine::Vector3{0.f, 0.f, 0.f}));
  EXPECT_TRUE(saw->collider->enabled());
}

TEST_F(SawWoodTest, ParentNamesPickTheMarks) {
  struct Case {
    const char* parent;
    int selected;
  };
  for (const Case c : {Case{"0", 0}, Case{"1", 1}, Case{"2", 2}}) {
    saw->SawPoitns.clear();
    // The marks' own colliders lie at x = -20, out of the probe's way; the extra parent built
    // below at x = 0 is the one it meets.
    Mark("0", -20.f, 1);
    Mark("1", -20.f, 1);
    Mark("2", -20.f, 1);
    engine::GameObject* parent = world.CreateObject(c.parent);
    engine::GameObject* cut = world.CreateObject("ColliderForSaw", parent);
    cut->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    saw->CheckByRaycast(engine::Vector2::down());
    EXPECT_EQ(saw->selectedWoodPoint, c.selected) << "parent " << c.parent;
    // Destroyed at once, or the next case's probe would meet this collider too.
    engine::DestroyImmediate(parent);
  }
}

TEST_F(SawWoodTest, AProbeOnTheBoardSendsTheSawBackUpWithoutCutting) {
  // At x = 5 the mark is beside the probe's line, which leaves the board as the first thing to
  // find.
  Mark("0", 5.f, 1);
  world.Step();
  Tap();
  // No frame has passed since the tap: the routine runs up to its first wait inside
  // StartCoroutine, and the first probe already reaches the board.
  EXPECT_TRUE(saw->down);
  EXPECT_EQ(saw->selectedWoodPoint, -1);
  world.StepFrames(60);
  EXPECT_FALSE(saw->down);
  EXPECT_TRUE(saw->onStart);
  EXPECT_EQ(saw->SawSprite->sortingOrder, 10);
  EXPECT_EQ(saw->SawPoitns[0].hp, 5);
}

TEST_F(SawWoodTest, AMarkParentWithoutANumberIsAnErrorAndPassedOver) {
  engine::GameObject* parent = world.CreateObject("Left");
  engine::GameObject* cut = world.CreateObject("ColliderForSaw", parent);
  cut->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
  world.Step();
  saw->CheckByRaycast(engine::Vector2::down());
  EXPECT_TRUE(saw->hitWithColl) << "the board below decides";
  EXPECT_EQ(saw->selectedWoodPoint, -1);
  EXPECT_THAT(world.log().Errors(), ::testing::ElementsAre(::testing::HasSubstr("'Left'")));
}

TEST_F(SawWoodTest, AStrokeCountsOnceBothEndsWereReachedInEitherOrder) {
  WoodPointToSaw& mark = Mark("0", 0.f, 1);
  world.Step();
  Tap();
  world.StepFrames(60);
  // The ends count at x <= -0.5 and x >= 0.5. These three drags go to 1, back to 0 and to 1 again,
  // so the low end is never reached.
  DragTo(10.f);
  DragTo(0.f);
  DragTo(10.f);
  EXPECT_EQ(mark.hp, 5) << "one end only";
  DragTo(-10.f);
  EXPECT_EQ(mark.hp, 4);
  // The stroke cleared both flags, and the saw now stands at the low end, so only endX has been
  // set again.
  EXPECT_FALSE(saw->startX);
  EXPECT_FLOAT_EQ(X(), -1.f) << "the stroke stays in its range";
  DragTo(10.f);
  EXPECT_EQ(mark.hp, 3) << "then every pass from end to end is a stroke";
}

TEST_F(SawWoodTest, FiveStrokesADepthThreeDepthsAMarkThenTheSawRises) {
  WoodPointToSaw& mark = Mark("0", 0.f, 1);
  int sawn = 0;
  mark.woodSaw.AddListener([&sawn] { ++sawn; });
  // CheckOnWin is bound to the mark's own event, so it finds this mark sawn only because woodSawed
  // is set before the event is invoked.
  mark.woodSaw.AddListener([this] { saw->CheckOnWin(); });
  world.StepFrames(60);
  Tap();
  world.StepFrames(60);
  Traverse(6);
  EXPECT_EQ(strokes, 5);
  EXPECT_EQ(mark.curPoint, 1);
  EXPECT_EQ(mark.hp, 5);
  EXPECT_FLOAT_EQ(saw->minX, 0.f);
  EXPECT_FLOAT_EQ(saw->maxX, 2.f);
  world.StepFrames(30);
  EXPECT_EQ(saw->transform().position(), (engine::Vector3{1.f, -0.3f, 0.f})) << "the saw sinks to the next depth";
  // One pass at a time, so dragging stops soon after the mark is through; the limit of 40 ends the
  // loop if cutting stalls.
  for (int i = 0; i < 40 && !mark.woodSawed; ++i) Traverse(1);
  EXPECT_EQ(strokes, 15);
  EXPECT_THAT(depthRanges, ::testing::ElementsAre(0.f, 1.f, -1.f)) << "shifted by 1 per depth, restored at the end";
  EXPECT_EQ(sawn, 1);
  EXPECT_TRUE(mark.woodSawed);
  EXPECT_EQ(allSawn, 1) << "the last mark's own event finds it sawn";
  world.StepFrames(120);
  EXPECT_TRUE(saw->onStart);
  EXPECT_FALSE(saw->down);
  EXPECT_EQ(saw->transform().position(), (engine::Vector3{0.f, 3.f, 0.f}));

  // curPoint is now 3, past the last of the three Points, so the probe sends the saw up without
  // invoking woodSaw again.
  Tap();
  world.StepFrames(120);
  EXPECT_TRUE(saw->onStart) << "a mark sawn through sends the saw back up";
  EXPECT_EQ(sawn, 1);
}

TEST_F(SawWoodTest, AMarkLeftPartWayResumesAtItsDepthWithTheRangeShiftedAgain) {
  WoodPointToSaw& mark = Mark("0", 0.f, 1);
  world.Step();
  Tap();
  world.StepFrames(60);
  // Eight passes make six strokes: five finish the first depth and one counts at the second,
  // leaving hp at 4.
  Traverse(8);
  ASSERT_EQ(mark.curPoint, 1);
  ASSERT_EQ(mark.hp, 4);
  // Raises the saw in mid-cut, as the wood components do. The rise resets the range but leaves
  // curPoint and hp alone, so the next tap shifts the range by 1 again.
  saw->StartCoroutine(saw->UpSaw());
  world.StepFrames(120);
  EXPECT_FLOAT_EQ(saw->minX, -1.f);
  Tap();
  world.StepFrames(60);
  EXPECT_FLOAT_EQ(saw->minX, 0.f);
  EXPECT_FLOAT_EQ(saw->maxX, 2.f);
  EXPECT_EQ(mark.hp, 4);
  EXPECT_EQ(saw->transform().position(), (engine::Vector3{1.f, -0.3f, 0.f}));
}

TEST_F(SawWoodTest, TheThirdMarkIsCutThroughAndWinsTheGame) {
  // Only the flag is set, which is all CheckOnWin reads; curPoint and hp of these marks stay at
  // their starting values.
  Mark("0", -20.f, 1).woodSawed = true;
  Mark("1", -20.f, 1).woodSawed = true;
  WoodPointToSaw& third = Mark("2", 0.f, 1);
  third.woodSaw.AddListener([this] { saw->CheckOnWin(); });
  world.Step();
  Tap();
  world.StepFrames(60);
  ASSERT_EQ(saw->selectedWoodPoint, 2);
  for (int i = 0; i < 40 && !third.woodSawed; ++i) Traverse(1);
  EXPECT_TRUE(third.woodSawed);
  EXPECT_EQ(allSawn, 1);
}

TEST_F(SawWoodTest, TheGameIsWonOnceEveryMarkIsSawn) {
  Mark("0", -20.f, 1).woodSawed = true;
  WoodPointToSaw& last = Mark("1", -20.f, 1);
  saw->CheckOnWin();
  EXPECT_EQ(allSawn, 0);
  last.woodSawed = true;
  saw->CheckOnWin();
  EXPECT_EQ(allSawn, 1);
}

// Adds a tilt-driven plank to the saw. Its X() hides the base fixture's and gives the plank's
// local x, not the saw's.
class SawWoodTiltTest : public SawWoodTest {
 protected:
  SawWoodTiltTest() {
    engine::GameObject* o = world.CreateObject("Plank");
    wood = o->AddComponent<WoodMiniGameAccelerometer>();
    wood->sawController = saw;
    wood->speed = 2.f;
    wood->minX = -1.f;
    wood->maxX = 1.f;
    saw->woodAccel = wood;
  }
  void Tilt(float x) {
    sim().Tilt({x, 0.f, 0.f});
    world.Step(0.02f);
  }
  float X() const { return wood->transform().localPosition().x; }

  WoodMiniGameAccelerometer* wood = nullptr;
};

TEST_F(SawWoodTiltTest, TheWoodFollowsTheSmoothedTiltWithinItsRange) {
  Tilt(1.f);
  // With the frame inside Tilt this makes five frames of 0.02 s; at 10 per second accel gains 0.2
  // a frame and reaches 1.
  world.StepFrames(4, 0.02f);
  EXPECT_NEAR(wood->accel, 1.f, 1e-5f) << "10 g per second of smoothing";
  const float before = X();
  world.Step(0.02f);
  EXPECT_NEAR(X() - before, 1.f * 2.f * 0.02f, 1e-5f);
  world.StepFrames(100, 0.02f);
  EXPECT_FLOAT_EQ(X(), 1.f);
}

TEST_F(SawWoodTiltTest, TouchedOrUnderALoweredSawTheWoodStays) {
  Tilt(-1.f);
  engine::PointerEventData data;
  wood->OnPointerDown(data);
  world.StepFrames(20, 0.02f);
  const float touched = X();
  world.StepFrames(20, 0.02f);
  EXPECT_FLOAT_EQ(X(), touched);

  wood->OnPointerUp(data);
  // The release also starts a rise of the saw. As the saw is already at rest, that ends within
  // these frames and cannot clear the down flag set below.
  world.StepFrames(5, 0.02f);
  EXPECT_LT(X(), touched);
  saw->down = true;
  world.StepFrames(2, 0.02f);
  const float lowered = X();
  world.StepFrames(10, 0.02f);
  EXPECT_FLOAT_EQ(X(), lowered);
}

TEST_F(SawWoodTiltTest, AfterATapOneTiltRoutineMovesTheWood) {
  Tilt(-0.5f);
  world.StepFrames(10, 0.02f);
  engine::PointerEventData data;
  wood->OnPointerDown(data);
  world.Step(0.02f);
  wood->OnPointerUp(data);
  world.StepFrames(10, 0.02f);
  const float before = X();
  world.Step(0.02f);
  // One routine moves the plank by 0.02 a frame; two at once would give 0.04. The whole test moves
  // it less than 0.5, so the range limit of 1 cannot hide a second copy.
  EXPECT_NEAR(X() - before, -0.5f * 2.f * 0.02f, 1e-5f) << "the saw's rise restarts no second copy";
}

TEST_F(SawWoodTest, TheDragWoodFollowsTheFingerAndSendsALoweredSawUp) {
  engine::GameObject* o = world.CreateObject("Plank");
  auto* wood = o->AddComponent<WoodMiniGameWithoutAccel>();
  wood->sawController = saw;
  wood->minX = -2.f;
  wood->maxX = 2.f;
  Mark("0", 0.f, 1);
  world.Step();
  Tap();
  world.StepFrames(60);
  ASSERT_TRUE(saw->down);
  engine::PointerEventData press = At({0.f, -3.f, 0.f}, o);
  wood->OnPointerDown(press);
  for (int i = 0; i < 60; ++i) {
    world.Step(1.f / 60.f);
    engine::PointerEventData drag = At({0.2f, -3.f, 0.f}, o);
    wood->OnDrag(drag);
  }
  // The finger presses at y = -3 while the plank is at the origin: only the offset since the press
  // counts, not where the plank was touched.
  EXPECT_NEAR(o->transform().localPosition().x, 0.2f, 1e-5f) << "a small drag moves the plank as far as the finger";
  for (int i = 0; i < 60; ++i) {
    world.Step(1.f / 60.f);
    engine::PointerEventData drag = At({-5.f, -3.f, 0.f}, o);
    wood->OnDrag(drag);
  }
  EXPECT_FLOAT_EQ(o->transform().localPosition().x, -2.f) << "and no further than its range";
  EXPECT_TRUE(saw->onStart);
  EXPECT_FALSE(saw->down);
}

}  // namespace
