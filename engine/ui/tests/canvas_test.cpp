/*
 * Checks what canvases draw, and in which order, by reading back pixels. Each test builds
 * overlapping or separate solid images on a 100 x 100 screen, then changes sorting, alpha, enabled
 * flags or scale and samples points where the outcome differs. Since each sample first steps the
 * world, a change made just before it is already in the picture.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/tests/ui_test_support.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRectWith;
using testing::ColorNear;
using testing::RenderLastFrame;
using testing::TestWorld;
using testing::UiWorldOptions;

// The colour expected wherever nothing is drawn.
const Color32 kBlack{0, 0, 0, 255};

class CanvasTest : public ::testing::Test {
 protected:
  // The position is relative to the parent, so nested images add up their offsets.
  Image* Solid(GameObject* parent, Vector2 position, Vector2 size, Color color) {
    auto* image = AddRectWith<Image>(world, "Image", parent, position, size);
    image->color = color;
    return image;
  }
  // Runs a whole frame before reading, so two samples in a row come from two different frames.
  Color32 PixelAt(int x, int y) {
    world.Step();
    return RenderLastFrame().Pixel(x, y);
  }

  TestWorld world{UiWorldOptions(100, 100)};
};

TEST_F(CanvasTest, ChildrenDrawOverParentsAndLaterSiblingsOverEarlierOnes) {
  Canvas* canvas = AddCanvas(world);
  Image* parent = Solid(&canvas->gameObject(), {10, 10}, {50, 50}, Color::red());
  Solid(&parent->gameObject(), {10, 10}, {20, 20}, Color::green());  // (20, 20) to (40, 40)
  // Covers (30, 30) to (50, 50) on screen. Pixel 35 therefore lies in all three images, 25 in the
  // parent and the first child, and 15 in the parent alone.
  Solid(&parent->gameObject(), {20, 20}, {20, 20}, Color::blue());
  EXPECT_TRUE(ColorNear(PixelAt(15, 15), {255, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(PixelAt(25, 25), {0, 255, 0, 255}));
  EXPECT_TRUE(ColorNear(PixelAt(35, 35), {0, 0, 255, 255}));
}

TEST_F(CanvasTest, CanvasesDrawBySortingOrder) {
  // The front canvas is created first, so only its sorting order, not the order of creation, can
  // put it on top.
  Canvas* front = AddCanvas(world, "Front", 5);
  Canvas* back = AddCanvas(world, "Back", 1);
  Solid(&front->gameObject(), {0, 0}, {100, 100}, Color::red());
  Solid(&back->gameObject(), {0, 0}, {100, 100}, Color::green());
  EXPECT_TRUE(ColorNear(PixelAt(50, 50), {255, 0, 0, 255}));
  front->sortingOrder = 0;
  EXPECT_TRUE(ColorNear(PixelAt(50, 50), {0, 255, 0, 255}));

  // A nested canvas that overrides the sorting draws at its own order; one that does not
  // draws with its parent canvas.
  GameObject* nested = world.CreateObject("Nested", &back->gameObject());
  auto* nestedCanvas = nested->AddComponent<Canvas>();
  Solid(nested, {0, 0}, {10, 10}, Color::blue());
  // Order 3 beats the back canvas at 1, and the nested one is hidden along with it. Once it
  // overrides with 4 it wins, but only inside its 10 x 10 image, so pixel 50 stays red.
  front->sortingOrder = 3;
  EXPECT_TRUE(ColorNear(PixelAt(5, 5), {255, 0, 0, 255}));
  nestedCanvas->overrideSorting = true;
  nestedCanvas->sortingOrder = 4;
  EXPECT_TRUE(ColorNear(PixelAt(5, 5), {0, 0, 255, 255}));
  EXPECT_TRUE(ColorNear(PixelAt(50, 50), {255, 0, 0, 255}));
}

TEST_F(CanvasTest, CanvasGroupAlphaMultipliesDownTheTree) {
  Canvas* canvas = AddCanvas(world);
  GameObject* outer = world.CreateObject("Outer", &canvas->gameObject());
  outer->AddComponent<CanvasGroup>()->alpha = .5f;
  GameObject* inner = world.CreateObject("Inner", outer);
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->alpha = .5f;
  Solid(inner, {0, 0}, {100, 100}, Color::white());
  // White at .5 * .5 = .25 over black gives 255 * .25, about 64. Ignoring the parent leaves .5,
  // about 128.
  EXPECT_TRUE(ColorNear(PixelAt(50, 50), {64, 64, 64, 255}));
  innerGroup->ignoreParentGroups = true;
  EXPECT_TRUE(ColorNear(PixelAt(50, 50), {128, 128, 128, 255}));
  // The result is 128 again, but now from the outer group: a disabled group loses both its alpha
  // and its ignoreParentGroups, otherwise the pixel would be white.
  innerGroup->SetEnabled(false);
  EXPECT_TRUE(ColorNear(PixelAt(50, 50), {128, 128, 128, 255}));
}

TEST_F(CanvasTest, OnlyActiveEnabledGraphicsOfEnabledCanvasesDraw) {
  Canvas* canvas = AddCanvas(world);
  Image* disabled = Solid(&canvas->gameObject(), {0, 0}, {10, 10}, Color::white());
  disabled->SetEnabled(false);
  Image* inactive = Solid(&canvas->gameObject(), {20, 0}, {10, 10}, Color::white());
  inactive->gameObject().SetActive(false);
  // This image shows that the canvas does draw, so the two black pixels come from the disabled
  // component and the inactive object.
  Solid(&canvas->gameObject(), {40, 0}, {10, 10}, Color::white());
  EXPECT_TRUE(ColorNear(PixelAt(5, 5), kBlack));
  EXPECT_TRUE(ColorNear(PixelAt(25, 5), kBlack));
  EXPECT_TRUE(ColorNear(PixelAt(45, 5), {255, 255, 255, 255}));
  // Comes last because it blanks the whole canvas, including the image that was just seen.
  canvas->SetEnabled(false);
  EXPECT_TRUE(ColorNear(PixelAt(45, 5), kBlack));
}

TEST_F(CanvasTest, ScaleFactorScalesTheTree) {
  Canvas* canvas = AddCanvas(world);
  canvas->scaleFactor = 2;
  Solid(&canvas->gameObject(), {10, 10}, {10, 10}, Color::white());  // (20, 20) to (40, 40) on screen
  // The samples sit just inside and just outside the scaled square. For the outer two, y = 30 is
  // within its height, so only x decides.
  EXPECT_TRUE(ColorNear(PixelAt(21, 21), {255, 255, 255, 255}));
  EXPECT_TRUE(ColorNear(PixelAt(39, 39), {255, 255, 255, 255}));
  EXPECT_TRUE(ColorNear(PixelAt(41, 30), kBlack));
  EXPECT_TRUE(ColorNear(PixelAt(15, 30), kBlack));
}

}  // namespace
}  // namespace engine
