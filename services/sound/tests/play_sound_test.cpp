/*
 * Checks how PlaySound picks a clip from a named set, which audio source it plays it on, and how
 * components are found by id. Each test builds its sets with Set, hands them to Make and then
 * reads the component's public state, such as the clip on the source or the pool's next index. The
 * audio system runs on a null output.
 */
#include "services/sound/play_sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"
#include "foundation/register_foundation.h"
#include "services/install_services.h"
#include "services/register_services.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

void RegisterTypes(engine::TypeRegistry& r) {
  RegisterFoundationComponents(r);
  RegisterServicesComponents(r);
  InstallServicesSlots();
}

std::shared_ptr<AudioClip> Tone(const char* name) {
  // 1000 mono frames at 1000 per second make a clip of one second, long enough to be still playing
  // when a test checks it without stepping the world.
  return AudioClip::Create(name, 1000, 1, 1000, std::vector<float>(1000, 0.1f));
}

class PlaySoundTest : public ::testing::Test {
 protected:
  PlaySound* Make(std::vector<PlaySound::RandClipInfo> sets, const char* id = "") {
    auto* o = world.CreateObject("Puzzle");
    auto* ps = o->AddComponent<PlaySound>();
    ps->source = o->AddComponent<AudioSource>();
    ps->idName = id;
    ps->randSounds = std::move(sets);
    return ps;
  }
  PlaySound::RandClipInfo Set(const char* name, int clips) {
    PlaySound::RandClipInfo set;
    set.name = name;
    for (int i = 0; i < clips; ++i) set.clips.push_back(Tone(name));
    return set;
  }

  engine::testing::TestWorld world{{.registerTypes = RegisterTypes,
                                    .install = [](engine::Context& c) { InstallAudio(c, engine::AudioOutput::Null); }}};
};

TEST_F(PlaySoundTest, RollByZeroNeverRepeatsAndNeverStartsWithTheFirstClip) {
  auto set = Set("tick", 3);
  set.rollByZero = true;
  const auto firstInData = set.clips[0];
  PlaySound* ps = Make({set});
  // Starting from null makes the first comparison below also prove that some clip was played at
  // all.
  std::shared_ptr<AudioClip> last;
  for (int i = 0; i < 40; ++i) {
    ps->PlayRand("tick");
    const auto played = ps->source->clip;
    if (i == 0) {
      EXPECT_NE(played, firstInData);
    }
    EXPECT_NE(played, last) << "call " << i;
    last = played;
  }
}

TEST_F(PlaySoundTest, PooledSetUsesItsSourcesInTurn) {
  auto* owner = world.CreateObject("Own");
  auto set = Set("tick", 2);
  set.source = owner->AddComponent<AudioSource>();
  set.source->volume = 0.4f;
  // With three sources the calls take the first, second, third and then the first again, which
  // leaves the index of the next source at 1.
  set.pullSize = 3;
  PlaySound* ps = Make({set});
  std::vector<AudioSource*> used;
  for (int i = 0; i < 4; ++i) {
    ps->PlayRand("tick");
    for (const auto& s : ps->randSounds[0].sourcePull)
      if (s->isPlaying() && std::find(used.begin(), used.end(), s.get()) == used.end()) used.push_back(s.get());
  }
  ASSERT_EQ(ps->randSounds[0].sourcePull.size(), 3u);
  EXPECT_EQ(used.size(), 3u);
  EXPECT_EQ(ps->randSounds[0].sourceNum, 1) << "the fourth call took the first source again";
  EXPECT_FLOAT_EQ(ps->randSounds[0].sourcePull[2]->volume, 0.4f) << "copies take the own source's settings";
  EXPECT_TRUE(ps->IsPlaying("tick"));
}

TEST_F(PlaySoundTest, UnpooledSetsShareTheComponentSource) {
  auto tick = Set("tick", 1);
  tick.pullSize = 3;  // no own source: no pool
  PlaySound* ps = Make({tick, Set("locked", 1), Set("locked", 1)});
  ps->PlayRand("tick");
  EXPECT_TRUE(ps->randSounds[0].sourcePull.empty());
  EXPECT_TRUE(ps->IsPlaying("tick"));
  ps->PlayRand("locked");
  EXPECT_FALSE(ps->IsPlaying("tick")) << "the shared source plays another set's clip";
  EXPECT_EQ(ps->source->clip, ps->randSounds[1].clips[0]) << "the first set of a name wins";
  EXPECT_FALSE(ps->IsPlaying("missing"));
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying("locked"));
}

TEST_F(PlaySoundTest, SetsWithoutAClipToPickPlayNothing) {
  auto one = Set("one", 1);
  // Rolling by zero never starts with the first clip, so a set of one clip has nothing left to
  // pick, just like the empty set.
  one.rollByZero = true;
  PlaySound* ps = Make({Set("none", 0), one});
  ps->PlayRand("none");
  ps->PlayRand("one");
  EXPECT_FALSE(ps->source->isPlaying());
  // One line for each refused call; the count also requires that nothing else was logged.
  EXPECT_EQ(world.log().Texts().size(), 2u);
}

TEST_F(PlaySoundTest, RegistryKeepsTheFirstIdAndADuplicateLeavesItAlone) {
  PlaySound* first = Make({}, "dial");
  world.Step();
  EXPECT_EQ(PlaySound::GetById("dial"), first);
  PlaySound* second = Make({}, "dial");
  // Init is called directly, so the duplicate tries to register without waiting for a frame.
  second->Init();
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("PlaySound with name 'dial' is now registrated!"));
  // Both components carry the id "dial", so the removal has to go by the registered component and
  // not by the id alone.
  engine::DestroyImmediate(&second->gameObject());
  EXPECT_EQ(PlaySound::GetById("dial"), first) << "the duplicate must not take the entry away";
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("PlaySound with name 'dial' is not registered now!"));
  engine::DestroyImmediate(&first->gameObject());
  EXPECT_EQ(PlaySound::GetById("dial"), nullptr);
}

}  // namespace
