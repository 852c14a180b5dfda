/*
 * Checks the sound service as a whole: its stored switches, its pool of sources, the listener's
 * volume and the button that flips a switch. Play moves a source from soundSourcesPool to
 * activeSoundSources, and its completion moves it back, so most tests read these two lists.
 * Service builds the service on its first call; only after that may a test use the service pointer
 * directly. The ids, volumes and clip lengths come from SoundContent.
 */
#include "services/sound/sound_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "services/sound/button_sound_control.h"
#include "services/sound/tests/sound_test_content.h"

namespace QuorSubmodules::QuorCommon::Sounds {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compared as exact text, so the order of the keys matters as well as their values.
constexpr const char* kAllOn = R"({"Sfx":true,"Music":true,"Voice":true,"Common":true})";

// This is the volume actually set on the audio, after the item's volume and the switches;
// SoundSource::CurrentVolume gives the level relative to the item.
float VolumeOf(const SoundSource& s) { return s._audioSource->volume; }

class SoundServiceTest : public ::testing::Test {
 protected:
  // Must stay declared before world, whose options are built from it.
  sound_test::SoundContent content;
  engine::testing::TestWorld world{sound_test::Options(content)};

  SoundService& Service() {
    if (!service) service = sound_test::MakeService(world);
    return *service;
  }
  SoundService* service = nullptr;
};

TEST_F(SoundServiceTest, FirstStartStoresEverySwitchOnOncePerTypeAndLeavesTheListenerAudible) {
  Service();
  EXPECT_EQ(engine::Prefs::GetString(SoundSettings::SOUND_SETTINGS_PREFS_KEY), kAllOn);
  // Starting up sets the four types one after another, and each change logs the full map, hence
  // four equal lines.
  EXPECT_THAT(world.log().Texts(), ElementsAre(kAllOn, kAllOn, kAllOn, kAllOn));
  EXPECT_EQ(engine::AudioListener::volume(), 1.f);
  EXPECT_EQ(service->soundSourcesPool().size(), 4u);
  EXPECT_EQ(service->soundItems().size(), 7u);
}

TEST_F(SoundServiceTest, StoredSwitchesComeBackAndAMissingOrUnreadableOneReadsOn) {
  struct Case {
    std::string stored;
    std::string written;
    bool error;
  };
  const std::vector<Case> cases{
      {R"({"Music":false,"Sfx":true,"Voice":true,"Common":true})", R"({"Music":false,"Sfx":true,"Voice":true,"Common":true})",
       false},
      {R"({"Sfx":false})", R"({"Sfx":false,"Music":true,"Voice":true,"Common":true})", false},
      {"not json", kAllOn, true},
  };
  for (const Case& c : cases) {
    sound_test::SoundContent local;
    engine::testing::TestWorld w{sound_test::Options(local)};
    // Has to be written before the service is made, since the switches are loaded while it starts.
    engine::Prefs::SetString(SoundSettings::SOUND_SETTINGS_PREFS_KEY, c.stored);
    SoundService* s = sound_test::MakeService(w);
    EXPECT_EQ(engine::Prefs::GetString(SoundSettings::SOUND_SETTINGS_PREFS_KEY), c.written) << c.stored;
    EXPECT_EQ(w.log().Errors().size(), c.error ? 1u : 0u) << c.stored;
    EXPECT_TRUE(s->Settings().GetStateOf(SoundType::Voice));
  }
}

TEST_F(SoundServiceTest, SwitchingATypeOffSilencesItsSourcesAtOnceAndOnRestoresTheItemVolume) {
  Service().Play("theme", SoundType::Music, "music", true);
  service->Play("click", SoundType::Sfx);
  // Active sources stand in the order they were played, so index 0 is the theme and 1 the click.
  const SoundSource& music = *service->activeSoundSources()[0];
  const SoundSource& click = *service->activeSoundSources()[1];
  // The theme's item has a volume of 0.5, so restoring it to 1 after the switch would be noticed.
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.5f);

  service->Settings().SetState(SoundType::Music, false);
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.f);
  EXPECT_FLOAT_EQ(VolumeOf(click), 1.f);
  EXPECT_EQ(engine::AudioListener::volume(), 1.f) << "only Common reaches the listener";
  service->Settings().SetState(SoundType::Music, true);
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.5f);
  // Lockers are what holds the listener silent, and Music acts on its own sources instead.
  EXPECT_THAT(service->LockersOf(SoundType::Music), IsEmpty());
}

