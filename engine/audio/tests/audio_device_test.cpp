/*
 * Checks the devices that drive an AudioEngine: the silent one, the SDL one, and the choice
 * between them. The silent device is tested for clock arithmetic and against real mixing of the
 * same length. The SDL tests pick a driver through the environment, so they need no sound card.
 * Engines are declared before their devices, so a device is destroyed before the engine it refers
 * to.
 */
#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

// Half a second of silence at 1000 Hz.
std::shared_ptr<AudioClip> HalfSecond() {
  return AudioClip::Create("half", 500, 1, 1000, std::vector<float>(500, 0.f));
}

TEST(NullAudioDevice, MovesVoicesOnWithTheClockUntilTheClipEnds) {
  AudioEngine engine;
  NullAudioDevice device(engine);
  VoiceId once = engine.CreateVoice({.clip = HalfSecond()});
  VoiceId looped = engine.CreateVoice({.clip = HalfSecond(), .loop = true});
  VoiceId fast = engine.CreateVoice({.clip = HalfSecond(), .pitch = 2.f});
  VoiceId shot = engine.PlayOneShot({.clip = HalfSecond()});
  // The one-shot is left out because PlayOneShot has already started it.
  for (VoiceId id : {once, looped, fast}) engine.Play(id);

  // Pitch scales clip time: 0.2 seconds at pitch 2 moves 0.4 into the clip, still short of its 0.5
  // end.
  device.Advance(0.2);
  EXPECT_NEAR(engine.Find(once)->time(), 0.2, 1e-9);
  EXPECT_NEAR(engine.Find(fast)->time(), 0.4, 1e-9);
  EXPECT_TRUE(engine.Find(shot));

  // The clock is now at 0.6. The plain voice has ended and rewound to 0, while the looped one has
  // wrapped to 0.6 - 0.5 = 0.1.
  device.Advance(0.4);
  std::optional<Voice> ended = engine.Find(once);
  EXPECT_FALSE(ended->isPlaying());
  EXPECT_TRUE(ended->ended);
  EXPECT_EQ(ended->time(), 0.0);
  EXPECT_TRUE(engine.Find(looped)->isPlaying());
  EXPECT_NEAR(engine.Find(looped)->time(), 0.1, 1e-9);
  EXPECT_TRUE(engine.Find(fast)->ended);
  EXPECT_FALSE(engine.Find(shot));  // freed at its end
}

// Runs one engine by the clock and a second by mixing, then compares them. The cases cover
// stopping midway, running past the end, several loops, and landing on the end: 0.25 seconds at
// pitch 2 is the whole clip.
TEST(NullAudioDevice, AdvancingMatchesMixingTheSameTime) {
  struct Case {
    float pitch;
    bool loop;
    double seconds;
  };
  for (Case c : {Case{1.f, false, 0.3}, Case{1.f, false, 0.7}, Case{0.75f, true, 0.9}, Case{3.f, true, 1.25},
                 Case{2.f, false, 0.25}}) {
    SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << " loop " << c.loop << " for " << c.seconds);
    AudioEngine advanced, mixed;
    VoiceSettings settings{.clip = HalfSecond(), .pitch = c.pitch, .loop = c.loop};
    VoiceId a = advanced.CreateVoice(settings);
    VoiceId m = mixed.CreateVoice(settings);
    advanced.Play(a);
    mixed.Play(m);
    NullAudioDevice(advanced).Advance(c.seconds);
    // The frame count is cut to a whole number before it is doubled, so the stereo buffer never
    // holds half a frame.
    std::vector<float> out(static_cast<std::size_t>(c.seconds * 48000) * 2);
    mixed.Mix(out.data(), static_cast<int>(out.size() / 2), 2, 48000);
    EXPECT_NEAR(advanced.Find(a)->time(), mixed.Find(m)->time(), 1e-6);
    EXPECT_EQ(advanced.Find(a)->ended, mixed.Find(m)->ended);
    EXPECT_EQ(advanced.Find(a)->isPlaying(), mixed.Find(m)->isPlaying());
  }
}

// Points SDL at one audio driver for the test and restores the environment after it.
class SdlAudioDriver : public ::testing::Test {
 protected:
  // The final 1 makes setenv replace a value that is already there.
  void Use(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  void SetUp() override {
    // getenv gives null for an unset variable; previous_ then stays empty, which tells TearDown to
    // unset it again.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
  }
  void TearDown() override {
    if (previous_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
  }

  std::string previous_;
};

// Closing must work while a looped voice is still being mixed on the audio thread.
TEST_F(SdlAudioDriver, OpensTheDeviceAndClosesItWhileVoicesPlay) {
  Use("dummy");
  AudioEngine engine;
  std::string error;
  std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(engine, error);
  ASSERT_TRUE(device) << error;
  EXPECT_EQ(device->name(), "dummy");
  EXPECT_EQ(device->frequency(), SdlAudioDevice::kFrequency);
  EXPECT_EQ(device->channels(), SdlAudioDevice::kChannels);
  engine.Play(engine.CreateVoice({.clip = HalfSecond(), .loop = true}));
  engine.PlayOneShot({.clip = HalfSecond()});
  // Runs the clean-up on this thread while the callback may be mixing.
  device->Advance(1.0 / 60.0);
  device.reset();  // stops the audio thread before the engine goes
}

TEST_F(SdlAudioDriver, BestDeviceIsSdlWhenItOpensAndSilentOtherwise) {
  struct Case {
    const char* driver;
    std::string name;
    const char* line;
  };
  for (const Case& c : {Case{"dummy", "dummy", "AUDIO: using SDL audio device dummy"},
                        Case{"no-such-driver", "null", "AUDIO: no audio device, running silent"}}) {
    SCOPED_TRACE(c.driver);
    // SDL reads the driver name when its audio subsystem starts, so it has to be set before the
    // device is opened.
    Use(c.driver);
    AudioEngine engine;
    engine::testing::LogCapture log;
    std::unique_ptr<AudioDevice> device = OpenBestAudioDevice(engine);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->name(), c.name);
    // Either outcome logs exactly one line, and falling back to silence must not add another.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
  }
}

}  // namespace
}  // namespace engine
