/*
 * Checks how anchors, pivot, position and size turn into a rect on the screen, and how that rect
 * answers screen points. Most tests hang a child under a parent that spans (50, 40) to (250, 140),
 * with its centre at (150, 90), and compare world corners with worked-out values. Children are set
 * up by writing fields directly, and the corners are worked out when asked for, so no frame has to
 * run. The last tests cover canvas scale, cameras and the device's safe area.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/tests/ui_test_support.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::TestWorld;
using testing::UiWorldOptions;

::testing::AssertionResult CornersAre(RectTransform& rt, Vector2 min, Vector2 max) {
  // Corners 0 and 2 are the bottom-left and top-right, which describe the whole rect as long as it
  // isn't rotated.
  const auto c = rt.GetWorldCorners();
  const Vector2 lo{c[0].x, c[0].y}, hi{c[2].x, c[2].y};
  if ((lo - min).magnitude() < 1e-3f && (hi - max).magnitude() < 1e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "corners (" << lo.x << ", " << lo.y << ")-(" << hi.x << ", " << hi.y
                                       << "), expected (" << min.x << ", " << min.y << ")-(" << max.x << ", " << max.y
                                       << ")";
}

// A 200 x 100 parent whose bottom-left corner is at (50, 40) on a 400 x 300 screen.
class RectTransformTest : public ::testing::Test {
 protected:
  RectTransformTest() {
    canvas = AddCanvas(world);
    parent = AddRect(world, "Parent", &canvas->gameObject(), {50, 40}, {200, 100});
  }
  // Writes plain fields and calls no setter, so these tests also rely on the rect being worked out
  // at the next query.
  RectTransform* Child(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    RectTransform& rt = GetOrAddRectTransform(*world.CreateObject("Child", &parent->gameObject()));
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return &rt;
  }

  TestWorld world{UiWorldOptions(400, 300)};
  Canvas* canvas = nullptr;
  RectTransform* parent = nullptr;
};

struct PlacementCase {
  std::string name;
  // The settings under test come first; the line below holds the expected rect size and world
  // corners.
  Vector2 anchorMin, anchorMax, pivot, position, size;
  Vector2 rectSize, worldMin, worldMax;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRect) {
  // The size is added to the span between the anchors, and the pivot is the point placed at the
  // position. Stretched with insets: 200 - 20 = 180 wide, centred on 150, so 60 to 240. Stretch
  // off centre: the anchors span 100 to 200 across, so the width stays 100, and the position moves
  // the left edge to 110; the height is 100 - 50 = 50.
  const PlacementCase cases[] = {
      {"centred point anchors", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 20}, {50, 20}, {125, 80}, {175, 100}},
      {"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {180, 90}, {60, 45}, {240, 135}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {30, 20}, {40, 10}, {40, 10}, {80, 60}, {120, 70}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20}, {20, 20}, {225, 115}, {245, 135}},
      {"horizontal stretch", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 10}, {0, 30}, {200, 30}, {50, 85}, {250, 115}},
      {"top-left pivot", {.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {40, 20}, {40, 20}, {150, 70}, {190, 90}},
      {"stretch off centre", {.25f, 0}, {.75f, 1}, {0, 0}, {10, 0}, {0, -50}, {100, 50}, {110, 40}, {210, 90}},
  };
  for (const PlacementCase& c : cases) {
    RectTransform* rt = Child(c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    EXPECT_EQ(rt->rect().size(), c.rectSize) << c.name;
    EXPECT_TRUE(CornersAre(*rt, c.worldMin, c.worldMax)) << c.name;
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheParentRect) {
  RectTransform* stretched = Child({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20});
  RectTransform* topRight = Child({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 30});
  ASSERT_TRUE(CornersAre(*topRight, {210, 100}, {240, 130}));
  // The parent's bottom-left corner stays at (50, 40), so its top-right moves to (350, 240). The
  // corner child follows that point, while the stretched one keeps 10 units free on each side.
  parent->SetSizeDelta({300, 200});
  EXPECT_TRUE(CornersAre(*stretched, {60, 50}, {340, 230}));
  EXPECT_TRUE(CornersAre(*topRight, {310, 200}, {340, 230}));
  // Following the parent leaves the stored position unchanged, as it counts from the anchor.
  EXPECT_EQ(topRight->anchoredPosition, (Vector2{-10, -10}));
}

TEST_F(RectTransformTest, FieldsWrittenDirectlyTakeEffectOnTheNextQuery) {
  RectTransform* rt = Child({0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
  rt->anchoredPosition = {20, 30};
  parent->sizeDelta = {100, 50};
  rt->anchorMin = rt->anchorMax = {1, 1};
  // The parent now ends at (150, 90), and that corner plus (20, 30) gives (170, 120). The order of
  // the writes above makes no difference.
  EXPECT_TRUE(CornersAre(*rt, {170, 120}, {180, 130}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform* rt = Child({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 10});
  // Brings the transform in line with the fields, so the move below starts from the right place.
  rt->SyncPosition();
  rt->SetPosition(rt->position() + Vector3{15, -5, 0});  // as a tween does
  // Takes the move over into the anchored position. Without that, the next layout from the fields
  // would put the rect back.
  rt->SyncPosition();
  EXPECT_EQ(rt->anchoredPosition, (Vector2{15, -5}));
  parent->SetSizeDelta({100, 100});
  // The parent's centre is now (100, 90); adding the kept offset gives (115, 85), with 5 units on
  // each side.
  EXPECT_TRUE(CornersAre(*rt, {110, 80}, {120, 90}));

  RectTransform* other = AddRect(world, "Other", &canvas->gameObject(), {0, 0}, {20, 20});
  rt->SetParent(other, true);  // keeps the world place
  EXPECT_TRUE(CornersAre(*rt, {110, 80}, {120, 90}));
  // The new parent's centre is (10, 10), so the unchanged place (115, 85) becomes an offset of
  // (105, 75).
  EXPECT_EQ(rt->anchoredPosition, (Vector2{105, 75}));
}

TEST_F(RectTransformTest, OffsetsMoveTheEdges) {
  RectTransform* rt = Child({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
  // Offsets count from the matching anchor corner: 50 + 10 and 40 + 20 here, then 250 - 30 and 140
  // - 5 for the other corner. Setting the second leaves the first as it was.
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -5});
  EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -5}));
  EXPECT_TRUE(CornersAre(*rt, {60, 60}, {220, 135}));
}

TEST_F(RectTransformTest, InsetAndSizeFromEachEdge) {
  struct EdgeCase {
    RectTransform::Edge edge;
    Vector2 min, max;
  };
  // Each starts as a 40 x 20 centred rect and is then set 10 in from the edge, 30 long.
  const EdgeCase cases[] = {
      {RectTransform::Edge::Left, {60, 80}, {90, 100}},
      {RectTransform::Edge::Right, {210, 80}, {240, 100}},
      {RectTransform::Edge::Top, {130, 100}, {170, 130}},
      {RectTransform::Edge::Bottom, {130, 50}, {170, 80}},
  };
  for (const EdgeCase& c : cases) {
    RectTransform* rt = Child({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {40, 20});
    rt->SetInsetAndSizeFromParentEdge(c.edge, 10, 30);
    EXPECT_TRUE(CornersAre(*rt, c.min, c.max)) << static_cast<int>(c.edge);
  }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsStretching) {
  RectTransform* rt = Child({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 120);
  EXPECT_EQ(rt->rect().size(), (Vector2{50, 120}));
  // The anchors stay spread, so the stored size is the difference from the parent: 50 - 200 = -150
  // and 120 - 100 = 20.
  EXPECT_EQ(rt->sizeDelta, (Vector2{-150, 20}));
  EXPECT_EQ(rt->anchorMax, (Vector2{1, 1}));
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreenAtItsScale) {
  canvas->scaleFactor = 2;
  canvas->Refresh();
  // At scale 2 the canvas measures half the screen in its own units but still covers all of it in
  // world space.
  EXPECT_EQ(canvas->rectTransform().rect().size(), (Vector2{200, 150}));
  EXPECT_TRUE(CornersAre(canvas->rectTransform(), {0, 0}, {400, 300}));
  // Positions and sizes below the canvas double too, so the parent runs past the right edge of the
  // screen.
  EXPECT_TRUE(CornersAre(*parent, {100, 80}, {500, 280}));
}

TEST_F(RectTransformTest, ScreenPointsInRectangles) {
  RectTransform* rt = Child({0, 0}, {0, 0}, {.5f, .5f}, {100, 50}, {40, 20});  // centre (150, 90)
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {160, 95}, nullptr, local));
  // The local point counts from the pivot, here the centre.
  EXPECT_EQ(local, (Vector2{10, 5}));
  // The rect spans (130, 80) to (170, 100). The bottom-left corner counts as inside but the right
  // edge doesn't, so two rects side by side can't both claim a point on their shared edge.
  const std::pair<Vector2, bool> points[] = {
      {{150, 90}, true}, {{130, 80}, true}, {{169.9f, 99.9f}, true}, {{170, 90}, false}, {{129, 90}, false},
      {{150, 101}, false}};
  for (const auto& [point, inside] : points)
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*rt, point), inside) << point.x << ", " << point.y;

  // Turning about the centre gives 140 to 160 across and 70 to 110 up. Both answers below would be
  // the other way round without the rotation.
  rt->SetLocalEulerAngles({0, 0, 90});  // now 20 wide and 40 tall on screen
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {150, 108}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {165, 90}));
}

TEST_F(RectTransformTest, WorldToScreenWithAndWithoutACamera) {
  // With no camera, x and y are taken as they are and z is dropped.
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12, 34, 5}), (Vector2{12, 34}));
  GameObject* o = world.CreateObject("Camera");
  o->transform().SetPosition({0, 0, -10});
  auto* camera = o->AddComponent<Camera>();
  // The size is half the visible height, so 3 units fill 300 pixels. The screen centre is (200,
  // 150), which puts (1, -1) at (300, 50).
  camera->orthographicSize = 1.5f;  // 100 pixels per unit on a 300 pixel high screen
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(camera, {1, -1, 0}), (Vector2{300, 50}));
}

TEST(SafeAreaFitter, StretchesOverTheSafeArea) {
  testing::TestWorldOptions options = UiWorldOptions(400, 800);
  // Set before the world takes over the options. The values are x, y, width and height, so the top
  // ends at 40 + 700 = 740.
  options.device.Set("safearea", "0,40,400,700");
  TestWorld world(std::move(options));
  Canvas* canvas = AddCanvas(world);
  GameObject* o = world.CreateObject("Safe", &canvas->gameObject());
  o->AddComponent<SafeAreaFitter>();
  RectTransform& rt = GetOrAddRectTransform(*o);
  EXPECT_TRUE(CornersAre(rt, {0, 40}, {400, 740}));
}

}  // namespace
}  // namespace engine
