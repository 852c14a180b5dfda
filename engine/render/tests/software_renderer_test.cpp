/*
 * Checks SoftwareRenderer by drawing small lists and probing single pixels. Each FrameCase fills a
 * 20 x 20 list that starts out black, and DrawsExpectedPixels renders it and compares the probes.
 * Coordinates count from the bottom-left, and a pixel is covered when its centre, at +0.5, lies
 * inside the shape. The helpers build tiny point-filtered textures whose texels spread over large
 * flat areas, so a probe in the middle of one is far from an edge.
 */
#include "engine/render/software_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/tests/render_test_support.h"

namespace engine {
namespace {

using testing::ColorNear;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
// Also the background the cases start from, so in the coverage cases a black probe means nothing
// was drawn there.
constexpr Color32 kBlack{0, 0, 0, 255};

// 2 x 2 texture: red bottom-left, green bottom-right, blue top-right, white top-left.
std::shared_ptr<Texture> Quadrants() {
  auto t = Texture::Solid(2, 2, {});
  t->SetPixel(0, 0, kRed);
  t->SetPixel(1, 0, kGreen);
  t->SetPixel(1, 1, kBlue);
  t->SetPixel(0, 1, kWhite);
  // Point filtering keeps the four colours flat: stretched over 20 x 20 pixels, each texel fills a
  // 10 x 10 block with no blending between them.
  t->filterMode = FilterMode::Point;
  return t;
}

// Opaque white on the left column, clear on the right.
std::shared_ptr<Texture> LeftHalfOpaque() {
  // Starts fully clear, so the right column keeps alpha 0 without being written.
  auto t = Texture::Solid(2, 1, {});
  t->SetPixel(0, 0, kWhite);
  t->filterMode = FilterMode::Point;
  return t;
}

// Moves the corners round while the texture coordinates stay in place, which turns the image
// counter-clockwise. With one turn, corner 0, the image's bottom-left, takes the old corner 1 at
// the bottom-right. quarterTurns must not be negative, or the index would be too.
DrawItem Turned(Rect r, std::shared_ptr<const Texture> texture, int quarterTurns) {
  DrawItem item = DrawItem::Rectangle(r, Color::white(), std::move(texture));
  // A copy, because the loop overwrites corner 0 before the last corner needs its old value.
  auto c = item.corners;
  for (int i = 0; i < 4; ++i) item.corners[i] = c[(i + quarterTurns) % 4];
  return item;
}

struct Probe {
  int x;
  int y;
  Color32 expected;
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct FrameCase {
  std::string name;
  std::function<void(DrawList&)> draw;
  std::vector<Probe> probes;
};

class SoftwareFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SoftwareFrame, DrawsExpectedPixels) {
  DrawList list;
  list.Reset(20, 20, Color::black());
  // A case may call Reset again to choose another background, but it must keep the size at 20 x 20
  // for the checks below.
  GetParam().draw(list);
  SoftwareRenderer renderer;
  renderer.Render(list);
  ASSERT_EQ(renderer.width(), 20);
  ASSERT_EQ(renderer.height(), 20);
  for (const Probe& p : GetParam().probes)
    EXPECT_TRUE(ColorNear(renderer.Pixel(p.x, p.y), p.expected)) << "at (" << p.x << ", " << p.y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareFrame,
    ::testing::Values(
        FrameCase{"ClearColourEverywhere",
                  [](DrawList& l) { l.Reset(20, 20, Color::blue()); },
                  {{0, 0, kBlue}, {19, 19, kBlue}}},
        FrameCase{"SolidQuadCoversPixelCentresInside",
                  [](DrawList& l) { l.Add(DrawItem::Rectangle({2, 2, 3, 3}, Color::red())); },
                  {{2, 2, kRed}, {4, 4, kRed}, {1, 2, kBlack}, {5, 2, kBlack}, {2, 5, kBlack}, {2, 1, kBlack}}},
        FrameCase{"FractionalEdgesRoundToPixelCentres",
                  [](DrawList& l) { l.Add(DrawItem::Rectangle({2.6f, 2.4f, 1.f, 1.f}, Color::red())); },
                  {{3, 2, kRed}, {2, 2, kBlack}, {3, 3, kBlack}}},
        FrameCase{"YIsUpFromTheBottomRow",
                  [](DrawList& l) { l.Add(DrawItem::Rectangle({0, 0, 20, 1}, Color::green())); },
                  {{10, 0, kGreen}, {10, 19, kBlack}}},
        FrameCase{"HalfAlphaBlendsSourceOver",
                  [](DrawList& l) {
                    // Replaces the black background. Half-transparent red over blue gives 0.5 *
                    // 255, about 128 red, and leaves about 127 blue, while the result stays
                    // opaque.
                    l.Reset(20, 20, Color::blue());
                    l.Add(DrawItem::Rectangle({0, 0, 20, 20}, Color(1, 0, 0, 0.5f)));
                  },
                  {{5, 5, {128, 0, 127, 255}}}},
        FrameCase{"LaterItemsDrawOnTop",
                  [](DrawList& l) {
                    l.Add(DrawItem::Rectangle({0, 0, 10, 10}, Color::red()));
                    // The two squares share pixels 5 to 9 on both axes, so the probe at (7, 7)
                    // shows which one won.
                    l.Add(DrawItem::Rectangle({5, 5, 10, 10}, Color::green()));
                  },
                  {{2, 2, kRed}, {7, 7, kGreen}, {12, 12, kGreen}}},
        FrameCase{"ClipRectCutsTheQuad",
                  [](DrawList& l) {
                    DrawItem item = DrawItem::Rectangle({0, 0, 20, 20}, Color::red());
                    // Covers pixels 5 to 9 on each axis. The far edge at 10 is outside, which the
                    // probes at (10, 9) and (5, 10) check.
                    item.clip = Rect{5, 5, 5, 5};
                    l.Add(item);
                  },
                  {{5, 5, kRed}, {9, 9, kRed}, {4, 5, kBlack}, {10, 9, kBlack}, {5, 10, kBlack}}},
        FrameCase{"TextureKeepsItsOrientation",
                  [](DrawList& l) { l.Add(DrawItem::Rectangle({0, 0, 20, 20}, Color::white(), Quadrants())); },
                  {{5, 5, kRed}, {15, 5, kGreen}, {15, 15, kBlue}, {5, 15, kWhite}}},
        FrameCase{"QuarterTurnedQuadTurnsTheTexture",
                  [](DrawList& l) { l.Add(Turned({0, 0, 20, 20}, Quadrants(), 1)); },
                  // the image's bottom-left corner now sits at the screen's bottom-right
                  {{15, 5, kRed}, {15, 15, kGreen}, {5, 15, kBlue}, {5, 5, kWhite}}},
        FrameCase{"DiamondCoversOnlyItsInside",
                  [](DrawList& l) {
                    DrawItem item;
                    // Inside means |x - 10| + |y - 10| is below 10. The centre of pixel (10, 1)
                    // gives 0.5 + 8.5 = 9 and is drawn; that of (1, 1) gives 17 and is not,
                    // although it lies within the bounding box.
                    item.corners = {Vector2{10, 0}, Vector2{20, 10}, Vector2{10, 20}, Vector2{0, 10}};
                    item.color = Color::red();
                    l.Add(item);
                  },
                  {{10, 10, kRed}, {10, 1, kRed}, {1, 1, kBlack}, {18, 18, kBlack}}},
        FrameCase{"TintMultipliesTheTexture",
                  [](DrawList& l) {
                    l.Add(DrawItem::Rectangle({0, 0, 20, 20}, Color(1, 0.5f, 0, 1), Texture::Solid(1, 1, kWhite)));
                  },
                  {{10, 10, {255, 128, 0, 255}}}},
        FrameCase{"BilinearBlendsNeighbourTexels",
                  [](DrawList& l) {
                    // The filter mode is left at its default. Pixel 10 has its centre at 10.5 / 20
                    // * 2 = 1.05 texels, which is 0.55 of the way from the first texel centre to
                    // the second, so 0.55 * 255 is about 140. Pixels 0 and 19 lie beyond the outer
                    // texel centres and take the edge colour, with no wrapping round.
                    auto t = Texture::Solid(2, 1, {0, 0, 0, 255});
                    t->SetPixel(1, 0, kWhite);
                    l.Add(DrawItem::Rectangle({0, 0, 20, 20}, Color::white(), t));
                  },
                  {{0, 10, kBlack}, {19, 10, kWhite}, {10, 10, {140, 140, 140, 255}}}},
        FrameCase{"MaskShowsInsideItemsWhereItCovers",
                  [](DrawList& l) {
                    DrawItem mask = DrawItem::Rectangle({0, 0, 20, 20}, Color::white(), LeftHalfOpaque());
                    mask.mask = MaskMode::WriteMask;
                    DrawItem inside = DrawItem::Rectangle({0, 0, 20, 20}, Color::red());
                    inside.mask = MaskMode::VisibleInside;
                    // The mask is added after the item it affects, so a mask has to count for the
                    // whole list and not just for later items. The mask itself is not drawn: the
                    // left half stays red instead of turning white.
                    l.Add(inside);
                    l.Add(mask);
                  },
                  {{5, 10, kRed}, {15, 10, kBlack}}},
        FrameCase{"MaskHidesOutsideItemsWhereItCovers",
                  [](DrawList& l) {
                    DrawItem mask = DrawItem::Rectangle({0, 0, 20, 20}, Color::white(), LeftHalfOpaque());
                    mask.mask = MaskMode::WriteMask;
                    DrawItem outside = DrawItem::Rectangle({0, 0, 20, 20}, Color::red());
                    outside.mask = MaskMode::VisibleOutside;
                    // Here the mask comes first. Its opaque left half hides the red, and the black
                    // probe there also shows that the white mask texture is not painted.
                    l.Add(mask);
                    l.Add(outside);
                  },
                  {{5, 10, kBlack}, {15, 10, kRed}}},
        FrameCase{"WithoutMasksInsideIsHiddenAndOutsideShown",
                  [](DrawList& l) {
                    // No item writes a mask, so nothing counts as covered. The quads lie side by
                    // side so that each probe depends on one of them.
                    DrawItem inside = DrawItem::Rectangle({0, 0, 10, 20}, Color::red());
                    inside.mask = MaskMode::VisibleInside;
                    DrawItem outside = DrawItem::Rectangle({10, 0, 10, 20}, Color::green());
                    outside.mask = MaskMode::VisibleOutside;
                    l.Add(inside);
                    l.Add(outside);
                  },
                  {{5, 10, kBlack}, {15, 10, kGreen}}},
        FrameCase{"DegenerateQuadsDrawNothing",
                  [](DrawList& l) {
                    // No width, no height and a position that is not a number, in turn. None of
                    // them encloses a pixel centre.
                    l.Add(DrawItem::Rectangle({5, 5, 0, 10}, Color::red(), Quadrants()));
                    l.Add(DrawItem::Rectangle({5, 5, 10, 0}, Color::red()));
                    const float nan = std::numeric_limits<float>::quiet_NaN();
                    l.Add(DrawItem::Rectangle({nan, 0, 10, 10}, Color::red()));
                  },
                  {{5, 5, kBlack}, {10, 10, kBlack}}},
        FrameCase{"HugeQuadsStayInRange",
                  [](DrawList& l) {
                    // The corners reach 1e30 in both directions, far beyond what an int can hold,
                    // so pixel ranges must be limited to the frame before conversion.
                    const Rect everywhere{-1e30f, -1e30f, 2e30f, 2e30f};
                    DrawItem stretched = DrawItem::Rectangle(everywhere, Color::white(), Quadrants());
                    const float far = 1e20f;
                    // Texture coordinates this large put the same demand on texel lookup. The
                    // probes see only the red quad added last; the stretched one just has to be
                    // drawn without trouble.
                    stretched.uvs = {Vector2{-far, -far}, Vector2{far, -far}, Vector2{far, far}, Vector2{-far, far}};
                    l.Add(stretched);
                    l.Add(DrawItem::Rectangle(everywhere, Color::red()));
                  },
                  {{0, 0, kRed}, {19, 19, kRed}}}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST(SoftwareRenderer, PixelOutsideTheFrameReadsClear) {
  DrawList list;
  list.Reset(4, 4, Color::white());
  SoftwareRenderer renderer;
  renderer.Render(list);
  // The frame is white, so a clear result cannot come from a real pixel. Row 4 is one past the top
  // row, 3.
  EXPECT_EQ(renderer.Pixel(-1, 0), Color32{});
  EXPECT_EQ(renderer.Pixel(0, 4), Color32{});
}

}  // namespace
}  // namespace engine
