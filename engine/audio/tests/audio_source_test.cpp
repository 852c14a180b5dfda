/*
 * Checks how an AudioSource drives its voices in the AudioEngine through play, pause, seek, delay,
 * one-shots, enabling, listener settings and mixer routing. Clips hold one constant value at 1000
 * Hz, so a voice's mixed sample is its clip value times its gains, and one frame is a millisecond.
 * Time moves in two ways: world.Step advances voices by the given seconds, and Level advances them
 * by the frames it mixes. Fields changed on a playing source reach its voice on a step, so those
 * tests call Step(0) before reading the level.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

// value for seconds, as a mono clip at 1000 Hz
std::shared_ptr<AudioClip> Tone(float seconds = 1.f, float value = 0.5f) {
  // Rounds instead of truncating, so a product that lands just below a whole number does not lose
  // a frame.
  int frames = static_cast<int>(std::lround(seconds * 1000.f));
  return AudioClip::Create("tone", frames, 1, 1000, std::vector<float>(static_cast<std::size_t>(frames), value));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioEngine& engine() { return Current<AudioSystem>().engine(); }

  // A source that is not playing yet.
  AudioSource* Source(std::shared_ptr<AudioClip> clip = Tone(), std::string_view name = "Speaker") {
    auto* source = world.CreateWith<AudioSource>(name);
    // The clip is assigned after the component was created, so there is nothing to play at that
    // moment and tests start the source themselves.
    source->clip = std::move(clip);
    return source;
  }

  // The first sample of a short block mixed at the clip rate (moves the voices on by 4 frames).
  float Level() {
    std::vector<float> out(4);
    engine().Mix(out.data(), 4, 1, 1000);
    return out[0];
  }

  testing::TestWorld world{{.registerTypes = RegisterAudioComponents,
                            .install = [](Context& c) { InstallAudio(c, AudioOutput::Null); }}};
};

TEST_F(AudioSourceTest, PlayPauseUnPauseAndStop) {
  AudioSource* source = Source();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);

  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  // Read while paused, so the four mixed frames do not move the voice. Otherwise the time checked
  // after UnPause would be 0.504 and not 0.5.
  EXPECT_EQ(Level(), 0.f);

  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  EXPECT_EQ(source->timeSamples(), 500);

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // Stop rewinds, unlike Pause, which kept 0.25 above.
  EXPECT_EQ(source->time(), 0.f);
  source->Play();
  EXPECT_EQ(source->time(), 0.f) << "Play starts from the beginning";
}

TEST_F(AudioSourceTest, ClipEndIsObservedAfterItsLengthUnlessLooping) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    AudioSource* source = Source();
    source->loop = loop;
    source->Play();
    // The steps add up to 0.5, 0.99 and 1.1 seconds of a one-second clip. At 0.99 both variants
    // still play; at 1.1 the single play has ended and reads 0, while the loop has wrapped to 0.1.
    world.Step(0.5f);
    EXPECT_TRUE(source->isPlaying());
    world.Step(0.49f);
    EXPECT_TRUE(source->isPlaying());
    world.Step(0.11f);
    EXPECT_EQ(source->isPlaying(), loop);
    EXPECT_NEAR(source->time(), loop ? 0.1f : 0.f, 1e-4f);
    Destroy(&source->gameObject());
  }
}

TEST_F(AudioSourceTest, PlaysOnEveryEnableWhenPlayOnAwakeAndStopsWhenDisabled) {
  for (bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake ? "play on awake" : "no play on awake");
    GameObject* speaker = world.CreateObject("Speaker");
    // Deactivated before the component is added, so clip and playOnAwake are in place when the
    // source is enabled for the first time.
    speaker->SetActive(false);
    auto* source = speaker->AddComponent<AudioSource>();
    source->clip = Tone();
    source->playOnAwake = playOnAwake;
    speaker->SetActive(true);
    EXPECT_EQ(source->isPlaying(), playOnAwake);
    world.Step(0.25f);

    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    EXPECT_EQ(source->isPlaying(), playOnAwake);
    // A quarter second had been played before disabling, so 0 shows that enabling restarts the
    // clip and does not resume it.
    EXPECT_EQ(source->time(), 0.f);
    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    world.Step(0.25f);
    EXPECT_FALSE(source->isPlaying());
  }
}

TEST_F(AudioSourceTest, PlayCallsOnADisabledSourceWarnAndDoNothing) {
  struct Case {
    const char* call;
    std::function<void(AudioSource&)> run;
  };
  std::shared_ptr<AudioClip> clip = Tone();
  for (const Case& c : {Case{"Play", [](AudioSource& s) { s.Play(); }},
                        Case{"PlayDelayed", [](AudioSource& s) { s.PlayDelayed(0.5f); }},
                        Case{"PlayOneShot", [&clip](AudioSource& s) { s.PlayOneShot(clip); }}}) {
    SCOPED_TRACE(c.call);
    AudioSource* source = Source(Tone(), "Radio");
    source->SetEnabled(false);
    // Cleared after disabling, so just the warning from the call itself is left to compare.
    world.log().Clear();
    c.run(*source);
    world.Step(0.1f);
    // This covers PlayDelayed too, although the step is shorter than its delay, because a
    // scheduled play would already count as playing.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(world.log().Texts(LogType::Warning),
              std::vector<std::string>{std::string("AUDIO: Radio (AudioSource): ") + c.call +
                                       " on a disabled or inactive source is ignored"});
  }
}

TEST_F(AudioSourceTest, DestroyingFreesItsVoicesAtOnce) {
  AudioSource* source = Source();
  source->Play();
  source->PlayOneShot(Tone(0.5f));
  // One voice for the clip and one for the one-shot; both belong to the source and must go with
  // it.
  EXPECT_EQ(engine().voiceCount(), 2);
  DestroyImmediate(&source->gameObject());
  EXPECT_EQ(engine().voiceCount(), 0);

  source = Source();
  source->Play();
  Destroy(source);
  // Destroy is checked after a step, while DestroyImmediate above has to free the voices before it
  // returns.
  world.Step();
  EXPECT_EQ(engine().voiceCount(), 0);
}

TEST_F(AudioSourceTest, OneShotsMixOverTheClipAndEndOnTheirOwn) {
  AudioSource* source = Source(Tone(1.f, 0.5f));
  source->loop = true;
  source->volume = 0.8f;
  source->Play();
  source->PlayOneShot(Tone(0.25f, 0.5f), 0.5f);
  // The clip gives 0.5 * 0.8 = 0.4. The one-shot gives 0.5 * 0.8 * 0.5 = 0.2, as the source volume
  // applies on top of its own scale.
  EXPECT_FLOAT_EQ(Level(), 0.4f + 0.2f);
  world.Step(0.5f);
  EXPECT_EQ(engine().voiceCount(), 1) << "the one-shot ended and was freed";
  EXPECT_FLOAT_EQ(Level(), 0.4f);

  // A source needs no clip of its own to play one-shots. The pause lasts 0.5 s, longer than the
  // 0.25 s sound, so it could not still be playing if its time had run on.
  AudioSource* silent = Source(nullptr, "Silent");
  silent->PlayOneShot(Tone(0.25f));
  EXPECT_TRUE(silent->isPlaying()) << "a one-shot counts as playing";
  silent->Pause();
  EXPECT_FALSE(silent->isPlaying());
  world.Step(0.5f);
  silent->UnPause();
  EXPECT_TRUE(silent->isPlaying()) << "pausing froze the one-shot";
  silent->Stop();
  EXPECT_FALSE(silent->isPlaying());

  world.log().Clear();
  silent->PlayOneShot(nullptr);
  EXPECT_EQ(world.log().Texts(LogType::Warning),
            std::vector<std::string>{"AUDIO: Silent (AudioSource): PlayOneShot without a clip is ignored"});
}

TEST_F(AudioSourceTest, PlayDelayedStartsOnceTheDelayPassed) {
  AudioSource* source = Source();
  // After the first step 0.05 s of the delay remain, and the paused step uses up none of it. The
  // last step spends 0.05 s on the rest of the delay and 0.2 s in the clip, so a start can fall
  // inside a step.
  source->PlayDelayed(0.3f);
  EXPECT_TRUE(source->isPlaying()) << "a scheduled play counts as playing";
  world.Step(0.25f);
  EXPECT_EQ(source->time(), 0.f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  world.Step(0.25f);
  source->UnPause();
  world.Step(0.25f);
  EXPECT_NEAR(source->time(), 0.2f, 1e-4f) << "paused time does not count towards the delay";
  // A zero delay on a source that is already playing restarts it from the beginning at once.
  source->PlayDelayed(0.f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, FieldChangesMadeByCodeReachTheVoice) {
  AudioSource* source = Source();
  source->Play();
  source->volume = 0.5f;
  // A step of zero length hands the fields to the voice without moving time: 0.5 * 0.5 gives 0.25.
  world.Step(0.f);
  EXPECT_FLOAT_EQ(Level(), 0.25f);
  source->mute = true;
  world.Step(0.f);
  EXPECT_EQ(Level(), 0.f);
  EXPECT_TRUE(source->isPlaying()) << "muted sources play on";

  source->mute = false;
  source->pitch = 2.f;
  // Takes back the frames the Level calls played, so that 0.25 s at double pitch ends at exactly
  // 0.5.
  source->SetTime(0.f);
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(source->time(), 0.5f);

  // The swap is noticed on the next step, which stops the voice of the old clip. The pitch is
  // still 2 afterwards, so a quarter second again covers 0.5 s of the new clip.
  source->clip = Tone(2.f);
  world.Step(0.f);
  EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
  source->Play();
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
}

TEST_F(AudioSourceTest, SetTimeSeeksAndWhileStoppedSetsWherePlayStarts) {
  AudioSource* source = Source();
  // With no voice playing, the position is kept as the start for the next Play, and time() already
  // reports it.
  source->SetTime(0.4f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.4f);
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0.4f);
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(source->time(), 0.65f);

  source->SetTimeSamples(100);
  EXPECT_FLOAT_EQ(source->time(), 0.1f);
  // Clamping puts the position at the clip's end, so the source still reads 1 s until the next
  // step ends it.
  source->SetTime(7.f);
  EXPECT_FLOAT_EQ(source->time(), 1.f) << "clamped to the clip";
  world.Step(0.01f);
  EXPECT_FALSE(source->isPlaying());

  source->SetTime(0.5f);
  source->Stop();
  source->Play();
  EXPECT_EQ(source->time(), 0.f) << "Stop forgets the start time";
}

TEST_F(AudioSourceTest, ListenerPauseFreezesSourcesThatDoNotIgnoreIt) {
  AudioSource* music = Source(Tone(1.f, 0.25f), "Music");
  AudioSource* menu = Source(Tone(1.f, 0.125f), "Menu");
  menu->ignoreListenerPause = true;
  music->Play();
  menu->Play();
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  world.Step(0.5f);
  // Listener pause holds the time still but leaves isPlaying true, unlike the source's own Pause.
  EXPECT_EQ(music->time(), 0.f);
  EXPECT_TRUE(music->isPlaying()) << "frozen, not paused";
  EXPECT_FLOAT_EQ(menu->time(), 0.5f);
  // Only the menu clip is heard; with the music it would be 0.375.
  EXPECT_FLOAT_EQ(Level(), 0.125f);

  AudioListener::SetPause(false);
  world.Step(0.5f);
  EXPECT_FLOAT_EQ(music->time(), 0.5f);
  // The menu stood at 0.5 s plus the 4 ms mixed by Level, so this step takes it past its
  // one-second end. The music was frozen through both and starts from 0.
  EXPECT_FALSE(menu->isPlaying());
}

TEST_F(AudioSourceTest, ListenerVolumeScalesSourcesThatDoNotIgnoreIt) {
  struct Case {
    bool ignoreVolume;
    float listener, level;  // clip 0.5
  };
  // A listener volume of 3 is clamped to 1 and leaves the clip at 0.5. The last case ignores the
  // listener, so even 0 does not silence it.
  for (Case c : {Case{false, 0.5f, 0.25f}, Case{false, 0.f, 0.f}, Case{false, 3.f, 0.5f}, Case{true, 0.f, 0.5f}}) {
    SCOPED_TRACE(::testing::Message() << "listener " << c.listener << ", ignored " << c.ignoreVolume);
    AudioSource* source = Source();
    source->ignoreListenerVolume = c.ignoreVolume;
    source->Play();
    // Set after Play and with no step before Level, so the mix must pick up the listener volume
    // directly.
    AudioListener::SetVolume(c.listener);
    EXPECT_FLOAT_EQ(AudioListener::volume(), std::min(c.listener, 1.f));
    EXPECT_FLOAT_EQ(Level(), c.level);
    // Frees the voice at once; one left over would add to the level of the next case.
    DestroyImmediate(&source->gameObject());
  }
}

TEST_F(AudioSourceTest, RoutedSourceFollowsItsGroupAndExposedVolumeWhileAnUnroutedOneDoesNot) {
  std::shared_ptr<AudioMixer> mixer = AudioMixer::FromJson(
      R"({"groups":[{"name":"Master","children":[{"name":"snd","volume":-6.0206}]}],
          "exposed":[{"name":"VolMaster","group":"Master"}]})",
      "Main");
  ASSERT_TRUE(mixer);
  AudioSource* routed = Source(Tone(1.f, 0.5f), "Routed");
  routed->outputAudioMixerGroup = mixer->FindGroup("snd");
  AudioSource* direct = Source(Tone(1.f, 0.25f), "Direct");
  struct Case {
    float master;  // dB
    float routedLevel;
  };
  // The routed level is clip 0.5 times snd 0.5 times the master gain: 0.25 at 0 dB, 0.125 at
  // -6.0206 dB. The lowest setting is a gain of 1e-4 and not silence, which leaves 0.25e-4.
  for (Case c : {Case{0.f, 0.25f}, Case{-6.0206f, 0.125f}, Case{AudioMixer::kMinDecibel, 0.25e-4f}}) {
    SCOPED_TRACE(::testing::Message() << "Master at " << c.master << " dB");
    mixer->SetFloat("VolMaster", c.master);
    // Only one of the two sources plays during each Level call, so the reading belongs to that
    // source alone.
    routed->Play();
    direct->Stop();
    EXPECT_NEAR(Level(), c.routedLevel, 1e-5f);
    routed->Stop();
    direct->Play();
    EXPECT_FLOAT_EQ(Level(), 0.25f);
  }
}

}  // namespace
}  // namespace engine
