/*
 * Plays generated clips through the sound components and watches the results over simulated frames
 * of 1/60 s. The current clip, the survival of an object and the number of sound objects are read
 * after stepping past chosen moments, so clip lengths and frame counts depend on each other. The
 * effects group provider and the stored preference are reached through static calls, not through a
 * world object.
 */
#include "foundation/blocks/sound_blocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/prefs.h"
#include "foundation/blocks/sound_output.h"
#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

// At 1000 samples per second and one channel, 0.5 s gives 500 samples, all of 0.1.
std::shared_ptr<engine::AudioClip> Tone(float seconds) {
  const int frames = static_cast<int>(seconds * 1000);
  return engine::AudioClip::Create("tone", frames, 1, 1000, std::vector<float>(static_cast<std::size_t>(frames), 0.1f));
}

std::size_t SoundObjects() {
  std::size_t n = 0;
  for (auto* source : engine::FindObjectsOfType<engine::AudioSource>())
    n += source->gameObject().name() == "Sound";
  return n;
}

TEST(OnClickSoundPlay, PlayOnceSoundsOnlyTheFirstTimeInAScene) {
  auto mixer = engine::AudioMixer::FromJson(R"({"groups": [{"name": "Master", "children": [{"name": "snd"}]}]})", "M");
  // The provider is set statically and holds the mixer by copy, so the test ends by setting
  // nullptr; otherwise it would stay in place for later tests.
  SoundOutput::SetEffectsGroupProvider([mixer] { return mixer->FindGroup("snd"); });
  engine::testing::TestWorld world(blocks_test::Options());
  // The play-once mark is stored under scene name plus object name, here Scene3 and Bell, so the
  // scene needs a known name.
  world.LoadSceneJson(R"({"objects": []})", "Scene3");
  auto* button = world.CreateWith<OnClickSoundPlay>("Bell");
  button->sound = Tone(5.f);
  button->volume = 0.5f;
  button->playOnce = true;
  engine::PointerEventData press;
  button->OnPointerDown(press);
  ASSERT_EQ(SoundObjects(), 1u);
  auto* sound = engine::FindObjectsOfType<engine::AudioSource>().front();
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FLOAT_EQ(sound->volume, 0.5f);
  ASSERT_NE(sound->outputAudioMixerGroup, nullptr);
  EXPECT_EQ(sound->outputAudioMixerGroup->name(), "snd");
  EXPECT_EQ(engine::Prefs::GetInt("Scene3Bell"), 1);
  button->PlaySound();
  EXPECT_EQ(SoundObjects(), 1u) << "already played in this scene";
  // 185 frames are about 3.08 s, while the clip lasts 5 s: the object goes because its lifetime is
  // up, not because the clip ended.
  world.StepFrames(185);
  EXPECT_EQ(SoundObjects(), 0u) << "the sound object lives 3 seconds";
  SoundOutput::SetEffectsGroupProvider(nullptr);
}

TEST(SoundProcess, PlaysTheClipsInTurnThenRemovesItsObject) {
  for (bool block : {false, true}) {
    SCOPED_TRACE(block);
    engine::testing::TestWorld world(blocks_test::Options());
    auto* o = world.CreateObject("Process");
    auto* source = o->AddComponent<engine::AudioSource>();
    auto* process = o->AddComponent<SoundProcess>();
    process->source = source;
    auto first = Tone(0.5f), second = Tone(0.5f);
    process->clipList = {first, nullptr, second};
    process->blockDestroying = block;
    engine::Ref<engine::GameObject> object(o);
    process->StartSoundProcess();
    EXPECT_EQ(source->clip, first);
    // 40 frames are about 0.67 s, past the first 0.5 s clip and inside the second; 80 frames,
    // about 1.33 s, are past both. The null entry between the clips must not stop the sequence.
    world.StepFrames(40);
    EXPECT_EQ(source->clip, second);
    world.StepFrames(40);
    EXPECT_EQ(static_cast<bool>(object), block);
  }
}

TEST(SoundProcess, PlayOnceSoundsTheClipsThroughTheOutputOnANewSourceThenRemovesTheObject) {
  auto mixer = engine::AudioMixer::FromJson(R"({"groups": [{"name": "Master", "children": [{"name": "snd"}]}]})", "M");
  engine::testing::TestWorld world(blocks_test::Options());
  engine::Ref<engine::GameObject> object(world.CreateObject("Once"));
  auto first = Tone(0.5f), second = Tone(0.5f);
  SoundProcess& process = SoundProcess::PlayOnce(*object, {first, second}, mixer->FindGroup("snd"));
  ASSERT_TRUE(process.source);
  EXPECT_EQ(process.source->gameObject().name(), "Once");
  EXPECT_EQ(process.source->outputAudioMixerGroup, mixer->FindGroup("snd"));
  EXPECT_TRUE(process.source->isPlaying());
  EXPECT_EQ(process.source->clip, first);
  world.StepFrames(40);
  EXPECT_EQ(process.source->clip, second);
  // process refers into the object that goes away during these frames, so afterwards only the Ref
  // may be read.
  world.StepFrames(40);
  EXPECT_FALSE(object);
}

TEST(AudioTimeChange, SeeksItsSourceTo72SecondsOnItsFirstFrame) {
  engine::testing::TestWorld world(blocks_test::Options());
  auto* o = world.CreateObject("Radio");
  auto* source = o->AddComponent<engine::AudioSource>();
  // 10000 samples at 100 per second make 100 s, long enough for 72 s to lie inside the clip.
  std::vector<float> silence(100 * 100, 0.f);
  source->clip = engine::AudioClip::Create("long", 100 * 100, 1, 100, silence);  // 100 s
  o->AddComponent<AudioTimeChange>()->src = source;
  // With no src set, the first frame must pass without logging an error.
  world.CreateWith<AudioTimeChange>("NoSource");
  EXPECT_FLOAT_EQ(source->time(), 0.f) << "not at creation";
  world.Step();
  EXPECT_FLOAT_EQ(source->time(), 72.f);
  EXPECT_TRUE(world.log().Errors().empty());
}

}  // namespace
