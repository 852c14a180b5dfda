/*
 * Checks the life of the sources SoundManager hands out: a play takes an idle or finished source
 * or makes a new one, and a stop or a scene unload returns it to the idle pool. The tests follow
 * single sources through idleSources and dictSources, where entries stand in the order their clips
 * were first played. Ids, the limit on copies, pausing at time scale 0 and the mixer group are
 * checked on the same player. Clips are short generated tones on a null output, and time moves
 * only when a test steps the world.
 */
#include "services/sound/sound_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/testing/test_world.h"
#include "foundation/persist/persist_game_object.h"
#include "foundation/register_foundation.h"
#include "services/install_services.h"
#include "services/register_services.h"
#include "services/settings/mixer_opt_listener.h"

namespace {

using engine::AudioClip;

void RegisterTypes(engine::TypeRegistry& r) {
  RegisterFoundationComponents(r);
  RegisterServicesComponents(r);
  InstallServicesSlots();
}

std::shared_ptr<AudioClip> Tone(const char* name, float seconds = 1.f) {
  // At 1000 frames per second the default is 1000 frames, and 0.05 seconds gives 50.
  const int frames = static_cast<int>(seconds * 1000);
  return AudioClip::Create(name, frames, 1, 1000, std::vector<float>(static_cast<std::size_t>(frames), 0.1f));
}

// Counts where each source sits: every source must be in exactly one place.
std::size_t SourceCount(const SoundManager& m) {
  std::size_t n = m.idleSources().size();
  // A clip's entry can stay behind with an empty list, so the lists are summed rather than the
  // entries counted.
  for (const auto& [clip, list] : m.dictSources()) n += list.size();
  return n;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world{{.registerTypes = RegisterTypes,
                                    .install = [](engine::Context& c) { InstallAudio(c, engine::AudioOutput::Null); }}};
  // Instance needs a running world, so this member must stay declared after world; members are
  // initialized in order of declaration.
  SoundManager* player = SoundManager::Instance();
  std::shared_ptr<AudioClip> click = Tone("click");
  std::shared_ptr<AudioClip> bell = Tone("bell");
};

TEST_F(SoundManagerTest, InstanceMakesOnePersistentPlayerAndASecondStaysInert) {
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->gameObject().name(), "SoundManager");
  EXPECT_EQ(SoundManager::Instance(), player);
  auto* second = world.CreateWith<SoundManager>("Other");
  EXPECT_EQ(SoundManager::Instance(), player);
  // The next scene is empty, so whatever is still there after the load was kept on purpose.
  world.LoadSceneJson(R"({"objects": []})", "Next");
  world.Step();
  EXPECT_EQ(SoundManager::Instance(), player) << "kept across the load";
  EXPECT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 1u) << "the inert one went with its scene";
  (void)second;
}

struct LimitCase {
  const char* name;
  // Without a value the player's own limit applies, which the first case expects to be three.
  std::optional<int> maxDuplicates;
  int accepted;
};

TEST_F(SoundManagerTest, LimitsBusyCopiesOfOneClip) {
  for (const LimitCase& c : {LimitCase{"default three", std::nullopt, 3}, LimitCase{"params one", 1, 1}}) {
    SCOPED_TRACE(c.name);
    // Sounds accepted in the previous case would still be busy and count against this case's
    // limit.
    player->StopAllSounds(true);
    SoundManager::Params params(click);
    params.maxDuplicates = c.maxDuplicates;
    int accepted = 0;
    // Each accepted play adds 1; of four tries the default lets three through and refuses the
    // fourth.
    for (int i = 0; i < 4; ++i) accepted += player->Play(params) != SoundManager::Source::INVALID_ID;
    EXPECT_EQ(accepted, c.accepted);
  }
}

