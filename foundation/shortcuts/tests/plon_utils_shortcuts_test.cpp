/*
 * Checks the scene and sound shortcuts inside a TestWorld, whose frames are stepped by hand so
 * that sound lifetimes can be tested without waiting. The loader slot and the effects group
 * provider are static and outlive a test, so the tests that set them also clear them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "foundation/blocks/sound_output.h"
#include "foundation/blocks/tests/blocks_fixture.h"
#include "foundation/shortcuts/scene_shortcuts.h"
#include "foundation/utils/plon_utils.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Builds a clip whose length follows from its frame count: at 1000 frames per second, 2 s gives
// 2000 frames.
std::shared_ptr<engine::AudioClip> Tone(float seconds) {
  const int frames = static_cast<int>(seconds * 1000);
  return engine::AudioClip::Create("tone", frames, 1, 1000, std::vector<float>(static_cast<std::size_t>(frames), 0.1f));
}

std::vector<std::string> SoundObjects() {
  std::vector<std::string> names;
  for (auto* source : engine::FindObjectsOfType<engine::AudioSource>()) names.push_back(source->gameObject().name());
  return names;
}

TEST(LoadNextSceneByOrder, AsksTheSceneLoaderForIntroAtOnce) {
  engine::testing::TestWorld world(blocks_test::Options());
  std::vector<std::pair<std::string, float>> asked;
  SceneShortcuts::SetLoader([&](const std::string& scene, float delay) { asked.emplace_back(scene, delay); });
  PlonUtils::LoadNextSceneByOrder();
  EXPECT_THAT(asked, ElementsAre(std::pair{std::string("Intro"), 0.f}));

  // Passing nullptr empties the slot. It also drops the lambda above, which refers to the local
  // `asked` and must not outlive this test.
  SceneShortcuts::SetLoader(nullptr);
  PlonUtils::LoadNextSceneByOrder();
  EXPECT_THAT(world.log().Texts(), ElementsAre(HasSubstr("no scene loader is set")));
}

class PlaySoundTest : public ::testing::Test {
 protected:
  PlaySoundTest() {
    // The lambda holds its own shared pointer, so the mixer lives at least as long as the provider
    // is set.
    SoundOutput::SetEffectsGroupProvider([mixer = mixer_] { return mixer->FindGroup("snd"); });
  }
  ~PlaySoundTest() override { SoundOutput::SetEffectsGroupProvider(nullptr); }

  std::shared_ptr<engine::AudioMixer> mixer_ =
      engine::AudioMixer::FromJson(R"({"groups": [{"name": "Master", "children": [{"name": "snd"}]}]})", "M");
  engine::testing::TestWorld world_{blocks_test::Options()};
};

TEST_F(PlaySoundTest, PlaysOnceOnTheEffectsGroupAndGoesWhenTheClipEnds) {
  engine::AudioSource* source = PlonUtils::PlaySound(Tone(2.f), 0.25f);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->gameObject().name(), "Sound_tone");
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->loop);
  EXPECT_FLOAT_EQ(source->volume, 0.25f);
  ASSERT_NE(source->outputAudioMixerGroup, nullptr);
  EXPECT_EQ(source->outputAudioMixerGroup->name(), "snd");

  // 110 frames at 1/60 s come to about 1.83 s, just short of the 2 s clip; the 15 frames after the
  // check bring the total to about 2.08 s, just past it.
  world_.StepFrames(110, 1.f / 60.f);
  EXPECT_THAT(SoundObjects(), ElementsAre("Sound_tone")) << "still there before 2 s";
  world_.StepFrames(15, 1.f / 60.f);
  EXPECT_THAT(SoundObjects(), IsEmpty());
}

TEST_F(PlaySoundTest, WithoutSelfDestroyTheObjectStays) {
  PlonUtils::PlaySound(Tone(2.f), 1.f, false);
  // 180 frames are 3 s, a full second after the clip has ended.
  world_.StepFrames(180, 1.f / 60.f);
  EXPECT_THAT(SoundObjects(), ElementsAre("Sound_tone"));
}

// A null clip is a quiet no-op: no object appears and nothing is logged.
TEST_F(PlaySoundTest, NoClipCreatesNothing) {
  EXPECT_EQ(PlonUtils::PlaySound(nullptr), nullptr);
  EXPECT_THAT(SoundObjects(), IsEmpty());
  EXPECT_THAT(world_.log().Texts(), IsEmpty());
}

// Uses TEST and not the fixture, so no effects group provider is installed and the source keeps a
// null group while still playing.
TEST(PlaySound, WithoutTheSettingsMixerTheSoundBypassesIt) {
  engine::testing::TestWorld world(blocks_test::Options());
  engine::AudioSource* source = PlonUtils::PlaySound(Tone(1.f));
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->outputAudioMixerGroup, nullptr);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
