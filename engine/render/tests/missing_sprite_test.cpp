// A sprite renderer whose sprite did not load, in a whole frame on a 100 x 100 screen at ten
// pixels per unit with the world origin at the centre.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tests/render_test_support.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ColorNear;
using testing::LastFrame;

// The blue of 64 matches the scene's 0.251, as 0.251 * 255 is about 64.
constexpr Color32 kBackground{0, 0, 64, 255};
constexpr Color32 kRed{255, 0, 0, 255};

TEST(MissingSprite, DrawsNothingAndTheRestOfTheFrameRenders) {
  // Declared before the world, so the directory outlives everything that loads from it.
  testing::TempDir dir;
  // 20 pixels at 100 per unit, scaled 10: two units, twenty screen pixels.
  testing::WritePng(dir.path() / "Resources" / "art" / "key.png", *Texture::Solid(20, 20, kRed));
  testing::TestWorld world(testing::RenderWorldOptions(100, 100, dir.path()));
  // Key and GhostOverKey share a place, and the ghost's order of 5 would put it on top if it drew
  // at all. The other ghost is tinted green, so a plain untextured quad in its place would stand
  // out against the background.
  BuildResult result = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": [0, 0, 0.251, 1]}}]},
    {"id": 2, "name": "Key", "transform": {"position": [2, 0, 0], "scale": [10, 10, 1]},
     "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/key"}}]},
    {"id": 3, "name": "GhostOverKey", "transform": {"position": [2, 0, 0], "scale": [10, 10, 1]},
     "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/none", "sortingOrder": 5}}]},
    {"id": 4, "name": "Ghost", "transform": {"position": [-2, 0, 0], "scale": [10, 10, 1]},
     "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/none", "color": [0, 1, 0, 1]}}]}]})");
  // Each renderer naming the lost sprite reports its own error, and the load still goes on to
  // build every object.
  EXPECT_THAT(result.errors, ElementsAre(HasSubstr("art/none"), HasSubstr("art/none")));
  GameObject* ghost = world.world().Find("Ghost");
  ASSERT_TRUE(ghost && ghost->GetComponent<SpriteRenderer>());
  // The component exists with an empty handle, which is the state the frame below has to cope
  // with.
  EXPECT_FALSE(ghost->GetComponent<SpriteRenderer>()->sprite);

  world.Step();
  // Stops if the count is wrong, before the pixels are read.
  ASSERT_EQ(RenderSystem::current()->lastDrawList().size(), 1u) << "only the key is drawn";
  const SoftwareRenderer& frame = LastFrame();
  ASSERT_EQ(frame.width(), 100);
  // The key at x = 2 is centred on 50 + 2 * 10 = 70 and covers 60 to 80. The ghost at -2 would be
  // centred on 30.
  EXPECT_TRUE(ColorNear(frame.Pixel(70, 50), kRed)) << "the key shows through the ghost in front";
  EXPECT_TRUE(ColorNear(frame.Pixel(30, 50), kBackground)) << "where the ghost stands";
  // A corner that no object covers, as a check on the plain background.
  EXPECT_TRUE(ColorNear(frame.Pixel(5, 95), kBackground));
}

}  // namespace
}  // namespace engine
