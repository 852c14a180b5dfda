/*
 * Checks the fade by raising the loader's events by hand, so no scene change runs and alpha can be
 * compared after a known number of frames. The fixture loads "Start" first, because the loader
 * comes from the quest root, and then steps once so that the fade has had its first frame before a
 * test begins.
 */
#include "quest/scenes/fade_screen.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/scene_loader.h"
#include "quest/tests/quest_test_world.h"

namespace {

class FadeScreenTest : public ::testing::Test {
 protected:
  FadeScreenTest() {
    EXPECT_TRUE(quest_test::LoadScene(world, "Start"));
    loader = SimpleQuest::Instance()->Scenes();
    engine::GameObject* object = world.CreateObject("Fade");
    image = object->AddComponent<engine::Image>();
    fade = object->AddComponent<FadeScreen>();
    world.Step();
  }

  engine::testing::TestWorld world{quest_test::Options()};
  SceneLoader* loader = nullptr;
  engine::Image* image = nullptr;
  FadeScreen* fade = nullptr;
};

TEST_F(FadeScreenTest, FadesInOnStartLoadingAndOutOnWasLoaded) {
  EXPECT_FALSE(image->enabled()) << "hidden from the first frame";
  loader->OnSceneStartLoading.Invoke();
  EXPECT_TRUE(image->enabled());
  EXPECT_FLOAT_EQ(image->color.a, 0.f);
  // Two frames of 0.125 make 0.25 s, half of the default fadeTime of 0.5.
  world.StepFrames(2, 0.125f);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
  // 0.625 s in total runs past the end of the fade; alpha must stop at exactly 1.
  world.StepFrames(3, 0.125f);
  EXPECT_FLOAT_EQ(image->color.a, 1.f);
  EXPECT_TRUE(image->enabled());

  loader->OnSceneWasLoaded.Invoke();
  world.StepFrames(5, 0.125f);
  EXPECT_FLOAT_EQ(image->color.a, 0.f);
  EXPECT_FALSE(image->enabled());
}

TEST_F(FadeScreenTest, StandsStillAtTimeScaleZeroAndSkipsFadeOutWhileDisabled) {
  loader->OnSceneStartLoading.Invoke();
  engine::Time::SetTimeScale(0.f);
  world.StepFrames(10, 0.125f);
  EXPECT_FLOAT_EQ(image->color.a, 0.f);
  engine::Time::SetTimeScale(1.f);

  fade->SetEnabled(false);
  loader->OnSceneWasLoaded.Invoke();
  world.StepFrames(10, 0.125f);
  EXPECT_TRUE(image->enabled()) << "no fade out while disabled";
}

TEST_F(FadeScreenTest, NoFadeTimeSetsTheEndAtOnce) {
  fade->fadeTime = 0.f;
  // No frame is stepped between the calls and the checks, so the end value must be set inside the
  // call itself.
  fade->FadeIn();
  EXPECT_FLOAT_EQ(image->color.a, 1.f);
  fade->FadeOut();
  EXPECT_FALSE(image->enabled());
}

}  // namespace
