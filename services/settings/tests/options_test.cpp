/*
 * Tests the options against the preference store, then the mixer listener against a small mixer
 * built from JSON. Cases build their own test world, which supplies the device and the
 * preferences, and reach the settings through Options::inst(). The mixer cases share a fixture
 * that registers a listener and reads the resulting decibels back from the mixer.
 */
#include "services/settings/options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/prefs.h"
#include "engine/testing/test_world.h"
#include "foundation/persist/persist_game_object.h"
#include "foundation/register_foundation.h"
#include "services/install_services.h"
#include "services/register_services.h"
#include "services/settings/mixer_opt_listener.h"

namespace {

void RegisterTypes(engine::TypeRegistry& r) {
  RegisterFoundationComponents(r);
  RegisterServicesComponents(r);
  InstallServicesSlots();
}

// The device value has to be in place before the first Options::inst(), because the constructor
// takes the tilt default from the device's accelerometer support.
engine::testing::TestWorldOptions WorldWith(bool accelerometer) {
  engine::testing::TestWorldOptions options{.registerTypes = RegisterTypes};
  options.device.Set("accelerometer", accelerometer ? "1" : "0");
  return options;
}

const char* const kKeys[] = {"OptionsMuteValue", "OptionsMusicVol", "OptionsSoundsVol", "OptionsUseAccelerometer"};

TEST(Options, FirstStartTakesTheDefaultsAndWritesNothing) {
  // Each pass has its own world, so the second one sees the other tilt default only if the options
  // were made anew in between.
  for (bool accelerometer : {true, false}) {
    engine::testing::TestWorld world(WorldWith(accelerometer));
    Options& options = Options::inst();
    EXPECT_EQ(options.mute.Value(), 0.f);
    EXPECT_EQ(options.musicVolume.Value(), 0.5f);
    EXPECT_EQ(options.soundsVolume.Value(), 0.5f);
    EXPECT_EQ(options.useAccelerometer.Value(), accelerometer);
    for (const char* key : kKeys) EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
  }
}

TEST(Options, StoredValuesAreReadAndAnyNonZeroTiltIsOn) {
  engine::testing::TestWorld world(WorldWith(false));
  engine::Prefs::SetFloat("OptionsMuteValue", 1);
  engine::Prefs::SetFloat("OptionsMusicVol", 0.25f);
  engine::Prefs::SetFloat("OptionsSoundsVol", 0.75f);
  // The device reports no accelerometer here, so a true value can only come from the stored 7 and
  // not from the default.
  engine::Prefs::SetInt("OptionsUseAccelerometer", 7);
  Options& options = Options::inst();
  EXPECT_EQ(options.mute.Value(), 1.f);
  EXPECT_EQ(options.musicVolume.Value(), 0.25f);
  EXPECT_EQ(options.soundsVolume.Value(), 0.75f);
  EXPECT_TRUE(options.useAccelerometer.Value());
  EXPECT_EQ(&Options::inst(), &options) << "made once";
}

TEST(Options, AChangeIsStoredAtOnceWithItsType) {
  engine::testing::TestWorld world(WorldWith(true));
  Options::inst().soundsVolume.SetValue(0.3f);
  Options::inst().useAccelerometer.SetValue(false);
  // The fallback of -1 tells a missing key from a stored value; for the tilt below, a stored 0
  // would otherwise look the same as nothing stored.
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("OptionsSoundsVol", -1), 0.3f);
  EXPECT_EQ(engine::Prefs::GetInt("OptionsUseAccelerometer", -1), 0);
  EXPECT_FALSE(engine::Prefs::HasKey("OptionsMusicVol"));
}

TEST(Options, ConfigRoundTripsAndSetConfigNotifiesInOrderOnlyOnChange) {
  engine::testing::TestWorld world(WorldWith(true));
  Options& options = Options::inst();
  std::vector<std::string> told;
  options.musicVolume.AddListenerDelegate([&](float) { told.push_back("music"); });
  options.mute.AddListenerDelegate([&](float) { told.push_back("mute"); });
  options.useAccelerometer.AddListenerDelegate([&](bool) { told.push_back("tilt"); });
  options.soundsVolume.AddListenerDelegate([&](float) { told.push_back("sounds"); });
  // Drops whatever was recorded while subscribing, so that only the calls made by SetConfig are
  // compared.
  told.clear();

  // Mute goes from 0 to 1, sounds from 0.5 to 0.1 and tilt from true to false, while music stays
  // at 0.5. The listeners were added as music, mute, tilt, sounds, so the expected order comes
  // from SetConfig and not from subscribing.
  options.SetConfig({.mute = 1, .musicVolume = 0.5f, .soundsVolume = 0.1f, .useAccelerometer = false}, false);
  EXPECT_EQ(told, (std::vector<std::string>{"mute", "sounds", "tilt"})) << "music did not change";
  Options::Config c = options.GetConfig();
  EXPECT_EQ(c.mute, 1.f);
  EXPECT_EQ(c.musicVolume, 0.5f);
  EXPECT_EQ(c.soundsVolume, 0.1f);
  EXPECT_FALSE(c.useAccelerometer);
  EXPECT_FALSE(engine::Prefs::HasKey("OptionsMusicVol"));
}

