/*
 * Runs the music service on a real sound service and looks at which sources tagged "music" are
 * active. Stopping a sound calls back into PlayNextTrack within the same call, so the tests can
 * check the successor at once without stepping the world.
 */
#include "services/music/music_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/sound/tests/sound_test_content.h"

namespace QuorSubmodules::QuorCommon::Sounds::MusicController {
namespace {

using ::testing::ElementsAre;

using List = std::vector<std::string>;

class MusicServiceTest : public ::testing::Test {
 protected:
  // The world owns the sound service, so the shared pointer is made without an owner and deletes
  // nothing.
  MusicServiceTest() { music.Construct(std::shared_ptr<SoundService>(std::shared_ptr<SoundService>(), sound)); }

  // The ids of the active "music" sources.
  List Playing() const {
    List ids;
    for (const SoundSource* s : sound->activeSoundSources())
      if (s->SoundTag() == MusicService::MUSIC_TAG) ids.push_back(s->Id());
    return ids;
  }
  void SetList(List ids) { music.UpdatePlayList(std::make_shared<const List>(std::move(ids))); }

  sound_test::SoundContent content;
  engine::testing::TestWorld world{sound_test::Options(content)};
  SoundService* sound = sound_test::MakeService(world);
  MusicService music;
};

TEST_F(MusicServiceTest, TheFirstListStartsOneLoopedTrackAndStopsNeverRepeatTheLastOne) {
  SetList({"theme", "theme2", "theme3"});
  ASSERT_EQ(Playing().size(), 1u);
  std::string last = Playing().front();
  // The pick is random, so one stop would prove little: a pick that ignored the last id would
  // repeat it about once in three.
  for (int i = 0; i < 20; ++i) {
    sound->StopSoundsWithTag("music");
    ASSERT_EQ(Playing().size(), 1u) << "one track after every stop";
    EXPECT_NE(Playing().front(), last);
    last = Playing().front();
  }
  EXPECT_EQ(sound->activeSoundSources().front()->GetSoundType(), SoundType::Music);
}

// With the last id left out no candidate remains, so the pick falls back to the whole list.
TEST_F(MusicServiceTest, ASingleTrackStartsAgainAfterAStop) {
  SetList({"theme"});
  sound->StopSoundsWithTag("music");
  EXPECT_THAT(Playing(), ElementsAre("theme"));
}

TEST_F(MusicServiceTest, ANewListKeepsAListedTrackAndReplacesAnUnlistedOne) {
  SetList({"theme"});
  const SoundSource* source = sound->activeSoundSources().front();
  SetList({"theme2", "theme"});
  EXPECT_THAT(Playing(), ElementsAre("theme"));
  // The same source object shows that the track went on, which the id alone could not tell from a
  // restart.
  EXPECT_EQ(sound->activeSoundSources().front(), source) << "no restart";

  // The playing "theme" is not listed now, so it is stopped, and its callback picks from the list
  // stored just before.
  SetList({"theme3"});
  EXPECT_THAT(Playing(), ElementsAre("theme3"));
}

// Stopping the old track calls PlayNextTrack again from inside itself; without the guard there,
// the inner and the outer call would each start a track.
TEST_F(MusicServiceTest, PlayNextTrackWhilePlayingLeavesExactlyOneTrack) {
  SetList({"theme", "theme2"});
  music.PlayNextTrack();
  EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(MusicServiceTest, MusicComesBackAfterAnEmptyListOrATrackThatCouldNotPlay) {
  SetList({});
  EXPECT_TRUE(Playing().empty());
  SetList({"theme"});
  EXPECT_THAT(Playing(), ElementsAre("theme"));

  // "broken" is remembered as the last track although nothing plays. The next list must then start
  // a track directly, as a stop would find no source and no callback would follow.
  SetList({"broken"});
  EXPECT_TRUE(Playing().empty());
  SetList({"theme2"});
  EXPECT_THAT(Playing(), ElementsAre("theme2"));
}

// Switching music off sets the volume to 0 and keeps the source active; a stop would instead have
// started another track.
TEST_F(MusicServiceTest, TheMusicSwitchSilencesTheTrackWithoutStoppingIt) {
  SetList({"theme"});
  sound->Settings().SetState(SoundType::Music, false);
  EXPECT_THAT(Playing(), ElementsAre("theme"));
  EXPECT_EQ(sound->activeSoundSources().front()->_audioSource->volume, 0.f);
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::Sounds::MusicController
