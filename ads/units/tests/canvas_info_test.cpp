#include "ads/units/canvas_info.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"

namespace {

// The simulated screen is 1080 x 1920.
TEST(CanvasInfo, ConvertsByTheScalersMatchAndThrowsWhereItHasNoFormula) {
  engine::testing::TestWorld world;
  engine::GameObject* canvasObject = world.CreateObject("Canvas");
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {540, 960};
  engine::GameObject* child = world.CreateObject("Child", canvasObject);
  child->SetActive(false);
  auto* leaf = child->AddComponent<engine::CanvasScaler>();
  CanvasInfo info;
  info.Init(*leaf);
  ASSERT_TRUE(info.IsInited());
  info.canScl = scaler;
  struct Case {
    float weight;
    float pixels2canvas;
    float canvas2pixels;  // < 0: throws
  };
  for (const Case& c : {Case{0.f, 0.5f, 2.f}, Case{1.f, 0.5f, 2.f}, Case{0.5f, 0.5f, -1.f}}) {
    scaler->matchWidthOrHeight = c.weight;
    EXPECT_FLOAT_EQ(info.pixels2canvas(), c.pixels2canvas) << c.weight;
    if (c.canvas2pixels < 0)
      EXPECT_THROW(info.canvas2pixels(), std::runtime_error) << c.weight;
    else
      EXPECT_FLOAT_EQ(info.canvas2pixels(), c.canvas2pixels) << c.weight;
  }
  engine::GameObject* lone = world.CreateObject("Lone");
  CanvasInfo none;
  EXPECT_THROW(none.Init(lone->transform()), std::runtime_error);
  EXPECT_FALSE(none.IsInited());
}

}  // namespace
