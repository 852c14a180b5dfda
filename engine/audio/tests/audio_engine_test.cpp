/*
 * Checks the engine's mixing and voice control without a device. Short clips with known samples
 * are played, Mix fills a buffer, and the output is compared with values worked out by hand. Clips
 * and output mostly run at 1000 Hz, so one frame is a millisecond and a ramp's sample value equals
 * its time in seconds. Voice state is read through Find, which gives an empty result once a voice
 * is freed.
 */
#include "engine/audio/audio_engine.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace engine {
namespace {

using ::testing::FloatNear;
using ::testing::Pointwise;

std::shared_ptr<AudioClip> Clip(std::vector<float> pcm, int channels = 1, int rate = 1000) {
  // Worked out before pcm is moved from; 6 samples in 2 channels make 3 frames.
  int frames = static_cast<int>(pcm.size()) / channels;
  return AudioClip::Create("clip", frames, channels, rate, std::move(pcm));
}

// frames samples of value, as a mono clip at 1000 Hz
std::shared_ptr<AudioClip> Constant(float value, int frames = 1000) {
  return Clip(std::vector<float>(static_cast<std::size_t>(frames), value));
}

// sample i is i / 1000
std::shared_ptr<AudioClip> Ramp(int frames, int rate = 1000) {
  std::vector<float> pcm(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) pcm[static_cast<std::size_t>(i)] = static_cast<float>(i) / 1000.f;
  return Clip(std::move(pcm), 1, rate);
}

// The buffer starts at 7, a value no test expects, so a sample that Mix fails to write shows up.
std::vector<float> Mix(AudioEngine& engine, int frames, int channels = 1, int rate = 1000) {
  std::vector<float> out(static_cast<std::size_t>(frames * channels), 7.f);
  engine.Mix(out.data(), frames, channels, rate);
  return out;
}

// Creates and starts a voice; CreateVoice alone leaves it stopped.
VoiceId Start(AudioEngine& engine, VoiceSettings settings) {
  VoiceId id = engine.CreateVoice(settings);
  engine.Play(id);
  return id;
}

TEST(AudioEngineMix, ScalesByVoiceGroupAndListenerVolumes) {
  // steps sits inside snd, which sits inside Master. Just the outer two have exposed volumes, so
  // steps can change through its parents alone.
  std::shared_ptr<AudioMixer> mixer = AudioMixer::FromJson(
      R"({"groups":[{"name":"Master","children":[{"name":"snd","children":[{"name":"steps"}]}]}],
          "exposed":[{"name":"VolAll","group":"Master"},{"name":"VolSnd","group":"snd"}]})",
      "m");
  ASSERT_TRUE(mixer);
  const float half = AudioMixer::LinearToDecibel(0.5f);
  // Without a group the level is 0.5 * 0.8 * 0.5 = 0.2, whatever the mixer is set to. Halving snd
  // gives 0.1, halving Master too gives 0.05 for steps, and 6 dB on Master multiplies by about
  // 1.995 to give 0.399.
  struct Case {
    const char* group;  // nullptr: no group
    float all, snd;     // dB
    float expected;
  };
  // Clip 0.5, voice volume 0.8, listener 0.5.
  for (Case c : {Case{nullptr, half, half, 0.2f}, Case{"snd", 0.f, half, 0.1f}, Case{"steps", half, half, 0.05f},
                 Case{"snd", AudioMixer::kMinDecibel, 0.f, 0.2e-4f}, Case{"Master", 6.f, 0.f, 0.399f}}) {
    SCOPED_TRACE(c.group ? c.group : "no group");
    AudioEngine engine;
    engine.SetListenerVolume(0.5f);
    // The mixer is shared by all cases, so both volumes are set each time.
    mixer->SetFloat("VolAll", c.all);
    mixer->SetFloat("VolSnd", c.snd);
    VoiceSettings settings{.clip = Constant(0.5f), .volume = 0.8f};
    if (c.group) settings.group = mixer->FindMatchingGroups(c.group)[0];
    Start(engine, settings);
    EXPECT_THAT(Mix(engine, 4), Pointwise(FloatNear(1e-3f), std::vector<float>(4, c.expected)));
  }
}

