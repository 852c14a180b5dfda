/*
 * Checks the places and sizes that layout groups, size fitters and layout elements give to rects.
 * Tests build a group with children, then either force a rebuild at once or step the world and let
 * the frame do it, and compare world corners with worked-out rects. Groups sit at the canvas
 * origin and the canvas is unscaled, so the expected numbers can be read as positions inside the
 * group. Vertical groups stack from the top while y counts from the bottom, hence sums such as 300
 * - 20 - 40.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/tests/ui_test_support.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::TestWorld;
using testing::UiWorldOptions;

::testing::AssertionResult PlacedAt(RectTransform& rt, Rect expected) {
  // Corner 0 is the bottom-left and corner 2 the top-right, which is enough for a rect that isn't
  // rotated.
  const auto c = rt.GetWorldCorners();
  const Rect actual = Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
  // The tolerance absorbs float rounding, for instance where space is split into thirds.
  const bool near = std::abs(actual.x - expected.x) < 1e-3f && std::abs(actual.y - expected.y) < 1e-3f &&
                    std::abs(actual.width - expected.width) < 1e-3f && std::abs(actual.height - expected.height) < 1e-3f;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << ") size " << actual.width << " x "
                                       << actual.height << ", expected (" << expected.x << ", " << expected.y
                                       << ") size " << expected.width << " x " << expected.height;
}

class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() { canvas = AddCanvas(world); }

  // Without a parent the group goes straight under the canvas. The given size is where it starts;
  // a fitter or an outer group may change it.
  template <class Group>
  Group* MakeGroup(Vector2 size, GameObject* parent = nullptr) {
    RectTransform* rt = AddRect(world, "Group", parent ? parent : &canvas->gameObject(), {0, 0}, size);
    return rt->gameObject().AddComponent<Group>();
  }
  // A value of -1 leaves that measure unset on the layout element. The last argument is the rect's
  // starting size, which lasts only where the group doesn't control the children's size.
  RectTransform* Child(Component* group, Vector2 preferred, Vector2 flexible = {-1, -1}, Vector2 size = {10, 10}) {
    RectTransform* rt = AddRect(world, "Child", &group->gameObject(), {0, 0}, size);
    auto* e = rt->gameObject().AddComponent<LayoutElement>();
    e->preferredWidth = preferred.x;
    e->preferredHeight = preferred.y;
    e->flexibleWidth = flexible.x;
    e->flexibleHeight = flexible.y;
    return rt;
  }

  TestWorld world{UiWorldOptions(400, 400)};
  Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopInsideThePadding) {
  auto* group = MakeGroup<VerticalLayoutGroup>({200, 300});
  // The order is left, right, top, bottom. The first child's bottom is at 300 - 20 - 40 = 240, and
  // the second's at 240 - 5 - 60 = 175.
  group->padding = {10, 10, 20, 5};
  group->spacing = 5;
  // Otherwise the spare height would be shared out and the children would outgrow their preferred
  // heights.
  group->childForceExpandHeight = false;
  RectTransform* a = Child(group, {50, 40});
  RectTransform* hidden = Child(group, {50, 40});
  // Neither this inactive child nor the ignored one below takes a slot or a gap, so the last child
  // follows the first directly.
  hidden->gameObject().SetActive(false);
  RectTransform* ignored = Child(group, {50, 40});
  ignored->gameObject().GetComponent<LayoutElement>()->ignoreLayout = true;
  RectTransform* b = Child(group, {50, 60});
  LayoutRebuilder::ForceRebuildLayoutImmediate(GetOrAddRectTransform(group->gameObject()));
  EXPECT_TRUE(PlacedAt(*a, {10, 240, 180, 40}));
  EXPECT_TRUE(PlacedAt(*b, {10, 175, 180, 60}));
  EXPECT_TRUE(PlacedAt(*ignored, {0, 0, 10, 10}));
  EXPECT_FLOAT_EQ(group->GetPreferredSize(1), 20 + 40 + 5 + 60 + 5);
  // Across the stacking direction the widest child counts, plus left and right padding.
  EXPECT_FLOAT_EQ(group->GetPreferredSize(0), 50 + 20);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareSpaceByFlexibleSize) {
  auto* group = MakeGroup<HorizontalLayoutGroup>({300, 50});
  group->spacing = 10;
  group->childForceExpandWidth = false;
  // Keeps the children at their own heights, so the alignment below decides where they sit in the
  // 50 high row: (50 - 20) / 2 = 15 for the first.
  group->childForceExpandHeight = false;
  group->childAlignment = TextAnchor::MiddleLeft;
  RectTransform* a = Child(group, {50, 20}, {1, -1});
  RectTransform* b = Child(group, {50, 30}, {2, -1});
  LayoutRebuilder::ForceRebuildLayoutImmediate(GetOrAddRectTransform(group->gameObject()));
  // 190 spare units: a third to a, two thirds to b; heights centred in the row.
  EXPECT_TRUE(PlacedAt(*a, {0, 15, 50 + 190.f / 3, 20}));
  EXPECT_TRUE(PlacedAt(*b, {50 + 190.f / 3 + 10, 10, 50 + 380.f / 3, 30}));
}

TEST_F(LayoutTest, ChildrenKeepTheirSizeWhenNotControlled) {
  auto* group = MakeGroup<HorizontalLayoutGroup>({300, 50});
  // With size control off, the group reads each child's existing size and only moves it.
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  group->childAlignment = TextAnchor::LowerRight;
  RectTransform* a = Child(group, {-1, -1}, {-1, -1}, {40, 20});
  RectTransform* b = Child(group, {-1, -1}, {-1, -1}, {60, 30});
  LayoutRebuilder::ForceRebuildLayoutImmediate(GetOrAddRectTransform(group->gameObject()));
  // The children take 40 + 60 = 100 of 300, so right alignment starts the first at 200; lower
  // alignment puts both at y = 0.
  EXPECT_TRUE(PlacedAt(*a, {200, 0, 40, 20}));
  EXPECT_TRUE(PlacedAt(*b, {240, 0, 60, 30}));
}

TEST_F(LayoutTest, TightSpaceGoesFromMinTowardsPreferred) {
  auto* group = MakeGroup<HorizontalLayoutGroup>({150, 50});
  group->childForceExpandWidth = false;
  RectTransform* a = Child(group, {100, 10});
  RectTransform* b = Child(group, {100, 10});
  for (RectTransform* rt : {a, b}) rt->gameObject().GetComponent<LayoutElement>()->minWidth = 50;
  LayoutRebuilder::ForceRebuildLayoutImmediate(GetOrAddRectTransform(group->gameObject()));
  // The minimum widths need 100 and the preferred ones 200, so 150 is halfway and each child gets
  // 50 + 0.5 x 50 = 75. Height expansion is still on, which makes them fill all 50.
  EXPECT_TRUE(PlacedAt(*a, {0, 0, 75, 50}));
  EXPECT_TRUE(PlacedAt(*b, {75, 0, 75, 50}));
}

TEST_F(LayoutTest, NestedGroupsAndContentSizeFitter) {
  auto* column = MakeGroup<VerticalLayoutGroup>({200, 100});
  column->childForceExpandHeight = false;
  column->spacing = 4;
  auto* fitter = column->gameObject().AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RectTransform* top = Child(column, {20, 30});
  // The 10 x 10 start size doesn't matter, because the column sets the row from the preferred
  // sizes of the row's children.
  auto* row = MakeGroup<HorizontalLayoutGroup>({10, 10}, &column->gameObject());
  row->childForceExpandWidth = false;
  RectTransform* left = Child(row, {30, 50});
  Child(row, {40, 20});
  RectTransform& columnRect = GetOrAddRectTransform(column->gameObject());
  LayoutRebuilder::ForceRebuildLayoutImmediate(columnRect);
  // The row asks for its tallest child, 50, so inner sizes have to be known before the column can
  // be fitted.
  EXPECT_FLOAT_EQ(columnRect.rect().height, 30 + 4 + 50);
  // The top child is placed within the fitted height, 84 - 30 = 54. Against the old height of 100
  // it would have landed at 70.
  EXPECT_TRUE(PlacedAt(*top, {0, 54, 200, 30}));
  EXPECT_TRUE(PlacedAt(GetOrAddRectTransform(row->gameObject()), {0, 0, 200, 50}));
  EXPECT_TRUE(PlacedAt(*left, {0, 0, 30, 50}));
}

TEST_F(LayoutTest, FitterSizesATextToItsPreferredSize) {
  RectTransform* rt = AddRect(world, "Label", &canvas->gameObject(), {0, 0}, {10, 10});
  auto* text = rt->gameObject().AddComponent<Text>();
  text->text = "Fit me";
  auto* fitter = rt->gameObject().AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // No group is involved here; an ordinary frame runs the fitter.
  world.Step();
  EXPECT_FLOAT_EQ(rt->rect().width, text->preferredWidth());
  // Guards against both widths being equal merely because they are zero or still the starting 10.
  EXPECT_GT(rt->rect().width, 20);
  EXPECT_FLOAT_EQ(rt->rect().height, text->preferredHeight());
}

TEST_F(LayoutTest, FramesRebuildOnlyWhatChanged) {
  auto* group = MakeGroup<VerticalLayoutGroup>({100, 200});
  group->childForceExpandHeight = false;
  RectTransform* a = Child(group, {10, 30});
  world.Step();
  ASSERT_TRUE(PlacedAt(*a, {0, 170, 100, 30}));

  // A plain field write is noticed by the next frame without marking anything. The child now
  // starts at 200 - 50 = 150.
  a->gameObject().GetComponent<LayoutElement>()->preferredHeight = 50;
  world.Step();
  EXPECT_TRUE(PlacedAt(*a, {0, 150, 100, 50}));
  // Adding a child also triggers a rebuild, and it lands below the first at 150 - 20 = 130.
  RectTransform* b = Child(group, {10, 20});
  world.Step();
  EXPECT_TRUE(PlacedAt(*b, {0, 130, 100, 20}));
  group->spacing = 10;
  world.Step();
  EXPECT_TRUE(PlacedAt(*b, {0, 120, 100, 20}));

  // Nothing the layout reads changed: a hand-made move stays until a rebuild is asked for.
  b->SetAnchoredPosition(b->anchoredPosition + Vector2{0, -7});
  world.Step();
  EXPECT_TRUE(PlacedAt(*b, {0, 113, 100, 20}));
  // Marking the child is enough to make its group lay it out again.
  LayoutRebuilder::MarkLayoutForRebuild(*b);
  world.Step();
  EXPECT_TRUE(PlacedAt(*b, {0, 120, 100, 20}));
}

TEST_F(LayoutTest, HighestPriorityElementWins) {
  RectTransform* rt = AddRect(world, "Label", &canvas->gameObject(), {0, 0}, {10, 10});
  auto* text = rt->gameObject().AddComponent<Text>();
  text->text = "Some words";
  auto* element = rt->gameObject().AddComponent<LayoutElement>();
  // The element has no values set yet, so the text's own measure is used.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), text->preferredWidth());
  element->preferredWidth = 7;
  // The element's value replaces the text's width and isn't added to it or compared with it.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), 7);
  element->minWidth = 12;  // preferred is never below min
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), 12);
  // A disabled element is passed over, though its values are still set.
  element->SetEnabled(false);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), text->preferredWidth());
}

}  // namespace
}  // namespace engine
