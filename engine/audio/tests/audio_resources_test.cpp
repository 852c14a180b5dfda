/*
 * Checks that clips and mixers load from disk through Resources and that a scene's AudioSource is
 * wired to them. The fixture writes small sound and mixer files into a temporary content root and
 * runs a TestWorld on it with the null audio output. Tests then load by resource path, without an
 * extension, or load a one-object scene that refers to those paths. They compare the resulting
 * objects, the logged errors and, for the scene source, samples mixed by the AudioEngine.
 */
#include "engine/audio/audio_loaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/audio/tests/vorbis_bytes.h"
#include "engine/audio/tests/wav_bytes.h"
#include "engine/core/resources.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;

// -6.0206 dB is a gain of 0.5, so expected sample values are plain products of halves.
constexpr const char* kMixer = R"({"groups": [{"name": "Master", "children": [{"name": "snd", "volume": -6.0206}]}],
                                   "exposed": [{"name": "VolSnd", "group": "snd"}]})";

// A content root with a few sounds and mixers, one folder per test (ctest runs tests in parallel).
class AudioContent : public ::testing::Test {
 protected:
  // The members, world included, are already built when this body runs, so the files appear after
  // the world starts but before a test loads anything. The beep is two 16-bit frames of 16384,
  // which is half of full scale. The broken mixer is valid JSON of the wrong kind, an array, so it
  // gets past the parser and fails on its shape.
  AudioContent() {
    Write("Sounds/beep.wav", testing::Riff({testing::FmtChunk(1, 1, 8000, 16), testing::DataChunk({16384, 16384}, 2)}));
    Write("Sounds/theme.ogg", testing::VorbisStream({}));
    Write("Sounds/broken.wav", Bytes{'n', 'o', 'p', 'e'});
    Write("Sounds/broken.ogg", Bytes{'n', 'o', 'p', 'e'});
    // The range stops before the terminating zero, so the file holds nothing but the JSON text.
    Write("Audio/Main.mixer.json", Bytes(kMixer, kMixer + std::char_traits<char>::length(kMixer)));
    Write("Audio/Broken.mixer.json", Bytes{'[', ']'});
  }
  // This runs before the members are destroyed, so the folder is removed while the world still
  // exists.
  ~AudioContent() override { fs::remove_all(root_); }

  void Write(const std::string& path, const Bytes& bytes) {
    fs::path file = root_ / "Resources" / path;
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be read straight away.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // The fields text is pasted in as raw JSON and must be a complete object. Returns null when the
  // object or its component did not load, so callers assert on the result first.
  AudioSource* LoadSpeaker(const std::string& fields) {
    world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Speaker", "components": [
        {"id": 2, "type": "AudioSource", "fields": )" + fields + R"(}]}]})");
    GameObject* speaker = world.world().Find("Speaker");
    return speaker ? speaker->GetComponent<AudioSource>() : nullptr;
  }

  // Must stay declared before world, whose initializer reads it.
  fs::path root_ = fs::path(::testing::TempDir()) /
                   (std::string("audio_content_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  testing::TestWorld world{{.contentRoot = root_,
                            .registerTypes = RegisterAudioComponents,
                            .install = [](Context& c) { InstallAudio(c, AudioOutput::Null); }}};
};

TEST_F(AudioContent, LoadsClipsAndMixersByResourcePath) {
  std::shared_ptr<AudioClip> beep = Resources::Load<AudioClip>("Sounds/beep");
  ASSERT_TRUE(beep);
  EXPECT_EQ(beep->name(), "beep");
  EXPECT_EQ(beep->resourcePath(), "Sounds/beep");
  EXPECT_EQ(beep->frequency(), 8000);
  // Two frames at 8000 Hz.
  EXPECT_FLOAT_EQ(beep->length(), 2.f / 8000.f);
  std::shared_ptr<AudioClip> theme = Resources::Load<AudioClip>("Sounds/theme");
  ASSERT_TRUE(theme);
  EXPECT_EQ(theme->frequency(), 22050);

  std::shared_ptr<AudioMixer> mixer = Resources::Load<AudioMixer>("Audio/Main");
  ASSERT_TRUE(mixer);
  EXPECT_EQ(mixer->name(), "Main");
  // A second load gives the same object, so a change made through one handle is seen through the
  // others.
  EXPECT_EQ(Resources::Load<AudioMixer>("Audio/Main"), mixer);
  ASSERT_TRUE(mixer->FindGroup("Master/snd"));
  EXPECT_EQ(mixer->FindGroup("snd"), mixer->FindGroup("Master/snd"));
  // FindGroup takes a full path or a whole group name; part of a name is not enough, unlike in
  // FindMatchingGroups.
  EXPECT_FALSE(mixer->FindGroup("sn"));

  EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/missing"));
  EXPECT_FALSE(Resources::Load<AudioMixer>("Audio/Missing"));
  // A missing resource is a quiet null, with no error or warning.
  EXPECT_TRUE(world.log().Texts().empty());
}

