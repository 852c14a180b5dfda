/*
 * Checks both conversion directions against one scaler at three match weights, then the failure of
 * Init where no scaler exists. The log is part of the result: each weight must produce exactly the
 * errors its row announces.
 */
#include "ads/units/canvas_info.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"

namespace {

// The simulated screen is 1080 x 1920.
TEST(CanvasInfo, ConvertsByTheScalersMatchAndReportsTheDataItHasNoFormulaFor) {
  engine::testing::TestWorld world;
  engine::GameObject* canvasObject = world.CreateObject("Canvas");
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {540, 960};
  engine::GameObject* child = world.CreateObject("Child", canvasObject);
  // The child is inactive, so Init succeeds only if its search accepts inactive objects.
  child->SetActive(false);
  auto* leaf = child->AddComponent<engine::CanvasScaler>();
  CanvasInfo info;
  info.Init(*leaf);
  ASSERT_TRUE(info.IsInited());
  // Swaps in the parent's scaler directly, as a second Init would keep the one already found.
  info.canScl = scaler;
  struct Case {
    float weight;
    float pixels2canvas;
    float canvas2pixels;
    bool reported;  // no formula for the weight: a data error, the height's side used
  };
  // Width and height share one ratio, 540 / 1080 = 960 / 1920 = 0.5, so each row expects 0.5 and
  // its inverse 2.
  for (const Case& c : {Case{0.f, 0.5f, 2.f, false}, Case{1.f, 0.5f, 2.f, false}, Case{0.5f, 0.5f, 2.f, true}}) {
    world.log().Clear();
    scaler->matchWidthOrHeight = c.weight;
    EXPECT_FLOAT_EQ(info.pixels2canvas(), c.pixels2canvas) << c.weight;
    EXPECT_FLOAT_EQ(info.canvas2pixels(), c.canvas2pixels) << c.weight;
    if (c.reported)
      EXPECT_THAT(world.log().Errors(), ::testing::ElementsAre("Canvas (CanvasScaler).matchWidthOrHeight: Code an "
                                                               "improved formule for CanvasInfo.canvas2pixels."));
    else
      EXPECT_TRUE(world.log().Errors().empty()) << c.weight;
  }
  engine::GameObject* lone = world.CreateObject("Lone");
  CanvasInfo none;
  EXPECT_FALSE(none.Init(lone->transform()));
  EXPECT_FALSE(none.IsInited());
  // Contains is used because the log still holds the error from the 0.5 row.
  EXPECT_THAT(world.log().Errors(), ::testing::Contains("Lone (Transform)._canvasInfo: You must have CanvasScaler in up "
                                                        "of hierarchy!"));
}

}  // namespace
