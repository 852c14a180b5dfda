/*
 * Checks drawn images by reading pixels back from a software-rendered frame. The fixture builds
 * one white image on an otherwise black screen; a test changes its fields, calls Draw to run a
 * frame, and compares chosen pixels with expected colours. Screen coordinates start at the
 * bottom-left with y going up, so the image covers 30 to 70 on both axes unless a test resizes it.
 * Field writes need no further call, because the next Draw picks them up.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/tests/ui_test_support.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRectWith;
using testing::ColorNear;
using testing::RenderLastFrame;
using testing::TestWorld;
using testing::UiWorldOptions;

const Color32 kWhite{255, 255, 255, 255};
const Color32 kBlack{0, 0, 0, 255};
const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};

// A 2 x 2 texture: red bottom-left, green bottom-right, blue top-left, yellow top-right.
std::shared_ptr<Sprite> QuadrantSprite() {
  // Red fills the whole texture first, so pixel (0, 0) stays red once the other three are
  // overwritten.
  auto texture = Texture::Solid(2, 2, kRed);
  texture->SetPixel(1, 0, kGreen);
  texture->SetPixel(0, 1, kBlue);
  texture->SetPixel(1, 1, kYellow);
  // Point filtering keeps each texel a flat block, 20 x 20 pixels when stretched over the image.
  // With blending, a pixel near the middle such as (45, 35) would mix red with green and match
  // neither.
  texture->filterMode = FilterMode::Point;
  return Sprite::Create(texture);
}

// A 40 x 40 image from (30, 30) to (70, 70) on a black 100 x 100 screen.
class ImageTest : public ::testing::Test {
 protected:
  ImageTest() {
    canvas = AddCanvas(world);
    image = AddRectWith<Image>(world, "Image", &canvas->gameObject(), {30, 30}, {40, 40});
  }
  // Runs one whole frame before reading the picture, so changes made to the image since the last
  // call are in it. A test can call it again after each change.
  SoftwareRenderer Draw() {
    world.Step();
    return RenderLastFrame();
  }

  TestWorld world{UiWorldOptions(100, 100)};
  Canvas* canvas = nullptr;
  Image* image = nullptr;
};

// One fill setting with the screen points that must show the image and those that must stay black.
struct FillCase {
  std::string name;
  Image::FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  std::vector<Vector2> filled, empty;
};

TEST_F(ImageTest, FilledImagesDrawTheirAmount) {
  using M = Image::FillMethod;
  // Linear fills are probed one pixel either side of the edge: a quarter from the right ends at 70
  // - 10 = 60, so 61 is filled and 59 is empty. Radial 360 turns about the centre (50, 50), and
  // clockwise from the bottom it covers the lower left quadrant first. Radial 90 turns about the
  // bottom-left corner, so half of it clockwise covers what lies above the diagonal. Radial 180
  // turns about the middle of the bottom edge, so half of it is the left half.
  const FillCase cases[] = {
      {"horizontal from left", M::Horizontal, 0, .5f, true, {{31, 50}, {49, 50}}, {{51, 50}, {69, 50}}},
      {"horizontal from right", M::Horizontal, 1, .25f, true, {{61, 50}, {69, 69}}, {{59, 50}, {31, 31}}},
      {"vertical from bottom", M::Vertical, 0, .5f, true, {{50, 31}, {50, 49}}, {{50, 51}, {50, 69}}},
      {"vertical from top", M::Vertical, 1, .75f, true, {{50, 41}, {50, 69}}, {{50, 39}, {50, 31}}},
      {"radial 360 bottom clockwise", M::Radial360, 0, .25f, true, {{40, 40}, {32, 45}}, {{60, 40}, {40, 60}, {60, 60}}},
      {"radial 360 bottom counter-clockwise", M::Radial360, 0, .25f, false, {{60, 40}}, {{40, 40}, {40, 60}, {60, 60}}},
      {"radial 360 top half", M::Radial360, 2, .5f, true, {{60, 40}, {60, 60}}, {{40, 40}, {40, 60}}},
      {"radial 360 three quarters", M::Radial360, 0, .75f, true, {{40, 40}, {40, 60}, {60, 60}}, {{60, 40}}},
      {"radial 90 bottom-left", M::Radial90, 0, .5f, true, {{35, 60}, {32, 68}}, {{60, 35}, {68, 32}}},
      {"radial 180 bottom", M::Radial180, 0, .5f, true, {{35, 45}, {45, 65}}, {{65, 45}, {55, 65}}},
      {"nothing at zero", M::Radial360, 0, 0, true, {}, {{40, 40}, {60, 60}, {50, 50}}},
      {"clamped above one", M::Horizontal, 0, 1.5f, true, {{31, 31}, {69, 69}}, {{29, 50}, {71, 50}}},
  };
  // No sprite is set here, and a filled image without one still draws as plain white cut to the
  // fill shape.
  image->type = Image::Type::Filled;
  for (const FillCase& c : cases) {
    // The same image serves each case, so all four fill fields are written every time and nothing
    // carries over from the case before.
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    image->fillClockwise = c.clockwise;
    const SoftwareRenderer frame = Draw();
    for (Vector2 p : c.filled)
      EXPECT_TRUE(ColorNear(frame.Pixel(static_cast<int>(p.x), static_cast<int>(p.y)), kWhite)) << c.name << " at " << p.x << ", " << p.y;
    // These points lie outside the fill, or outside the image for the clamped case: an amount of
    // 1.5 taken literally would reach x = 90 and colour (71, 50).
    for (Vector2 p : c.empty)
      EXPECT_TRUE(ColorNear(frame.Pixel(static_cast<int>(p.x), static_cast<int>(p.y)), kBlack)) << c.name << " at " << p.x << ", " << p.y;
  }
}

TEST_F(ImageTest, SpriteIsStretchedOrCutButNeverSquashedByAFill) {
  image->sprite = QuadrantSprite();
  // With the default type the sprite is stretched over the whole rect, so each quadrant shows one
  // texel.
  SoftwareRenderer frame = Draw();
  EXPECT_TRUE(ColorNear(frame.Pixel(35, 35), kRed));
  EXPECT_TRUE(ColorNear(frame.Pixel(65, 35), kGreen));
  EXPECT_TRUE(ColorNear(frame.Pixel(35, 65), kBlue));
  EXPECT_TRUE(ColorNear(frame.Pixel(65, 65), kYellow));

  image->type = Image::Type::Filled;
  image->fillMethod = Image::FillMethod::Horizontal;
  image->fillAmount = .5f;
  frame = Draw();
  // The left half still shows the left half of the sprite. Had the sprite been squashed into the
  // 20 visible pixels, green would begin at x = 40 and this pixel would be green.
  EXPECT_TRUE(ColorNear(frame.Pixel(45, 35), kRed));
  EXPECT_TRUE(ColorNear(frame.Pixel(45, 65), kBlue));
  EXPECT_TRUE(ColorNear(frame.Pixel(55, 35), kBlack));
}

TEST_F(ImageTest, ColourTintsTheSprite) {
  image->sprite = Sprite::Create(Texture::Solid(4, 4, kWhite));
  image->color = Color(1, .5f, 0, 1);
  // White multiplied by the tint gives the tint itself; half of 255 is 127.5, hence 128 for green.
  EXPECT_TRUE(ColorNear(Draw().Pixel(50, 50), {255, 128, 0, 255}));
}

TEST_F(ImageTest, SlicedKeepsTheBorderAtItsSize) {
  // 30 x 30 pixels: a 10 pixel red frame round green.
  auto texture = Texture::Solid(30, 30, kRed);
  // Paints the inner pixels 10 to 19 on both axes, which leaves a frame 10 pixels wide.
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) texture->SetPixel(x, y, kGreen);
  texture->filterMode = FilterMode::Point;
  // The last argument sets a 10 pixel border on each side, matching the painted frame.
  image->sprite = Sprite::Create(texture, {}, {.5f, .5f}, 100, {10, 10, 10, 10});
  image->type = Image::Type::Sliced;
  // The rect becomes twice as wide as the texture, which tells slicing from stretching. Sliced,
  // the side borders stay 10 wide and green runs from x = 40 to 80; stretched, the frame would be
  // 20 wide and (42, 50) would be red.
  image->rectTransform().SetSizeDelta({60, 40});  // (30, 30) to (90, 70)
  SoftwareRenderer frame = Draw();
  EXPECT_TRUE(ColorNear(frame.Pixel(35, 35), kRed));
  EXPECT_TRUE(ColorNear(frame.Pixel(38, 50), kRed));
  EXPECT_TRUE(ColorNear(frame.Pixel(42, 50), kGreen));
  EXPECT_TRUE(ColorNear(frame.Pixel(78, 50), kGreen));
  EXPECT_TRUE(ColorNear(frame.Pixel(82, 50), kRed));
  EXPECT_TRUE(ColorNear(frame.Pixel(60, 65), kRed));

  // Leaves out the middle patch, so the black screen shows through while the border is still
  // drawn.
  image->fillCenter = false;
  frame = Draw();
  EXPECT_TRUE(ColorNear(frame.Pixel(60, 50), kBlack));
  EXPECT_TRUE(ColorNear(frame.Pixel(35, 50), kRed));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInside) {
  image->sprite = Sprite::Create(Texture::Solid(20, 10, kWhite));
  image->preserveAspect = true;
  image->rectTransform().SetPivot({.5f, .5f});  // the fitted rect is placed by the pivot
  // With the pivot in the middle, this position puts the rect back over 30 to 70.
  image->rectTransform().SetAnchoredPosition({50, 50});
  const SoftwareRenderer frame = Draw();  // 40 x 20, centred: y from 40 to 60
  // This point is inside the 40 x 40 rect but below the fitted sprite, so it would be white if the
  // 2 to 1 shape were ignored.
  EXPECT_TRUE(ColorNear(frame.Pixel(50, 35), kBlack));
  EXPECT_TRUE(ColorNear(frame.Pixel(31, 41), kWhite));
  EXPECT_TRUE(ColorNear(frame.Pixel(69, 59), kWhite));
  EXPECT_TRUE(ColorNear(frame.Pixel(50, 65), kBlack));
}

TEST_F(ImageTest, NativeSizeFollowsPixelsPerUnit) {
  image->sprite = Sprite::Create(Texture::Solid(64, 32, kWhite), {}, {.5f, .5f}, 50);
  // Spreads the anchors on purpose: SetNativeSize has to bring them together again, or the canvas
  // size would be added to the rect's own.
  image->rectTransform().anchorMax = {1, 1};
  image->SetNativeSize();
  // At 50 pixels per unit the 64 x 32 texture comes out doubled.
  EXPECT_EQ(image->rectTransform().rect().size(), (Vector2{128, 64}));
  EXPECT_EQ(image->rectTransform().anchorMax, image->rectTransform().anchorMin);
  // Axis 0 is the width and axis 1 the height.
  EXPECT_FLOAT_EQ(image->GetPreferredSize(0), 128);
  EXPECT_FLOAT_EQ(image->GetPreferredSize(1), 64);
}

TEST_F(ImageTest, RawImageShowsItsUvRect) {
  auto* raw = AddRectWith<RawImage>(world, "Raw", &canvas->gameObject(), {0, 0}, {20, 20});
  raw->texture = QuadrantSprite()->texture();
  raw->uvRect = {.5f, .5f, .5f, .5f};  // the yellow texel only
  const SoftwareRenderer frame = Draw();
  // Opposite corners share one colour because the chosen quarter is stretched over the whole rect;
  // with the full texture this corner would be red.
  EXPECT_TRUE(ColorNear(frame.Pixel(2, 2), kYellow));
  EXPECT_TRUE(ColorNear(frame.Pixel(18, 18), kYellow));
}

}  // namespace
}  // namespace engine