TEST_F(SoundManagerTest, IdsStartAtOneAndEveryPlayGetsItsOwn) {
  const auto first = player->Play(click);
  const auto second = player->Play(bell);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  // 80 frames of 1/60 s are about 1.33 s, past the end of both one-second clips.
  world.StepFrames(80, 1.f / 60.f);  // both finish
  const auto again = player->Play(click);
  EXPECT_EQ(SourceCount(*player), 2u) << "the finished source is reused";
  EXPECT_NE(again, first) << "a stale id must not name the new play";
  // The id belongs to a play and not to a source: the old id is refused although the click is
  // playing again, and the next line checks that the refused stop left the new play alone.
  EXPECT_FALSE(player->Stop(first));
  EXPECT_TRUE(player->dictSources().front().second.front().source->isPlaying());
  EXPECT_TRUE(player->Stop(again));
}

TEST_F(SoundManagerTest, StopReleasesOnceAndUnknownIdsAreRefused) {
  const auto id = player->Play(click);
  EXPECT_TRUE(player->Stop(id));
  EXPECT_FALSE(player->Stop(id)) << "already released";
  EXPECT_FALSE(player->Stop(SoundManager::Source::INVALID_ID));
  EXPECT_EQ(player->idleSources().size(), 1u);
  // An idle source is switched off as a component; a later play has to enable it again.
  EXPECT_FALSE(player->idleSources().front().source->enabled());
  EXPECT_EQ(SourceCount(*player), 1u);
}

TEST_F(SoundManagerTest, AbsentClipAndUnknownClipChangeNothing) {
  EXPECT_EQ(player->Play(std::shared_ptr<AudioClip>{}), SoundManager::Source::INVALID_ID);
  // Stopping a clip that was never played must not leave an empty entry for it either.
  player->StopAll(bell);
  EXPECT_TRUE(player->dictSources().empty());
}

TEST_F(SoundManagerTest, TimeScaleZeroHoldsSoundsAndResumesThemInPlace) {
  SoundManager::Params free(bell);
  free.pauseOnZeroTimescale = false;
  world.Step();
  engine::Time::SetTimeScale(0.f);
  const auto held = player->Play(click);
  player->Play(free);
  world.StepFrames(10);
  // These references stay usable after the lists change, because they name the audio sources and
  // not the list entries.
  auto& clickSource = *player->dictSources()[0].second.front().source;
  auto& bellSource = *player->dictSources()[1].second.front().source;
  // A held sound reports that it is not playing, exactly as a finished one does, so isPlaying
  // alone cannot tell whether a source is free.
  EXPECT_FALSE(clickSource.isPlaying());
  EXPECT_FLOAT_EQ(clickSource.time(), 0.f);
  EXPECT_TRUE(bellSource.isPlaying()) << "not marked to pause";

  // A held sound is busy: another clip must not take its source.
  player->StopAll(bell);
  player->Play(Tone("third"));
  // The click's list still has its one source, so the third clip was played on another.
  EXPECT_EQ(player->dictSources()[0].second.size(), 1u);

  engine::Time::SetTimeScale(1.f);
  world.StepFrames(6);
  EXPECT_TRUE(clickSource.isPlaying());
  EXPECT_GT(clickSource.time(), 0.f);
  // The id handed out while time stood still remains valid after the sound resumes.
  EXPECT_TRUE(player->Stop(held));
}