TEST_F(SoundServiceTest, CommonSwitchAndAppPauseHoldTheListenerSilentIndependently) {
  Service();
  service->Settings().SetState(SoundType::Common, false);
  EXPECT_EQ(engine::AudioListener::volume(), 0.f);
  // Now two things hold the listener: the switch and the pause. Turning Common on lifts only the
  // first, and the volume returns to 1 when the pause ends too.
  world.context().SetPaused(true);
  service->Settings().SetState(SoundType::Common, true);
  EXPECT_EQ(engine::AudioListener::volume(), 0.f) << "still paused";
  world.context().SetPaused(false);
  EXPECT_EQ(engine::AudioListener::volume(), 1.f);
  world.context().SetPaused(true);
  EXPECT_EQ(service->LockersOf(SoundType::Common).size(), 1u);
  // A repeated pause must not add a second locker, or a single resume would leave the listener
  // silent.
  world.context().SetPaused(true);
  EXPECT_EQ(service->LockersOf(SoundType::Common).size(), 1u) << "once";
}

TEST_F(SoundServiceTest, AnUnknownOrEmptyIdOrAMissingClipPlaysNothingAndNeverCallsBack) {
  Service();
  for (const char* id : {"nothing", "", "broken"}) {
    bool called = false;
    service->Play(id, SoundType::Sfx, "", false, [&called] { called = true; });
    // Leaves time for a late callback, so the check does not merely pass because it came too
    // early.
    world.StepFrames(60);
    EXPECT_FALSE(called) << id;
    EXPECT_THAT(service->activeSoundSources(), IsEmpty()) << id;
  }
}

TEST_F(SoundServiceTest, AFifthSoundGrowsThePoolToFiveAndItStaysFive) {
  // The service starts with four pooled sources, so the fifth play finds the pool empty and a new
  // source has to be made.
  for (const char* id : {"theme", "theme2", "theme3", "click", "ui-click"}) Service().Play(id, SoundType::Sfx);
  EXPECT_EQ(service->activeSoundSources().size(), 5u);
  EXPECT_THAT(service->soundSourcesPool(), IsEmpty());
  world.StepFrames(200);
  EXPECT_THAT(service->activeSoundSources(), IsEmpty());
  EXPECT_EQ(service->soundSourcesPool().size(), 5u);
}

TEST_F(SoundServiceTest, ASoundCompletesAfterItsClipInRealTimeAndCallsBackBeforeItsObjectGoes) {
  for (const float timeScale : {1.f, 0.f}) {
    engine::Time::SetTimeScale(timeScale);
    bool activeInCallback = false;
    int calls = 0;
    Service().Play("click", SoundType::Sfx, "", false, [&] {
      ++calls;
      // During the callback the source already stands at the back of the pool while its object is
      // still active; the checks further down find the object inactive once the completion is
      // over.
      activeInCallback = service->soundSourcesPool().back()->gameObject().activeSelf();
    });
    SoundSource* source = service->activeSoundSources().front();
    // Twenty frames fall short of the clip's 0.5 s and forty go past it, with the time scale at 0
    // as well as at 1.
    world.StepFrames(20);
    EXPECT_EQ(calls, 0) << timeScale;
    world.StepFrames(20);
    EXPECT_EQ(calls, 1) << "a stopped time scale holds no source: " << timeScale;
    EXPECT_TRUE(activeInCallback);
    EXPECT_FALSE(source->gameObject().activeSelf());
    EXPECT_EQ(service->soundSourcesPool().back(), source);
  }
  engine::Time::SetTimeScale(1.f);
}

TEST_F(SoundServiceTest, ASourceReusedAfterItsPlayEndedMidFadeKeepsItsNewSound) {
  struct Case {
    const char* name;
    const char* first;  // "click" ends by itself after 0.5 s, "theme" loops
    std::function<void(SoundService&, SoundSource&)> end;
  };
  const std::vector<Case> cases{
      {"Stop", "theme", [](SoundService&, SoundSource& s) { s.Stop(); }},
      {"StopAll", "theme", [](SoundService& service, SoundSource&) { service.StopAll(); }},
      {"its clip ends", "click", [this](SoundService&, SoundSource&) { world.StepFrames(40); }},
  };
  for (const Case& c : cases) {
    // Clears the five loops of the previous case; in the first case it only creates the service.
    Service().StopAll();
    // The std::string makes this compare the text; two char pointers would compare addresses.
    service->Play(c.first, SoundType::Sfx, "", c.first == std::string("theme"));
    SoundSource* source = service->activeSoundSources().front();
    bool fadeCallback = false;
    // The fade is still running when the play is ended another way five frames later.
    source->StopSmoothly(2.f, [&fadeCallback] { fadeCallback = true; });
    world.StepFrames(5);
    c.end(*service, *source);
    ASSERT_THAT(service->activeSoundSources(), IsEmpty()) << c.name;

    // Five loops occupy every pooled source, so the one whose fade was cut short is certainly
    // among them.
    for (const char* id : {"theme", "theme2", "theme3", "ui-click", "click"}) service->Play(id, SoundType::Sfx, "", true);
    // Gives a surviving fade time to show itself, by lowering a volume, stopping a source or
    // running its callback.
    world.StepFrames(150);
    EXPECT_FALSE(fadeCallback) << c.name;
    ASSERT_EQ(service->activeSoundSources().size(), 5u) << c.name;
    for (const SoundSource* s : service->activeSoundSources()) {
      EXPECT_TRUE(s->_audioSource->isPlaying()) << c.name << ": " << s->Id();
      // Relative to the item, so 1 is right for the theme too, whose audio then stands at 0.5.
      EXPECT_FLOAT_EQ(s->CurrentVolume(), 1.f) << c.name << ": " << s->Id();
    }
  }
}