TEST(AudioEngineMix, MapsClipChannelsOntoTheOutput) {
  // Mono goes to the first two outputs at full level, and outputs beyond the second stay silent.
  // Stereo into one output is averaged: (0.5 - 0.25) / 2 = 0.125.
  struct Case {
    int clipChannels, outChannels;
    std::vector<float> expected;  // first output frame
  };
  for (const Case& c : {Case{1, 1, {0.5f}}, Case{1, 2, {0.5f, 0.5f}}, Case{2, 2, {0.5f, -0.25f}},
                        Case{2, 1, {0.125f}}, Case{2, 4, {0.5f, -0.25f, 0.f, 0.f}}, Case{1, 3, {0.5f, 0.5f, 0.f}}}) {
    SCOPED_TRACE(::testing::Message() << c.clipChannels << " -> " << c.outChannels);
    AudioEngine engine;
    std::vector<float> pcm = c.clipChannels == 1 ? std::vector<float>(8, 0.5f)
                                                 : std::vector<float>{0.5f, -0.25f, 0.5f, -0.25f, 0.5f, -0.25f};
    Start(engine, {.clip = Clip(pcm, c.clipChannels)});
    std::vector<float> out = Mix(engine, 2, c.outChannels);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + c.outChannels), c.expected);
    // The second frame must equal the first, which catches a wrong step between frames in the clip
    // or the output.
    EXPECT_EQ(std::vector<float>(out.begin() + c.outChannels, out.end()), c.expected);
  }
}

TEST(AudioEngineMix, ClampsTheSumToFullScale) {
  AudioEngine engine;
  Start(engine, {.clip = Constant(0.8f)});
  Start(engine, {.clip = Constant(0.8f)});
  Start(engine, {.clip = Constant(-0.3f), .mute = true});
  // 0.8 + 0.8 = 1.6 is cut to exactly 1.
  EXPECT_EQ(Mix(engine, 3), std::vector<float>(3, 1.f));
}

TEST(AudioEngineMix, PitchAndClipRateSetTheSpeed) {
  // Each output frame moves clipRate / outRate * pitch clip frames. At 2000 Hz and pitch 1.5 that
  // is 3, so 100 output frames cover 300 clip frames, or 0.15 seconds. Steps of half a frame land
  // between samples and are interpolated.
  struct Case {
    int clipRate;
    float pitch;
    int outRate;
    std::vector<float> expected;  // first five output samples
    double timeAfter100;          // seconds into the clip after 100 output frames
  };
  for (const Case& c : {
           Case{1000, 1.f, 1000, {0.f, 0.001f, 0.002f, 0.003f, 0.004f}, 0.1},
           Case{1000, 2.f, 1000, {0.f, 0.002f, 0.004f, 0.006f, 0.008f}, 0.2},
           Case{1000, 0.5f, 1000, {0.f, 0.0005f, 0.001f, 0.0015f, 0.002f}, 0.05},
           Case{500, 1.f, 1000, {0.f, 0.0005f, 0.001f, 0.0015f, 0.002f}, 0.1},
           Case{2000, 1.5f, 1000, {0.f, 0.003f, 0.006f, 0.009f, 0.012f}, 0.15},
           Case{1000, 10.f, 1000, {0.f, 0.003f, 0.006f, 0.009f, 0.012f}, 0.3},  // pitch is capped at 3
       }) {
    SCOPED_TRACE(::testing::Message() << c.clipRate << " Hz at pitch " << c.pitch);
    AudioEngine engine;
    VoiceId id = Start(engine, {.clip = Ramp(1000, c.clipRate), .pitch = c.pitch});
    std::vector<float> first = Mix(engine, 5, 1, c.outRate);
    EXPECT_THAT(first, Pointwise(FloatNear(1e-6f), c.expected));
    // With the 5 frames above this makes 100, and shows that the position carries over between Mix
    // calls.
    Mix(engine, 95, 1, c.outRate);
    EXPECT_NEAR(engine.Find(id)->time(), c.timeAfter100, 1e-9);
  }
}

