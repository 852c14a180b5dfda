/*
 * Checks the scale chosen for each screen aspect and what the component does while its scene
 * loads. The load tests never step the world, so the saved scene name and the scale must both be
 * in place once loading returns. One has a main camera and the other has none.
 */
#include "foundation/blocks/screen_resizer.h"

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/prefs.h"
#include "engine/core/transform.h"
#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

TEST(ScreenResizer, ScalesByAspectBand) {
  struct Case {
    float aspect;
    float scale;
  };
  // The scale does not simply grow with the aspect: it falls from 1 to 0.85 around 4:3, then
  // climbs to 1.2 for the widest screens.
  for (const Case& c : {Case{1.f, 1.f}, Case{1.18f, 1.f}, Case{1.333f, 0.85f}, Case{1.4f, 0.85f}, Case{1.5f, 0.95f},
                        Case{1.778f, 1.1f}, Case{1.9f, 1.2f}, Case{2.2f, 1.2f}}) {
    EXPECT_FLOAT_EQ(ScreenResizer::ScaleFor(c.aspect), c.scale) << c.aspect;
  }
}

TEST(ScreenResizer, WritesTheContinuePointAndScalesAtCreation) {
  auto options = blocks_test::Options();
  // 1920 / 1080 is about 1.778, which falls in the band scaled by 1.1.
  options.device.Set("screen", "1920x1080");
  engine::testing::TestWorld world(options);
  auto built = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
                                      {"id": 2, "name": "Root", "components": [{"type": "ScreenResizer"}]}]})",
                      "Scene7");
  ASSERT_TRUE(built.errors.empty()) << built.errors.front();
  EXPECT_EQ(engine::Prefs::GetString("SavedScene"), "Scene7");
  engine::GameObject* root = engine::Find("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_FLOAT_EQ(root->transform().localScale().x, 1.1f);
  EXPECT_FLOAT_EQ(root->transform().localScale().z, 1.f);
}

TEST(ScreenResizer, WithoutAMainCameraKeepsTheContinuePointAndLogsTheMissingCamera) {
  engine::testing::TestWorld world(blocks_test::Options());
  auto built = world.LoadSceneJson(R"({"objects": [{"id": 2, "name": "Root", "components": [{"type": "ScreenResizer"}]}]})",
                                   "Scene8");
  ASSERT_TRUE(built.errors.empty());
  EXPECT_EQ(engine::Prefs::GetString("SavedScene"), "Scene8");
  EXPECT_FLOAT_EQ(engine::Find("Root")->transform().localScale().x, 1.f);
  // Asserted rather than expected, because front() below needs an entry.
  ASSERT_EQ(world.log().Errors().size(), 1u);
  EXPECT_NE(world.log().Errors().front().find("no main camera"), std::string::npos);
}

}  // namespace