TEST_F(SoundManagerTest, ANewClipTakesAFinishedSourceOfAnotherClipNeverAHeldOne) {
  SoundManager::Params blip(Tone("blip", 0.05f));
  blip.pauseOnZeroTimescale = false;
  world.Step();
  engine::Time::SetTimeScale(0.f);
  player->Play(click);  // held paused
  player->Play(blip);
  world.StepFrames(10);  // the blip has ended and stays in its list
  ASSERT_TRUE(player->idleSources().empty());
  // Raw pointers are kept so that the checks below can tell which source moved, not just how many
  // there are.
  engine::AudioSource* held = player->dictSources()[0].second.front().source.get();
  engine::AudioSource* finished = player->dictSources()[1].second.front().source.get();
  ASSERT_FALSE(finished->isPlaying());

  // The idle pool is empty here, so the player has to choose between the held source, the finished
  // one and a new one.
  player->Play(Tone("third"));
  ASSERT_EQ(player->dictSources().size(), 3u);
  ASSERT_EQ(player->dictSources()[0].second.size(), 1u) << "the held sound keeps its source";
  ASSERT_EQ(player->dictSources()[2].second.size(), 1u);
  EXPECT_EQ(player->dictSources()[2].second.front().source.get(), finished) << "the finished one is reused";
  // The source moved from the blip's list to the third clip's; the emptied entry remains, which
  // keeps the indexes used here valid.
  EXPECT_TRUE(player->dictSources()[1].second.empty());
  EXPECT_EQ(player->dictSources()[0].second.front().source.get(), held);
  EXPECT_EQ(held->clip, click) << "the held sound keeps its source";
  // Still two sources for three clips, so none was created.
  EXPECT_EQ(SourceCount(*player), 2u);
}

TEST_F(SoundManagerTest, SceneUnloadReleasesMarkedSoundsAndKeepsTheOthers) {
  SoundManager::Params kept(bell);
  // Only the bell opts out of the release; the click keeps the default.
  kept.clearOnSceneUnloaded = false;
  player->Play(click);
  player->Play(kept);
  world.LoadSceneJson(R"({"objects": []})", "Next");
  engine::SceneManager::sceneUnloaded().Invoke(engine::SceneManager::GetActiveScene());  // the engine's notice
  // The released clip loses its whole entry here, so the bell's becomes the front one.
  ASSERT_EQ(player->dictSources().size(), 1u);
  EXPECT_EQ(player->dictSources().front().first, bell);
  EXPECT_TRUE(player->dictSources().front().second.front().source->isPlaying());
  ASSERT_EQ(player->idleSources().size(), 1u);

  player->Play(click);
  EXPECT_TRUE(player->idleSources().empty()) << "taken from the idle pool";
  EXPECT_TRUE(player->dictSources().back().second.front().source->enabled());
  EXPECT_EQ(SourceCount(*player), 2u);
}

TEST_F(SoundManagerTest, SourcesJoinTheEffectsGroupOnceTheMixerExists) {
  player->Play(click);
  auto& early = *player->dictSources().front().second.front().source;
  EXPECT_EQ(early.outputAudioMixerGroup, nullptr);
  // The source goes back to the idle pool, so the next play takes this same one and early shows
  // whether its group was filled in on reuse.
  player->StopAllSounds(true);

  engine::GameObject* audio = world.CreateObject("Audio");
  // The mixer holds two groups under Master, so the final check also proves that "snd" was chosen
  // and not merely the first child.
  audio->AddComponent<MixerOptListener>()->soundsMixer = engine::AudioMixer::FromJson(
      R"({"groups": [{"name": "Master", "children": [{"name": "mus"}, {"name": "snd"}]}]})", "Main");
  audio->AddComponent<PersistGameObject>();  // registering makes the listener inst
  player->Play(click);
  ASSERT_NE(early.outputAudioMixerGroup, nullptr);
  EXPECT_EQ(early.outputAudioMixerGroup->name(), "snd");
}

}  // namespace

namespace {

TEST_F(SoundManagerTest, AMixerWithoutTheEffectsGroupIsWarnedAboutOnce) {
  engine::GameObject* audio = world.CreateObject("Audio");
  audio->AddComponent<MixerOptListener>()->soundsMixer =
      engine::AudioMixer::FromJson(R"({"groups": [{"name": "Master", "children": [{"name": "mus"}]}]})", "Main");
  audio->AddComponent<PersistGameObject>();
  player->Play(click);
  // Freeing the source makes the second play look for the group again on a reused source, which
  // must not repeat the warning.
  player->StopAllSounds(true);
  player->Play(click);
  EXPECT_THAT(world.log().Texts(engine::LogType::Warning), ::testing::ElementsAre("SOUND: mixer Main has no group \"snd\""));
}

}  // namespace
