/*
 * Tests the swipe blocks by calling their handlers directly and counting or recording what their
 * events pass on. Make builds the object under test, with a reference straight above it when
 * asked, and Off produces swipes at a known angle from that line. The SwipeArea tests load their
 * listeners from scene JSON instead, because its events are raised just for persistent ones, and
 * read the results from the shared Recorder list.
 */
#include "foundation/motion/swipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/transform.h"
#include "engine/core/find.h"
#include "engine/render/camera.h"
#include "foundation/motion/tests/motion_fixture.h"

namespace {

// A swipe of 100 pixels, `degrees` off straight up (clockwise), from the screen centre.
engine::Vector2 Off(float degrees, float length = 100.f) {
  // Measured from the y axis, hence sine for x and cosine for y: 0 degrees gives (0, 100) and 20
  // degrees about (34.2, 94).
  const float r = degrees * std::numbers::pi_v<float> / 180.f;
  return {std::sin(r) * length, std::cos(r) * length};
}

template <class S>
struct Counted {
  S* swipe;
  int swiped = 0;
  std::vector<engine::Vector2> deltas;
};

// Adds an S to a new object; without a reference its directionTransform stays empty, which
// switches the direction test off.
template <class S>
Counted<S> Make(engine::testing::TestWorld& world, bool withReference) {
  auto* o = world.CreateObject("Piece");
  Counted<S> c{o->AddComponent<S>()};
  if (withReference) {
    auto* up = world.CreateObject("Up");
    // Straight up from the piece, so the reference direction is (0, 1) and the angle given to Off
    // is the deviation from it.
    up->transform().SetPosition({0.f, 2.f, 0.f});
    c.swipe->directionTransform = up;
  }
  return c;
}

// One row of a direction test: the swipe's angle, the two-way setting and whether the event should
// be raised.
struct Case {
  float degrees;
  bool biDirectional;
  bool accepted;
};

TEST(OnSwipe, AcceptsSwipesNearTheReferenceLine) {
  // The threshold is left at 0.1, so the cosine must be at least 0.9 in size. 200 degrees gives
  // -0.94, which counts because the row is two-way; 180 degrees one-way is refused for its
  // negative sign.
  const Case cases[] = {
      {20.f, true, true}, {-20.f, true, true}, {30.f, true, false},
      {180.f + 20.f, true, true}, {180.f, false, false}, {0.f, false, true},
  };
  for (const Case& c : cases) {
    // A new world for each row, so objects and listeners of one row can't affect the next.
    engine::testing::TestWorld world(motion_test::Options());
    auto counted = Make<OnSwipe>(world, true);
    counted.swipe->biDirectional = c.biDirectional;
    int raised = 0;
    counted.swipe->SwipedV2.AddListener([&raised](engine::Vector2) { ++raised; });
    counted.swipe->Swipe({500.f, 500.f}, engine::Vector2{500.f, 500.f} + Off(c.degrees));
    EXPECT_EQ(raised == 1, c.accepted) << c.degrees << " degrees, two-way " << c.biDirectional;
  }
}

TEST(OnSwipe, WithoutAReferenceEveryReleaseSwipesATapIncluded) {
  engine::testing::TestWorld world(motion_test::Options());
  auto counted = Make<OnSwipe>(world, false);
  std::vector<std::string> order;
  // Starts away from zero, so the zero expected at the end must have come from the event.
  engine::Vector2 delta{1.f, 1.f};
  counted.swipe->Swiped.AddListener([&order] { order.push_back("Swiped"); });
  counted.swipe->SwipedV2.AddListener([&](engine::Vector2 d) {
    order.push_back("SwipedV2");
    delta = d;
  });
  engine::PointerEventData tap;
  tap.pressPosition = tap.position = {40.f, 40.f};
  counted.swipe->OnPointerDown(tap);
  counted.swipe->OnPointerUp(tap);
  EXPECT_THAT(order, ::testing::ElementsAre("Swiped", "SwipedV2"));
  EXPECT_EQ(delta, engine::Vector2::zero());
}

TEST(OnSwipe, PositionsFedByOtherInputSwipeOncePerPress) {
  engine::testing::TestWorld world(motion_test::Options());
  auto counted = Make<OnSwipe>(world, false);
  std::vector<engine::Vector2> deltas;
  counted.swipe->SwipedV2.AddListener([&deltas](engine::Vector2 d) { deltas.push_back(d); });
  // No press has been recorded yet, so this release is ignored.
  counted.swipe->OnPointerUp(engine::Vector2{5.f, 5.f});
  counted.swipe->OnPointerDown(engine::Vector2{10.f, 10.f});
  counted.swipe->OnPointerUp(engine::Vector2{30.f, 15.f});
  // The release before it used up the press, so this one adds nothing; the single delta is (30 -
  // 10, 15 - 10) = (20, 5).
  counted.swipe->OnPointerUp(engine::Vector2{50.f, 15.f});
  EXPECT_THAT(deltas, ::testing::ElementsAre(engine::Vector2{20.f, 5.f}));
}

TEST(OnSwipeNew, ComparesHalfTheDeviationWithTheRange) {
  // With the default range of 25, 45 degrees halves to 22.5 and passes, while 60 halves to 30 and
  // is refused. The last row is already turned away by its negative dot product.
  const Case cases[] = {
      {45.f, true, true}, {-45.f, true, true}, {60.f, true, false}, {180.f, true, false}, {180.f, false, false},
  };
  for (const Case& c : cases) {
    engine::testing::TestWorld world(motion_test::Options());
    auto counted = Make<OnSwipeNew>(world, true);
    counted.swipe->biDirectional = c.biDirectional;
    int raised = 0;
    counted.swipe->Swiped.AddListener([&raised] { ++raised; });
    counted.swipe->Swipe({500.f, 500.f}, engine::Vector2{500.f, 500.f} + Off(c.degrees));
    EXPECT_EQ(raised == 1, c.accepted) << c.degrees << " degrees, two-way " << c.biDirectional;
  }
}

TEST(OnSwipeNew, ATapPassesTheDirectionTestAndOnlyAMinimumLengthRefusesIt) {
  engine::testing::TestWorld world(motion_test::Options());
  auto* cam = world.CreateWith<engine::Camera>("Main Camera");
  // The length test looks for the main camera; if none were found, the second tap below would be
  // raised too.
  cam->gameObject().SetTag("MainCamera");
  auto counted = Make<OnSwipeNew>(world, true);
  int raised = 0;
  counted.swipe->Swiped.AddListener([&raised] { ++raised; });
  // A zero delta gives a dot product of 0 and leaves the angle at 0, so neither direction check
  // refuses it.
  counted.swipe->Swipe({300.f, 300.f}, {300.f, 300.f});
  EXPECT_EQ(raised, 1);
  counted.swipe->minSwipeLength = 0.5f;
  // Both ends map to the same world point, and a distance of 0 is below 0.5.
  counted.swipe->Swipe({300.f, 300.f}, {300.f, 300.f});
  EXPECT_EQ(raised, 1);
  // Straight up along the reference, so the direction passes and the length alone decides.
  counted.swipe->Swipe({300.f, 300.f}, {300.f, 900.f});
  EXPECT_EQ(raised, 2) << "600 pixels are far more than half a unit";
}

TEST(OnSwipeNew, StandInCallsPassTheLineToTheReference) {
  engine::testing::TestWorld world(motion_test::Options());
  auto counted = Make<OnSwipeNew>(world, true);
  // The line from (1, 0) to the reference at (0, 2) is (-1, 2), passed on without being
  // normalised.
  counted.swipe->transform().SetPosition({1.f, 0.f, 0.f});
  engine::Vector2 passed;
  int swiped = 0;
  counted.swipe->SwipedV2.AddListener([&passed](engine::Vector2 v) { passed = v; });
  counted.swipe->Swiped.AddListener([&swiped] { ++swiped; });
  counted.swipe->CallSwipedV2();
  counted.swipe->CallSwiped();
  EXPECT_EQ(passed, (engine::Vector2{-1.f, 2.f}));
  EXPECT_EQ(swiped, 1);
}

TEST(SwipeArea, ReportsPressDragAndReleaseToSceneBoundListenersOnly) {
  engine::testing::TestWorld world(motion_test::Options());
  // Target 3 is the Recorder component, not its object. onSwipeDrag gets no binding here, which
  // leaves the runtime listener added below as its sole listener.
  auto built = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Area", "components": [{"type": "SwipeArea", "id": 2, "fields": {"sens": 2,
      "onSwipeBegin": [{"target": 3, "call": "Take", "dynamic": true}], "onSwipeEnd": [{"target": 3, "call": "Take", "dynamic": true}]}}]},
    {"id": 4, "name": "Log", "components": [{"type": "Recorder", "id": 3}]}]})");
  ASSERT_THAT(built.errors, ::testing::IsEmpty());
  auto* area = engine::Find("Area")->GetComponent<SwipeArea>();
  int runtimeDrags = 0;
  area->onSwipeDrag.AddListener([&runtimeDrags](engine::Vector2) { ++runtimeDrags; });
  engine::PointerEventData e;
  e.pointerCurrentRaycast.worldPosition = {1.f, 2.f, 0.f};
  area->OnPointerDown(e);
  EXPECT_TRUE(area->isPressed);
  e.pointerCurrentRaycast.worldPosition = {4.f, 0.f, 0.f};
  area->OnDrag(e);
  // The release reports the bare point (4, 0); the sens of 2 does not scale it.
  area->OnPointerUp(e);
  EXPECT_FALSE(area->isPressed);
  EXPECT_EQ(runtimeDrags, 0) << "no scene-bound drag listener: nothing is raised";
  // The list is static and is emptied by Options(), so it holds just what this test's world
  // recorded.
  EXPECT_THAT(motion_test::Recorder::taken, ::testing::ElementsAre(engine::Vector2{1.f, 2.f}, engine::Vector2{4.f, 0.f}));
}

