/*
 * Drives a ScrollRect by calling its drag handlers directly and reads the result back from the
 * content's anchored position. The fixture builds the viewport and content, and each test presses
 * with BeginDrag, moves with DragTo and lets go with EndDrag. Motion that follows a release needs
 * frames, so those tests step the world before they look. Offsets are easy to predict: the content
 * is 300 tall in a 100 tall viewport, so y runs from 0 at the top to 200 at the bottom.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tests/ui_test_support.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::PointerAt;
using testing::TestWorld;
using testing::UiWorldOptions;

// A 100 x 100 viewport at the bottom-left of the screen scrolling a tall content vertically;
// the content hangs from the viewport's top edge.
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    Canvas* canvas = AddCanvas(world);
    RectTransform* view = AddRect(world, "View", &canvas->gameObject(), {0, 0}, {100, 100});
    scroll = view->gameObject().AddComponent<ScrollRect>();
    content = AddRect(world, "Content", &view->gameObject(), {0, 0}, {100, 300});
    // Anchor and pivot both sit at the top left, so an anchored position of 0 lines up the top
    // edges and a positive y means the content has moved up.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->onValueChanged.AddListener([this](Vector2 v) { reported.push_back(v); });
    world.Step();
  }
  void BeginDrag(Vector2 at) {
    // The event data is kept in a member because the whole gesture shares it; DragTo changes
    // nothing but its position.
    pointer = PointerAt(at);
    scroll->OnInitializePotentialDrag(pointer);
    scroll->OnBeginDrag(pointer);
  }
  void DragTo(Vector2 at) {
    pointer.position = at;
    scroll->OnDrag(pointer);
  }
  void EndDrag() { scroll->OnEndDrag(pointer); }
  float y() const { return content->anchoredPosition.y; }

  // Declared before the world and so destroyed after it, which keeps the vector valid for the
  // listener as long as the scroll rect exists.
  std::vector<Vector2> reported;
  TestWorld world{UiWorldOptions(200, 200)};
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  PointerEventData pointer;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointer) {
  BeginDrag({50, 50});
  DragTo({50, 80});
  EXPECT_FLOAT_EQ(y(), 30);
  DragTo({70, 60});  // horizontal scrolling is off
  // The offset counts from the press and not from the previous move: 60 - 50 = 10.
  EXPECT_FLOAT_EQ(y(), 10);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
}

TEST_F(ScrollRectTest, MovementTypeDecidesWhatHappensPastTheEdge) {
  struct Case {
    ScrollRect::MovementType type;
    float minY, maxY;
  };
  // The pointer goes 30 down from the top position, so a free content lands on -30 and a clamped
  // one stays at 0.
  const Case cases[] = {
      {ScrollRect::MovementType::Unrestricted, -30, -30},
      {ScrollRect::MovementType::Elastic, -29, -1},  // pulled, but less than the pointer moved
      {ScrollRect::MovementType::Clamped, 0, 0},
  };
  for (const Case& c : cases) {
    scroll->movementType = c.type;
    // Each case has to start at the top edge again, since the previous one may have left the
    // content beyond it.
    content->SetAnchoredPosition({0, 0});
    BeginDrag({50, 50});
    DragTo({50, 20});
    EXPECT_GE(y(), c.minY) << static_cast<int>(c.type);
    EXPECT_LE(y(), c.maxY) << static_cast<int>(c.type);
    EndDrag();
  }
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAfterRelease) {
  BeginDrag({50, 50});
  DragTo({50, 10});
  // Without a real overshoot the spring-back check below would pass trivially.
  ASSERT_LT(y(), -1);
  EndDrag();
  world.StepFrames(60);
  EXPECT_NEAR(y(), 0, 0.5f);
  BeginDrag({50, 50});
  DragTo({50, 350});  // past the bottom end: at most 200 up
  EndDrag();
  world.StepFrames(60);
  EXPECT_NEAR(y(), 200, 0.5f);
}

TEST_F(ScrollRectTest, InertiaKeepsMovingAndDecaysInUnscaledTime) {
  // Leaves 4900 units to scroll, so neither the drag nor the glide reaches an edge that would
  // change the speed.
  content->SetSizeDelta({100, 5000});
  Time::SetTimeScale(0);  // the motion runs on unscaled time
  BeginDrag({50, 10});
  for (int i = 1; i <= 10; ++i) {
    DragTo({50, 10.f + 5.f * i});
    // A frame after each 5 unit move spreads the drag over time, which gives the release a speed.
    world.Step();
  }
  EndDrag();
  const float released = y();
  const float speed = scroll->velocity().y;
  EXPECT_GT(speed, 100);
  world.StepFrames(30);
  EXPECT_GT(y(), released + 10);
  EXPECT_LT(scroll->velocity().y, speed);
  EXPECT_GT(scroll->velocity().y, 0);
  world.StepFrames(600);
  // The float comparison allows next to no distance from 0, so the velocity has to end at zero and
  // not just become tiny.
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0);

  const float rest = y();
  scroll->SetVelocity({0, 500});
  scroll->StopMovement();
  world.StepFrames(10);
  EXPECT_FLOAT_EQ(y(), rest);
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsAtRelease) {
  content->SetSizeDelta({100, 5000});
  scroll->inertia = false;
  BeginDrag({50, 10});
  for (int i = 1; i <= 5; ++i) {
    DragTo({50, 10.f + 5.f * i});
    world.Step();
  }
  EndDrag();
  const float released = y();
  world.StepFrames(10);
  EXPECT_FLOAT_EQ(y(), released);
}

TEST_F(ScrollRectTest, NormalizedPositionAndChangeReports) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // showing the top
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(y(), 200);
  // Position 1 is the top and 0 the bottom, so .25 gives (1 - .25) * 200 = 150.
  scroll->SetVerticalNormalizedPosition(.25f);
  EXPECT_FLOAT_EQ(y(), 150);
  // Clearing after the setters leaves just what the next frame reports; a further frame without
  // movement adds nothing.
  reported.clear();
  world.Step();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_FLOAT_EQ(reported[0].y, .25f);
  world.Step();
  EXPECT_EQ(reported.size(), 1u);
}

}  // namespace
}  // namespace engine