TEST_F(AudioContent, UndecodableFilesGiveNoneAndOneErrorNamingThePath) {
  struct Case {
    // Wrapped in a function so that the load happens inside the loop, after the log was cleared.
    std::function<bool()> load;  // true when it gave an asset
    std::string error;
  };
  // broken.wav shadows broken.ogg: the first extension that exists is the one decoded.
  for (const Case& c :
       {Case{[] { return Resources::Load<AudioClip>("Sounds/broken") != nullptr; },
             "AUDIO: cannot decode Resources/Sounds/broken.wav: not a RIFF WAVE file"},
        Case{[] { return Resources::Load<AudioMixer>("Audio/Broken") != nullptr; },
             "AUDIO: mixer Resources/Audio/Broken.mixer.json: not a JSON object"}}) {
    SCOPED_TRACE(c.error);
    world.log().Clear();
    EXPECT_FALSE(c.load());
    EXPECT_EQ(world.log().Errors(), std::vector<std::string>{c.error});
  }
  // With the wav gone the same resource path resolves to the ogg file. The earlier failure is not
  // remembered, or this load would not log an error of its own.
  fs::remove(root_ / "Resources/Sounds/broken.wav");
  world.log().Clear();
  EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/broken"));
  EXPECT_EQ(world.log().Errors(),
            std::vector<std::string>{"AUDIO: cannot decode Resources/Sounds/broken.ogg: no Ogg page at byte 0"});
}

TEST_F(AudioContent, SceneSourceGetsItsClipAndMixerGroup) {
  AudioSource* source = LoadSpeaker(R"({"clip": "Sounds/beep", "volume": 0.5, "loop": true,
      "outputAudioMixerGroup": {"mixer": "Audio/Main", "group": "snd"}, "rolloffMode": "Linear",
      "spatialBlend": 1, "maxDistance": 20, "ignoreListenerPause": true})");
  ASSERT_TRUE(source);
  EXPECT_EQ(world.log().Errors(), std::vector<std::string>{});
  EXPECT_EQ(source->clip, Resources::Load<AudioClip>("Sounds/beep"));
  ASSERT_TRUE(source->outputAudioMixerGroup);
  EXPECT_EQ(source->outputAudioMixerGroup, Resources::Load<AudioMixer>("Audio/Main")->FindGroup("snd"));
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  EXPECT_EQ(source->rolloffMode, AudioRolloffMode::Linear);
  EXPECT_FLOAT_EQ(source->spatialBlend, 1.f);
  EXPECT_FLOAT_EQ(source->maxDistance, 20.f);
  EXPECT_TRUE(source->isPlaying()) << "plays on awake, with the scene's fields";

  AudioEngine& engine = Current<AudioSystem>().engine();
  std::optional<Voice> voice = engine.Find(source->voice());
  ASSERT_TRUE(voice);
  EXPECT_TRUE(voice->settings.loop);
  EXPECT_TRUE(voice->settings.ignoreListenerPause);
  std::vector<float> out(1);
  // One mono frame at the clip's own rate: sample 0.5 times source volume 0.5 times group gain 0.5
  // gives 0.125.
  engine.Mix(out.data(), 1, 1, 8000);
  EXPECT_NEAR(out[0], 0.5f * 0.5f * 0.5f, 1e-4f);
  // This reaches the mixer the source is routed through because loads share one instance. At 0 dB
  // the group factor becomes 1, leaving 0.25. The clip loops and both its frames are equal, so
  // only the gain can change the result.
  Resources::Load<AudioMixer>("Audio/Main")->SetFloat("VolSnd", 0.f);
  engine.Mix(out.data(), 1, 1, 8000);
  EXPECT_NEAR(out[0], 0.5f * 0.5f, 1e-4f) << "the exposed parameter drives the group";
}

TEST_F(AudioContent, BadMixerGroupEntriesAreErrorsNamingTheField) {
  struct Case {
    const char* entry;
    std::string error;
  };
  const std::string where = "SCENE: Test: Speaker (AudioSource).outputAudioMixerGroup: ";
  // The first two entries have the right form but name something absent, so the message says what.
  // The last two have the wrong form, a bare string and an object without "group", and share one
  // message.
  for (const Case& c :
       {Case{R"({"mixer": "Audio/None", "group": "snd"})", where + "missing mixer 'Audio/None'"},
        Case{R"({"mixer": "Audio/Main", "group": "fx"})", where + "mixer 'Audio/Main' has no group 'fx'"},
        Case{R"("snd")", where + R"(expected {"mixer": resource path, "group": group name} or null)"},
        Case{R"({"mixer": "Audio/Main"})", where + R"(expected {"mixer": resource path, "group": group name} or null)"}}) {
    SCOPED_TRACE(c.entry);
    world.log().Clear();
    AudioSource* source = LoadSpeaker(std::string(R"({"volume": 0.25, "outputAudioMixerGroup": )") + c.entry + "}");
    ASSERT_TRUE(source);
    EXPECT_EQ(world.log().Errors(), std::vector<std::string>{c.error});
    EXPECT_FALSE(source->outputAudioMixerGroup);
    EXPECT_FLOAT_EQ(source->volume, 0.25f) << "the other fields still load";
  }
}

}  // namespace
}  // namespace engine