TEST(AudioEngineMix, LoopingVoicesWrapAndOthersEndInSilence) {
  std::vector<float> pcm = {0.1f, 0.2f, 0.3f, 0.4f};
  struct Case {
    bool loop;
    float pitch;
    std::vector<float> expected;
  };
  // At pitch 3 the loop visits frames 0, 3, 6 and 9, which wrap to 0, 3, 2 and 1. At half speed
  // the plain voice holds its last sample, 0.4, for the final half step, where the loop gives (0.4
  // + 0.1) / 2 = 0.25.
  for (const Case& c : {
           Case{true, 1.f, {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f, 0.4f, 0.1f}},
           Case{false, 1.f, {0.1f, 0.2f, 0.3f, 0.4f, 0.f, 0.f, 0.f, 0.f, 0.f}},
           // Between the last frame and the first the loop blends towards the start.
           Case{true, 0.5f, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.25f, 0.1f}},
           Case{false, 0.5f, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.4f, 0.f}},
           Case{true, 3.f, {0.1f, 0.4f, 0.3f, 0.2f, 0.1f, 0.4f, 0.3f, 0.2f, 0.1f}},
       }) {
    SCOPED_TRACE(::testing::Message() << "loop " << c.loop << " pitch " << c.pitch);
    AudioEngine engine;
    VoiceId id = Start(engine, {.clip = Clip(pcm), .pitch = c.pitch, .loop = c.loop});
    EXPECT_THAT(Mix(engine, 9), Pointwise(FloatNear(1e-6f), c.expected));
    std::optional<Voice> voice = engine.Find(id);
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->isPlaying(), c.loop);
    EXPECT_EQ(voice->ended, !c.loop);
    if (!c.loop) {
      // Ending rewinds the voice.
      EXPECT_EQ(voice->time(), 0.0);
    }
  }
}

TEST(AudioEngineVoice, PlayPauseStopAndSettings) {
  AudioEngine engine;
  std::shared_ptr<AudioClip> ramp = Ramp(1000);
  // Both values are out of range and get clamped: volume 3 to 1 and pitch -1 to 0.
  VoiceId id = engine.CreateVoice({.clip = ramp, .volume = 3.f, .pitch = -1.f});
  EXPECT_FALSE(engine.Find(id)->isPlaying());
  EXPECT_EQ(engine.Find(id)->settings.volume, 1.f);
  EXPECT_EQ(engine.Find(id)->settings.pitch, 0.f);
  // Configure takes a whole set of settings, so the volume and pitch left out here go back to
  // their defaults.
  engine.Configure(id, {.clip = ramp});
  EXPECT_EQ(Mix(engine, 2), std::vector<float>(2, 0.f));  // not started

  engine.Play(id);
  Mix(engine, 10);
  engine.Pause(id);
  EXPECT_FALSE(engine.Find(id)->isPlaying());
  // Pausing leaves the playing flag set, and isPlaying() takes both into account.
  EXPECT_TRUE(engine.Find(id)->playing);
  EXPECT_EQ(Mix(engine, 2), std::vector<float>(2, 0.f));
  engine.Unpause(id);
  EXPECT_FLOAT_EQ(Mix(engine, 1)[0], 0.010f);  // resumes where it paused

  engine.SetTime(id, 0.5);
  // Half a second at 1000 Hz is frame 500, whose ramp value is 0.5.
  EXPECT_FLOAT_EQ(Mix(engine, 1)[0], 0.5f);
  engine.Stop(id);
  EXPECT_EQ(engine.Find(id)->time(), 0.0);
  engine.Play(id);
  // The second sample is checked because the ramp's first is 0, the same as silence.
  EXPECT_FLOAT_EQ(Mix(engine, 2)[1], 0.001f);  // from the start again

  engine.Configure(id, {.clip = Constant(0.5f)});  // a new clip stops the voice
  EXPECT_FALSE(engine.Find(id)->isPlaying());
  engine.Play(id);
  // Passes the voice's own clip pointer back, so the settings change without stopping it.
  engine.Configure(id, {.clip = engine.Find(id)->settings.clip, .volume = 0.5f});  // same clip plays on
  EXPECT_FLOAT_EQ(Mix(engine, 1)[0], 0.25f);

  EXPECT_TRUE(engine.DestroyVoice(id));
  EXPECT_FALSE(engine.Find(id));
  EXPECT_FALSE(engine.Play(id));
  VoiceId reused = engine.CreateVoice();
  // The slot is used again at once, so a slot number alone cannot tell the old voice from the new
  // one.
  EXPECT_EQ(reused.slot, id.slot);
  EXPECT_FALSE(engine.Play(id));  // an old id never reaches the slot's new voice
  EXPECT_FALSE(engine.Play(VoiceId{}));
}

