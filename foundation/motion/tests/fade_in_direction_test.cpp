/*
 * Tests FadeInDirection by calling Fade, stepping the world in fixed frames and reading back
 * position, sprite alpha and the number of onMoveEnd calls. The fixture builds one piece with its
 * own sprite, an active child sprite and an inactive one. The expected numbers rest on a slide of
 * one unit and a full fade in one second, that is 60 of the frames used here.
 */
#include "foundation/motion/fade_in_direction.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/transform.h"
#include "foundation/blocks/sound_output.h"
#include "foundation/motion/tests/motion_fixture.h"

namespace {

class FadeInDirectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    piece = world.CreateObject("Piece");
    // Away from the origin, so a slide that ignored the starting position would show.
    piece->transform().SetPosition({2.f, 1.f, 0.f});
    own = piece->AddComponent<engine::SpriteRenderer>();
    // Unequal channels, so a fade that overwrote the tint instead of just the alpha would be
    // noticed.
    own->color = {1.f, 0.5f, 0.25f, 1.f};
    child = world.CreateObject("Shadow", piece)->AddComponent<engine::SpriteRenderer>();
    auto* hidden = world.CreateObject("Hidden", piece);
    hiddenRenderer = hidden->AddComponent<engine::SpriteRenderer>();
    // Inactive before the fade component is even added, so no fade in these tests finds it active.
    hidden->SetActive(false);
    fade = piece->AddComponent<FadeInDirection>();
    fade->onMoveEnd.AddListener([this] { ++ends; });
  }

  engine::testing::TestWorld world{motion_test::Options()};
  engine::GameObject* piece = nullptr;
  engine::SpriteRenderer* own = nullptr;
  engine::SpriteRenderer* child = nullptr;
  engine::SpriteRenderer* hiddenRenderer = nullptr;
  FadeInDirection* fade = nullptr;
  int ends = 0;
};

TEST_F(FadeInDirectionTest, SlidesOneUnitAlongTheDirectionWhileFadingThenEndsOnce) {
  fade->Fade({10.f, 0.f});
  // Half a second: x goes from 2 to 2.5 and alpha from 1 to 0.5. The tolerance of 0.05 is worth
  // three frames.
  world.StepFrames(30, 1.f / 60.f);
  EXPECT_NEAR(piece->transform().position().x, 2.5f, 0.05f);
  EXPECT_NEAR(own->color.a, 0.5f, 0.05f);
  fade->Fade({0.f, 10.f});  // ignored while fading
  // This makes 70 frames in all, past the 60 needed, so the end values can be compared exactly.
  // The y still at 1 shows that the second direction had no effect.
  world.StepFrames(40, 1.f / 60.f);
  EXPECT_FLOAT_EQ(piece->transform().position().x, 3.f);
  EXPECT_FLOAT_EQ(piece->transform().position().y, 1.f);
  EXPECT_FLOAT_EQ(own->color.a, 0.f);
  EXPECT_FLOAT_EQ(child->color.a, 0.f);
  EXPECT_FLOAT_EQ(hiddenRenderer->color.a, 1.f) << "inactive children are not gathered";
  EXPECT_EQ(ends, 1);
}

TEST_F(FadeInDirectionTest, TheStartOnlySetsUpAndTheFramesAfterItMove) {
  world.Step(1.f / 60.f);
  fade->Fade({1.f, 0.f});
  // Read before another step, so this shows what the call to Fade did by itself.
  EXPECT_FLOAT_EQ(piece->transform().position().x, 2.f);
  EXPECT_FLOAT_EQ(own->color.a, 1.f);
  world.Step(1.f / 60.f);
  EXPECT_NEAR(piece->transform().position().x, 2.f + 1.f / 60.f, 1e-4f);
  EXPECT_NEAR(own->color.a, 1.f - 1.f / 60.f, 1e-4f);
  world.Step(1.f / 60.f);
  EXPECT_NEAR(piece->transform().position().x, 2.f + 2.f / 60.f, 1e-4f);
}

TEST_F(FadeInDirectionTest, KeepsEachSpritesTint) {
  fade->Fade({1.f, 0.f});
  world.StepFrames(80, 1.f / 60.f);
  EXPECT_FLOAT_EQ(own->color.g, 0.5f);
  EXPECT_FLOAT_EQ(own->color.b, 0.25f);
  // Alpha has reached 0 by now, so the full colour expected below has to come from disabling.
  fade->SetEnabled(false);
  EXPECT_EQ(own->color, (engine::Color{1.f, 0.5f, 0.25f, 1.f}));
}

TEST_F(FadeInDirectionTest, DisablingPutsItBackOpaqueAndEndsARunningFade) {
  fade->Fade({0.f, -3.f});
  // A third of the way through, so the fade is still running when the object is switched off.
  world.StepFrames(20, 1.f / 60.f);
  piece->SetActive(false);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(piece->transform().position().y, 1.f);
  EXPECT_FLOAT_EQ(own->color.a, 1.f);
  piece->SetActive(true);
  fade->Fade({0.f, -3.f});
  // The direction is three units long, yet y goes from 1 to 0: its length does not stretch the
  // slide.
  world.StepFrames(70, 1.f / 60.f);
  EXPECT_FLOAT_EQ(piece->transform().position().y, 0.f) << "a later fade starts again from the first position";
  EXPECT_EQ(ends, 2);
}

TEST_F(FadeInDirectionTest, AFadeInPlaceStaysAndSoundsThroughTheEffectPlayer) {
  std::vector<std::shared_ptr<engine::AudioClip>> played;
  SoundOutput::SetEffectPlayer([&played](std::shared_ptr<engine::AudioClip> clip) { played.push_back(clip); });
  fade->sound = engine::AudioClip::Create("swish", 10, 1, 1000, std::vector<float>(10, 0.f));
  fade->Fade();
  world.StepFrames(70, 1.f / 60.f);
  EXPECT_FLOAT_EQ(piece->transform().position().x, 2.f);
  EXPECT_FLOAT_EQ(own->color.a, 0.f);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played.front(), fade->sound);
  SoundOutput::SetEffectPlayer(nullptr);
}

}  // namespace
