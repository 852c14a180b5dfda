#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/core/time.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Second() {
  return AudioClip::Create("second", 1000, 1, 1000, std::vector<float>(1000, 0.25f));
}

testing::TestWorldOptions WithAudio(AudioOutput output) {
  return {.registerTypes = RegisterAudioComponents, .install = [output](Context& c) { InstallAudio(c, output); }};
}

TEST(AudioSystem, PlayTimeFollowsRealTimeWhateverTheTimeScale) {
  testing::TestWorld world(WithAudio(AudioOutput::Null));
  auto* source = world.CreateWith<AudioSource>("Speaker");
  source->clip = Second();
  source->Play();
  Time::SetTimeScale(0.f);
  world.Step(0.5f);  // beyond the delta cap of scaled time too
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
}

TEST(AudioSystem, IsTheCurrentSystemWhileItsContextLives) {
  EXPECT_FALSE(HasCurrent<AudioSystem>());
  {
    testing::TestWorld world(WithAudio(AudioOutput::Null));
    ASSERT_TRUE(HasCurrent<AudioSystem>());
    AudioSystem* installed = &Current<AudioSystem>();
    EXPECT_NE(installed, &DefaultInstance<AudioSystem>());
    EXPECT_EQ(&Current<AudioSystem>(), installed);  // the stand-in never takes over
  }
  EXPECT_FALSE(HasCurrent<AudioSystem>());
}

// A source still playing on the SDL device (dummy driver) when its world ends: the sources let
// go of their voices before the device stops and the engine goes.
TEST(AudioSystem, EndsCleanlyWhileTheSdlDeviceMixes) {
  std::string previous = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    testing::TestWorld world(WithAudio(AudioOutput::Best));
    EXPECT_EQ(Current<AudioSystem>().device().name(), "dummy");
    auto* source = world.CreateWith<AudioSource>("Speaker");
    source->clip = Second();
    source->loop = true;
    source->Play();
    source->PlayOneShot(Second());
    world.StepFrames(3);
    EXPECT_TRUE(source->isPlaying());
  }
  if (previous.empty())
    unsetenv("SDL_AUDIODRIVER");
  else
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
}

}  // namespace
}  // namespace engine
