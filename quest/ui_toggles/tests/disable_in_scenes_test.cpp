/*
 * Tests that drive a DisableInScenes component through real scene loads. The fixture builds one
 * persistent object carrying an audio source, the component and three named clips, and each test
 * loads scenes by name and then checks the holder's active flag or the source's clip. SongChoice
 * reuses that fixture with parameters, feeding checkpoint values in through engine::Prefs before
 * the load.
 */
#include "quest/ui_toggles/disable_in_scenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "quest/tests/quest_test_world.h"

namespace {

// Builds a clip whose 48000 samples all hold 0.1; the tests tell clips apart by name alone.
std::shared_ptr<engine::AudioClip> Clip(std::string name) {
  return engine::AudioClip::Create(std::move(name), 48000, 1, 48000, std::vector<float>(48000, 0.1f));
}

class DisableInScenesTest : public testing::Test {
 protected:
  DisableInScenesTest() : world(quest_test::Options()) {
    holder = world.CreateObject("Music");
    // The tests keep using the raw holder, source and component pointers after several loads, so
    // the object has to survive a scene change.
    engine::DontDestroyOnLoad(holder);
    source = holder->AddComponent<engine::AudioSource>();
    source->loop = true;
    component = holder->AddComponent<DisableInScenes>();
    component->scenes = {"Start", "Loading"};
    component->audioSource = source;
    component->songOne = Clip("one");
    component->songTwo = Clip("two");
    component->songThree = Clip("three");
    component->globalKeyForSongTwo = "Second";
    component->globalKeyForSongThree = "Third";
  }

  engine::testing::TestWorld world;
  engine::GameObject* holder = nullptr;
  engine::AudioSource* source = nullptr;
  DisableInScenes* component = nullptr;
};

TEST_F(DisableInScenesTest, APersistentObjectIsHiddenInTheListedScenesAndShownElsewhereEvenAfterBeingInactive) {
  // Loading appears twice in a row so that a load arriving while the holder is already inactive is
  // covered, and the Room after it proves the inactive object still reacts and comes back.
  const std::vector<std::pair<const char*, bool>> road = {
      {"Start", false}, {"Room", true}, {"Loading", false}, {"Loading", false}, {"Room", true}};
  for (const auto& [scene, shown] : road) {
    ASSERT_TRUE(quest_test::LoadScene(world, scene));
    EXPECT_EQ(holder->activeSelf(), shown) << scene;
  }
  EXPECT_TRUE(component->IsSceneInList("Start"));
  EXPECT_FALSE(component->IsSceneInList("start")) << "case-sensitive";
  EXPECT_FALSE(component->IsActiveSceneInList());
  ASSERT_TRUE(quest_test::LoadScene(world, "Loading"));
  EXPECT_TRUE(component->IsActiveSceneInList());
}

TEST_F(DisableInScenesTest, ADestroyedComponentNoLongerHearsSceneLoads) {
  // Start is a listed scene, so a component that was still listening would hide the holder;
  // staying active shows that the subscription ended with it.
  engine::DestroyImmediate(component);
  ASSERT_TRUE(quest_test::LoadScene(world, "Start"));
  EXPECT_TRUE(holder->activeSelf());
}

struct SongCase {
  bool second;
  bool third;
  const char* song;
};

class SongChoice : public DisableInScenesTest, public testing::WithParamInterface<SongCase> {};

TEST_P(SongChoice, TheLatestSetGlobalCheckpointPicksTheSong) {
  component->switchable = true;
  // The stored key is the prefix CHECKPOINT_ followed by the component's key field, so the
  // fixture's "Second" is read as CHECKPOINT_Second.
  if (GetParam().second) engine::Prefs::SetInt("CHECKPOINT_Second", 1);
  if (GetParam().third) engine::Prefs::SetInt("CHECKPOINT_Third", 1);
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  ASSERT_NE(source->clip, nullptr);
  EXPECT_EQ(source->clip->name(), GetParam().song);
  EXPECT_TRUE(source->isPlaying());
}

// With both checkpoints set the third song wins, which makes the third key outrank the second;
// with neither set the choice falls to songOne.
INSTANTIATE_TEST_SUITE_P(Keys, SongChoice,
                         testing::Values(SongCase{false, false, "one"}, SongCase{true, false, "two"},
                                         SongCase{false, true, "three"}, SongCase{true, true, "three"}));

TEST_F(DisableInScenesTest, TheSameSongIsNotRestartedAndAnotherReplacesIt) {
  component->switchable = true;
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  // Stopping by hand makes a restart visible: if the next load played the same clip again,
  // isPlaying would turn true.
  source->Stop();
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  EXPECT_FALSE(source->isPlaying()) << "the same clip is left alone";
  engine::Prefs::SetInt("CHECKPOINT_Second", 1);
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  EXPECT_EQ(source->clip->name(), "two");
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(DisableInScenesTest, NotSwitchableLeavesTheMusicAlone) {
  // The fixture never sets switchable, so this runs with the component's default and the source
  // must still have no clip after the load.
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  EXPECT_EQ(source->clip, nullptr);
}

}  // namespace
