/*
 * Checks the scale a canvas gets from the screen size, the reference resolution and the dpi. The
 * first test runs whole worlds and reads the result from the canvas and its rect; the others call
 * ScaleFor directly on a scaler without an object.
 */
#include "engine/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tests/ui_test_support.h"

namespace engine {
namespace {

using testing::TestWorld;
using testing::UiWorldOptions;

// Screen size in pixels, the blend (0 follows the width, 1 the height) and the scale factor that
// should result.
struct ScaleCase {
  int width, height;
  float match;
  float expected;
};

// Reference 800 x 600: the width ratio is blended with the height ratio in log space.
TEST(CanvasScaler, ScaleWithScreenSizeBlendsWidthAndHeight) {
  // At 1600 x 600 the ratios are 2 and 1, so match .25 gives 2^.75 = 1.68179. At 400 x 1200 they
  // are .5 and 2, which cancel out to 1 at match .5.
  const ScaleCase cases[] = {
      {800, 600, 0, 1},          {800, 600, .5f, 1},          {800, 600, 1, 1},
      {1600, 600, 0, 2},         {1600, 600, .5f, 1.41421f},  {1600, 600, 1, 1},
      {1600, 600, .25f, 1.68179f},
      {400, 1200, 0, .5f},       {400, 1200, .5f, 1},         {400, 1200, 1, 2},
      {400, 1200, .75f, 1.41421f},
      {1080, 1920, 0, 1.35f},    {1080, 1920, .5f, 2.07846f}, {1080, 1920, 1, 3.2f},
      {1600, 600, 1.5f, 1},      {1600, 600, -.5f, 2},  // match is held to 0..1
  };
  for (const ScaleCase& c : cases) {
    // The screen size is set when the world is built, so each case needs its own.
    TestWorld world(UiWorldOptions(c.width, c.height));
    GameObject* o = world.CreateObject("Canvas");
    auto* canvas = o->AddComponent<Canvas>();
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    scaler->matchWidthOrHeight = c.match;
    world.Step();
    EXPECT_NEAR(canvas->scaleFactor, c.expected, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
    // The canvas rect is in scaled units: 1600 x 600 at scale 2 is 800 x 300, and multiplying back
    // must give the screen.
    const Vector2 size = canvas->rectTransform().rect().size();
    EXPECT_NEAR(size.x * c.expected, static_cast<float>(c.width), 0.05f);
    EXPECT_NEAR(size.y * c.expected, static_cast<float>(c.height), 0.05f);
  }
}

TEST(CanvasScaler, OtherModes) {
  struct ModeCase {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float expected;  // on a 1600 x 600 screen at 420 dpi
  };
  // The ratios to the reference are again 2 and 1: expand takes the smaller and shrink the larger.
  // A point is 1/72 inch, so 420 dpi gives about 5.83.
  const ModeCase cases[] = {
      {"expand", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 1},
      {"shrink", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 2},
      {"constant pixel size", CanvasScaler::ScaleMode::ConstantPixelSize, {}, 1.5f},
      {"points at 420 dpi", CanvasScaler::ScaleMode::ConstantPhysicalSize, {}, 420.f / 72.f},
  };
  for (const ModeCase& c : cases) {
    CanvasScaler scaler;
    scaler.uiScaleMode = c.mode;
    scaler.screenMatchMode = c.match;
    // Only the constant pixel size case may return this 1.5; the other expected values show that
    // their modes ignore it.
    scaler.scaleFactor = 1.5f;
    EXPECT_NEAR(scaler.ScaleFor({1600, 600}, 420), c.expected, 1e-4f) << c.name;
  }
}

// A reference resolution set to zero by code is reported once, not on every frame.
TEST(CanvasScaler, AnUnusableReferenceResolutionIsReportedOnce) {
  TestWorld world(UiWorldOptions(800, 600));
  CanvasScaler scaler;
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {0, 600};
  // A zero width cannot be divided by, so every call falls back to 1, while the log must hold a
  // single error after three calls.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(scaler.ScaleFor({800, 600}, 96), 1.f);
  EXPECT_EQ(world.log().Errors().size(), 1u);
}

}  // namespace
}  // namespace engine