TEST(AudioEngineVoice, OneShotsFreeThemselvesOnTheMainThread) {
  AudioEngine engine;
  VoiceId shot = engine.PlayOneShot({.clip = Constant(0.5f, 4), .loop = true});
  ASSERT_TRUE(shot);
  // A one-shot with no clip is refused with an id that tests false.
  EXPECT_FALSE(engine.PlayOneShot({}));
  EXPECT_EQ(Mix(engine, 6), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 0.f, 0.f}));  // loop ignored
  EXPECT_TRUE(engine.Find(shot)->ended);  // mixing never frees
  // Freeing is a separate step that the owner has to call.
  engine.ReleaseFinished();
  EXPECT_FALSE(engine.Find(shot));
  EXPECT_EQ(engine.voiceCount(), 0);

  VoiceId stopped = engine.PlayOneShot({.clip = Constant(0.5f)});
  VoiceId paused = engine.PlayOneShot({.clip = Constant(0.5f)});
  engine.Stop(stopped);
  engine.Pause(paused);
  // A stopped one-shot is freed even though it never reached its end; a paused one is kept because
  // it can still go on.
  engine.ReleaseFinished();
  EXPECT_FALSE(engine.Find(stopped));
  EXPECT_TRUE(engine.Find(paused));
}

TEST(AudioEngineListener, PauseFreezesEveryVoice) {
  AudioEngine engine;
  VoiceId id = Start(engine, {.clip = Ramp(1000)});
  VoiceId shot = engine.PlayOneShot({.clip = Constant(0.25f, 3)});
  engine.SetListenerPaused(true);
  EXPECT_EQ(Mix(engine, 5), std::vector<float>(5, 0.f));
  // The listener's pause holds for Advance as well as Mix.
  engine.Advance(1.0);
  EXPECT_EQ(engine.Find(id)->time(), 0.0);
  // Unlike Pause on a voice, the listener's pause leaves isPlaying() true and does not let the
  // one-shot be freed.
  EXPECT_TRUE(engine.Find(id)->isPlaying());
  EXPECT_TRUE(engine.Find(shot));
  engine.SetListenerPaused(false);
  // Both voices go on from their first frame: 0.25 + 0 and then 0.25 + 0.001.
  EXPECT_THAT(Mix(engine, 2), Pointwise(FloatNear(1e-6f), std::vector<float>{0.25f, 0.251f}));
}

TEST(AudioEngineListener, VoicesMayIgnoreItsPauseAndVolume) {
  // Ignoring the volume alone does not help while the listener is paused. Ignoring the pause gives
  // 0.5 * 0.5 = 0.25, and ignoring both gives the clip's full 0.5.
  struct Case {
    bool ignorePause, ignoreVolume;
    float level;  // clip 0.5, listener volume 0.5, paused
  };
  for (Case c : {Case{false, false, 0.f}, Case{false, true, 0.f}, Case{true, false, 0.25f}, Case{true, true, 0.5f}}) {
    SCOPED_TRACE(::testing::Message() << "ignore pause " << c.ignorePause << ", volume " << c.ignoreVolume);
    AudioEngine engine;
    engine.SetListenerVolume(0.5f);
    engine.SetListenerPaused(true);
    VoiceId id = Start(engine, {.clip = Constant(0.5f),
                                .ignoreListenerPause = c.ignorePause,
                                .ignoreListenerVolume = c.ignoreVolume});
    EXPECT_EQ(Mix(engine, 2), std::vector<float>(2, c.level));
    engine.Advance(0.5);
    // The 2 mixed frames add 0.002 seconds to the 0.5 of Advance; a voice held by the pause stays
    // at 0.
    EXPECT_NEAR(engine.Find(id)->time(), c.ignorePause ? 0.502 : 0.0, 1e-9);
  }
}

}  // namespace
}  // namespace engine