TEST_F(SoundServiceTest, StoppingByTagStopsOnlyTheFirstTakenAndQueriesSeeActiveSources) {
  Service().Play("theme", SoundType::Music, "music", true);
  service->Play("theme2", SoundType::Music, "music", true);
  EXPECT_TRUE(service->IsPlaying("theme"));
  EXPECT_TRUE(service->IsPlayingByTag("music"));
  EXPECT_FALSE(service->IsPlayingByType(SoundType::Voice));
  service->StopSoundsWithTag("music");
  ASSERT_EQ(service->activeSoundSources().size(), 1u);
  // Both loops carry the tag, so the one left shows that the earlier play was the one stopped.
  EXPECT_EQ(service->activeSoundSources().front()->Id(), "theme2");
  EXPECT_FALSE(service->IsPlaying("theme"));
  service->StopAll();
  EXPECT_THAT(service->activeSoundSources(), IsEmpty());
}

TEST_F(SoundServiceTest, ALoopStoppedSmoothlyFadesOutAndReturnsToThePool) {
  // A loop has no watch on its end, so only the fade can bring this source back to the pool.
  Service().Play("theme", SoundType::Music, "music", true);
  SoundSource* source = service->activeSoundSources().front();
  bool faded = false;
  source->StopSmoothly(0.5f, [&faded] { faded = true; });
  world.StepFrames(40);
  EXPECT_TRUE(faded);
  EXPECT_THAT(service->activeSoundSources(), IsEmpty());
  EXPECT_FALSE(source->_audioSource->isPlaying());
}

TEST_F(SoundServiceTest, AnItemOfVolumeZeroPlaysSilentWithoutDividingByZero) {
  Service().Play("quiet", SoundType::Sfx);
  const SoundSource& source = *service->activeSoundSources().front();
  EXPECT_EQ(VolumeOf(source), 0.f);
  // Without the check for 0 this would be 0 divided by 0, which is not a number, and a fade
  // starting from it would carry that into the volume.
  EXPECT_EQ(source.CurrentVolume(), 0.f);
  service->Settings().SetState(SoundType::Sfx, false);
  EXPECT_FALSE(std::isnan(VolumeOf(source)));
}

TEST_F(SoundServiceTest, TheSoundButtonFlipsItsTypeShowsItsMutedObjectAndClicksSilentlyWhenOff) {
  Service();
  engine::GameObject* muted = world.CreateObject("Muted");
  engine::GameObject* object = world.CreateObject("SfxButton");
  // Kept inactive while it is put together, so the button control is enabled only after it has its
  // service and its muted object.
  object->SetActive(false);
  object->AddComponent<engine::Button>();
  auto* button = object->AddComponent<ButtonSoundControl>();
  // Sharing an empty owner gives a pointer that never deletes the service, which the test does not
  // own.
  button->Construct(std::shared_ptr<SoundService>(std::shared_ptr<SoundService>(), service));
  button->_mutedGameObject = muted;
  object->SetActive(true);
  EXPECT_FALSE(muted->activeSelf());

  object->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(service->Settings().GetStateOf(SoundType::Sfx));
  EXPECT_TRUE(muted->activeSelf());
  ASSERT_EQ(service->activeSoundSources().size(), 1u);
  EXPECT_EQ(service->activeSoundSources().front()->Id(), "ui-click");
  // The click is still played after the switch went off: its source is active but its volume is 0.
  EXPECT_EQ(VolumeOf(*service->activeSoundSources().front()), 0.f);
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::Sounds