TEST(Options, SetConfigWithSaveWritesAllFourEvenWhenNothingChanged) {
  engine::testing::TestWorld world(WorldWith(true));
  Options& options = Options::inst();
  // Setting the values to what they already are writes nothing, so the keys can only appear
  // through SaveForce.
  options.SetConfig(options.GetConfig(), true);
  for (const char* key : kKeys) EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
  EXPECT_EQ(engine::Prefs::GetInt("OptionsUseAccelerometer", -1), 1);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("OptionsMusicVol", -1), 0.5f);
}

// The mixer follows the settings from its first frame on.
class MixerOptListenerTest : public ::testing::Test {
 protected:
  MixerOptListenerTest() {
    mixer = engine::AudioMixer::FromJson(
        R"({"groups": [{"name": "Master", "children": [{"name": "mus"}, {"name": "snd"}]}],
            "exposed": [{"name": "VolAll", "group": "Master"}, {"name": "VolMus", "group": "mus"},
                           {"name": "VolSnd", "group": "snd"}]})",
        "Main");
    engine::GameObject* audio = world.CreateObject("Audio");
    listener = audio->AddComponent<MixerOptListener>();
    // The mixer is assigned before PersistGameObject is added, since adding that component
    // registers the listener.
    listener->soundsMixer = mixer;
    audio->AddComponent<PersistGameObject>();
  }
  float Db(const char* name) const {
    // Starts far outside the expected range, so a failed read cannot pass for a real level.
    float db = 999;
    EXPECT_TRUE(mixer->GetFloat(name, db)) << name;
    return db;
  }

  engine::testing::TestWorld world{WorldWith(true)};
  std::shared_ptr<engine::AudioMixer> mixer;
  MixerOptListener* listener = nullptr;
};

TEST_F(MixerOptListenerTest, NothingReachesTheMixerBeforeTheFirstFrame) {
  EXPECT_EQ(MixerOptListener::inst.get(), listener);
  EXPECT_FALSE(listener->isMixerStarted);
  EXPECT_EQ(Db("VolMus"), 0.f);
  Options::inst().musicVolume.SetValue(0.1f);
  EXPECT_EQ(Db("VolMus"), 0.f);
  EXPECT_FALSE(world.log().Contains("OnMusicVolumeChanged(0.1)"));

  world.Step();
  EXPECT_TRUE(listener->isMixerStarted);
  // A linear volume v becomes 20 * log10(v) dB: 0.1 gives -20 and the default 0.5 gives about
  // -6.02. The 0.1 was set before the first frame, so this also shows that the early change was
  // not lost.
  EXPECT_NEAR(Db("VolMus"), -20.f, 1e-4);
  EXPECT_NEAR(Db("VolSnd"), -6.0206f, 1e-3);
  EXPECT_EQ(Db("VolAll"), 0.f);
  EXPECT_TRUE(world.log().Contains("OnMusicVolumeChanged(0.1)"));
  EXPECT_TRUE(world.log().Contains("OnSoundsVolumeChanged(0.5)"));
  EXPECT_TRUE(world.log().Contains("OnMuteChanged(0)"));
}

TEST_F(MixerOptListenerTest, VolumesConvertToDecibelsAndOnlyExactlyOneMutes) {
  world.Step();
  struct Case {
    float volume, db;
  };
  // 0.01 gives 20 * -2 = -40 dB. Zero has no logarithm and is expected at the floor of -80, as is
  // -1; 2 is held at 0 dB, the level of full volume.
  for (Case c : {Case{0, -80}, Case{1, 0}, Case{0.5f, -6.0206f}, Case{0.01f, -40}, Case{2, 0}, Case{-1, -80}}) {
    Options::inst().soundsVolume.SetValue(c.volume);
    EXPECT_NEAR(Db("VolSnd"), c.db, 1e-3) << c.volume;
  }
  struct Mute {
    float value, db;
  };
  // The second 1 puts the mixer back at -80, so that the last step tests a real return to 0 dB.
  for (Mute m : {Mute{1, -80}, Mute{0.5f, 0}, Mute{1, -80}, Mute{0, 0}}) {
    Options::inst().mute.SetValue(m.value);
    EXPECT_EQ(Db("VolAll"), m.db) << m.value;
  }
}

TEST_F(MixerOptListenerTest, ADestroyedListenerIsNoLongerTold) {
  // Before the first frame changes are not logged at all, so without this step the missing log
  // line below would prove nothing.
  world.Step();
  engine::DestroyImmediate(&listener->gameObject());
  Options::inst().musicVolume.SetValue(0.2f);
  EXPECT_FALSE(world.log().Contains("OnMusicVolumeChanged(0.2)"));
  EXPECT_TRUE(world.log().Texts(engine::LogType::Warning).empty());
}

}  // namespace
