/*
 * Saves rendered frames as PNG files and checks them against the frame in memory, along with the
 * errors for a missing frame or an unwritable path. Drawing happens in Step(), so a test must step
 * before a screenshot can succeed. The world needs no content folder; the temporary one only
 * receives output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/png.h"
#include "engine/render/render_system.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tests/render_test_support.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::RenderWorldOptions;
using ::testing::StartsWith;
using testing::TempDir;
using testing::TestWorld;

class Screenshot : public ::testing::Test {
 protected:
  // A frame with soft edges and translucency, so every channel varies.
  void DrawScene() {
    testing::AddMainCamera(world_)->backgroundColor = Color(0.1f, 0.2f, 0.3f, 1);
    auto texture = Texture::Solid(4, 4, {255, 200, 0, 255});
    texture->SetPixel(1, 2, {0, 0, 255, 90});
    auto* a = world_.CreateWith<SpriteRenderer>("A");
    a->sprite = Sprite::Create(texture, {}, {0.5f, 0.5f}, 1.f);
    a->transform().SetEulerAngles({0, 0, 30});
    auto* b = world_.CreateWith<SpriteRenderer>("B");
    b->sprite = a->sprite;
    b->color = Color(0.5f, 1, 1, 0.6f);
    b->transform().SetPosition({1.5f, -1, 0});
  }

  TempDir dir_;
  // Width and height differ, so swapping them would be noticed.
  TestWorld world_{RenderWorldOptions(64, 48)};
};

TEST_F(Screenshot, FileDecodesToTheSameFrame) {
  DrawScene();
  world_.Step();
  const auto file = dir_.path() / "shot.png";
  ASSERT_TRUE(RenderSystem::current()->Screenshot(file));
  std::string error;
  std::shared_ptr<Texture> back = DecodePngFile(file, error);
  ASSERT_TRUE(back) << error;
  const SoftwareRenderer& frame = testing::LastFrame();
  ASSERT_EQ(back->width(), 64);
  ASSERT_EQ(back->height(), 48);
  // PNG is lossless, so the comparison is exact. Counting gives one failure instead of up to 3072.
  int differing = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      if (!(back->GetPixel(x, y) == frame.Pixel(x, y))) ++differing;
  EXPECT_EQ(differing, 0);
  EXPECT_FALSE(frame.Pixel(32, 24) == frame.Pixel(0, 0));  // the sprites are in it
}

TEST_F(Screenshot, HeadlessFrameFollowsTheLatestList) {
  DrawScene();
  world_.Step();
  // Copied by value, because the next step draws a new frame.
  const Color32 before = testing::LastFrame().Pixel(32, 24);
  world_.world().Find("A")->SetActive(false);
  world_.world().Find("B")->SetActive(false);
  world_.Step();
  EXPECT_FALSE(testing::LastFrame().Pixel(32, 24) == before);
  // With both sprites off, the centre shows the same background as the corner.
  EXPECT_EQ(testing::LastFrame().Pixel(32, 24), testing::LastFrame().Pixel(0, 0));
}

TEST_F(Screenshot, BeforeTheFirstFrameIsAnError) {
  // The world has not been stepped, so there is nothing to save.
  EXPECT_FALSE(RenderSystem::current()->Screenshot(dir_.path() / "none.png"));
  EXPECT_THAT(world_.log().Errors(), ElementsAre(StartsWith("RENDER: no frame to save as ")));
}

TEST_F(Screenshot, UnwritablePathIsAnError) {
  // Provides a frame, which leaves the missing folder as the reason for the failure.
  world_.Step();
  EXPECT_FALSE(RenderSystem::current()->Screenshot(dir_.path() / "missing" / "shot.png"));
  EXPECT_THAT(world_.log().Errors(), ElementsAre(StartsWith("RENDER: cannot write ")));
}

}  // namespace
}  // namespace engine