TEST(SwipeArea, TheDragPointsBackToThePressTimesSens) {
  engine::testing::TestWorld world(motion_test::Options());
  auto built = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Area", "components": [{"type": "SwipeArea", "fields": {"sens": 2,
      "onSwipeDrag": [{"target": 3, "call": "Take", "dynamic": true}]}}]},
    {"id": 4, "name": "Log", "components": [{"type": "Recorder", "id": 3}]}]})");
  ASSERT_THAT(built.errors, ::testing::IsEmpty());
  auto* area = engine::Find("Area")->GetComponent<SwipeArea>();
  engine::PointerEventData e;
  e.pointerCurrentRaycast.worldPosition = {1.f, 2.f, 0.f};
  area->OnDrag(e);
  EXPECT_TRUE(motion_test::Recorder::taken.empty()) << "no drag before a press";
  area->OnPointerDown(e);
  e.pointerCurrentRaycast.worldPosition = {4.f, 0.f, 0.f};
  // Press minus pointer is (1 - 4, 2 - 0) = (-3, 2), and times the sens of 2 that is (-6, 4). The
  // press itself left no entry, since onSwipeBegin is not bound in this scene.
  area->OnDrag(e);
  EXPECT_THAT(motion_test::Recorder::taken, ::testing::ElementsAre(engine::Vector2{-6.f, 4.f}));
}

}  // namespace
