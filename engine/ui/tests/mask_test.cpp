/*
 * Checks that masks limit both what is drawn and what can be hit. The fixture puts a green child
 * larger than its red mask image beneath it, so a pixel tells what happened: green for the child,
 * red for the mask image, black where nothing was drawn. Draw runs a frame and returns the
 * picture, while HitAt asks the canvas's raycaster directly and needs no frame.
 */
#include "engine/ui/mask.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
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

const Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

// A red mask image from (20, 20) to (60, 60) with a green child from (10, 10) to (90, 90).
class MaskTest : public ::testing::Test {
 protected:
  MaskTest() {
    canvas = AddCanvas(world);
    maskImage = AddRectWith<Image>(world, "Mask", &canvas->gameObject(), {20, 20}, {40, 40});
    maskImage->color = Color::red();
    mask = maskImage->gameObject().AddComponent<Mask>();
    // The position counts from the mask image's bottom-left corner, so 20 - 10 = 10 on the screen.
    child = AddRectWith<Image>(world, "Child", &maskImage->gameObject(), {-10, -10}, {80, 80});
    child->color = Color::green();
  }
  SoftwareRenderer Draw() {
    world.Step();
    return RenderLastFrame();
  }
  // Returns the front-most hit, or null when nothing was hit.
  GameObject* HitAt(Vector2 point) {
    std::vector<RaycastResult> hits;
    canvas->gameObject().GetComponent<GraphicRaycaster>()->Raycast(testing::PointerAt(point), hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  }

  TestWorld world{UiWorldOptions(100, 100)};
  Canvas* canvas = nullptr;
  Image* maskImage = nullptr;
  Mask* mask = nullptr;
  Image* child = nullptr;
};

TEST_F(MaskTest, ClipsChildrenToItsRect) {
  SoftwareRenderer frame = Draw();
  EXPECT_TRUE(ColorNear(frame.Pixel(40, 40), kGreen));
  EXPECT_TRUE(ColorNear(frame.Pixel(21, 59), kGreen));
  // Inside the child but left of the mask, so only clipping can make it black.
  EXPECT_TRUE(ColorNear(frame.Pixel(15, 40), kBlack));
  EXPECT_TRUE(ColorNear(frame.Pixel(70, 70), kBlack));

  mask->SetEnabled(false);
  frame = Draw();
  EXPECT_TRUE(ColorNear(frame.Pixel(70, 70), kGreen));
}

TEST_F(MaskTest, ShowMaskGraphicOffHidesOnlyTheMaskImage) {
  // The child would cover the mask image, so it is switched off to leave that image visible.
  child->gameObject().SetActive(false);
  EXPECT_TRUE(ColorNear(Draw().Pixel(40, 40), kRed));
  mask->showMaskGraphic = false;
  EXPECT_TRUE(ColorNear(Draw().Pixel(40, 40), kBlack));
  child->gameObject().SetActive(true);
  // Hiding the mask's own image doesn't hide what is below it.
  EXPECT_TRUE(ColorNear(Draw().Pixel(40, 40), kGreen));
}

TEST_F(MaskTest, NestedMasksIntersectAndUnmaskableGraphicsIgnoreThem) {
  // (40, 40) to (80, 80), partly outside the outer mask.
  RectTransform* inner = testing::AddRect(world, "Inner", &maskImage->gameObject(), {20, 20}, {40, 40});
  inner->gameObject().AddComponent<RectMask2D>();
  // Passing true keeps the child's place on the screen, so it still covers 10 to 90 but now lies
  // under both masks. They overlap from 40 to 60.
  child->transform().SetParent(inner, true);
  SoftwareRenderer frame = Draw();
  EXPECT_TRUE(ColorNear(frame.Pixel(50, 50), kGreen));
  EXPECT_TRUE(ColorNear(frame.Pixel(30, 30), kRed));  // outside the inner mask: only the mask image
  // Inside the inner mask but outside the outer one, so both must apply.
  EXPECT_TRUE(ColorNear(frame.Pixel(70, 50), kBlack));

  // Frees the child from both masks at once; (15, 15) lies outside either of them.
  child->maskable = false;
  frame = Draw();
  EXPECT_TRUE(ColorNear(frame.Pixel(70, 50), kGreen));
  EXPECT_TRUE(ColorNear(frame.Pixel(15, 15), kGreen));
}

TEST_F(MaskTest, PointsOutsideTheMaskHitNothingBelowIt) {
  EXPECT_EQ(HitAt({40, 40}), &child->gameObject());
  // The child's rect reaches this point, but the mask hides it there and so keeps it from being
  // hit.
  EXPECT_EQ(HitAt({70, 70}), nullptr);
  mask->SetEnabled(false);
  EXPECT_EQ(HitAt({70, 70}), &child->gameObject());
}

}  // namespace
}  // namespace engine
