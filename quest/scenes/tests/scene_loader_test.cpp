/*
 * Drives the loader through whole scene changes in a test world and checks the order of its
 * events, its log and the scene that ends up active. The fixture's handlers write each event to a
 * journal along with the loader's flags at that moment. Scenes are changed either through the
 * loader or by quest_test::LoadScene, which stands for a load by another road. The continue point
 * and the press trigger are tested here too, as both end in the same loader.
 */
#include "quest/scenes/scene_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "quest/checkpoints/tests/checkpoint_probes.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/saved_scene.h"
#include "quest/scenes/scene_load_by_name.h"
#include "quest/tests/quest_test_world.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() {
    EXPECT_TRUE(quest_test::LoadScene(world, "Start"));
    loader = SimpleQuest::Instance()->Scenes();
    loader->OnSceneStartLoading.Add([this] { Note("start loading"); });
    loader->OnSceneIsLoadAndPreparedToSwitch.Add([this] { Note("prepared"); });
    loader->OnSceneWasLoaded.Add([this] { Note("was loaded"); });
    engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene scene, engine::LoadSceneMode) { Note("loaded " + scene.name()); });
  }

  // The flags are read when the event arrives, so an entry shows the state a handler would see,
  // for example "prepared [loading]" during the first hop.
  void Note(const std::string& what) {
    journal.push_back(what + (loader->IsLoading() ? " [loading]" : "") + (loader->IsOnLoadingScene() ? " [on Loading]" : ""));
  }
  std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }

  engine::testing::TestWorld world{quest_test::Options(checkpoint_test::RegisterProbes)};
  SceneLoader* loader = nullptr;
  std::vector<std::string> journal;
};

TEST_F(SceneLoaderTest, ChangeGoesThroughTheLoadingSceneInOrder) {
  loader->LoadScene("Room", 0.5f);
  EXPECT_THAT(journal, ElementsAre("start loading [loading]"));
  // 5 frames of 0.05 make 0.25 s, short of the 0.5 s delay; the 20 that follow bring it to 1.25 s,
  // enough for both hops.
  world.StepFrames(5, 0.05f);
  EXPECT_EQ(Active(), "Start") << "waits the delay";
  world.StepFrames(20, 0.05f);
  EXPECT_EQ(Active(), "Room");
  // "loaded Loading" already carries [loading] because the loader's own handler ran first and
  // started the second hop, which set the flag again. For the same reason "was loaded", raised
  // inside that handler, comes before "loaded Room".
  EXPECT_THAT(journal, ElementsAre("start loading [loading]", "prepared [loading]", "start loading [loading] [on Loading]",
                                   "loaded Loading [loading] [on Loading]", "prepared [loading] [on Loading]",
                                   "was loaded", "loaded Room"))
      << "the loader hears each load before handlers added after the quest root started";
  EXPECT_THAT(world.log().Texts(), ElementsAre("LoadScene Room 0.5", "SceneLoader: is on loading scene", "Loader. Load Room 0"));
  EXPECT_FALSE(loader->IsLoading());
}

TEST_F(SceneLoaderTest, SecondRequestWhileLoadingIsDropped) {
  loader->LoadScene("Room", 0.f);
  // Refused even with no delay and no frame between the calls, since the first request sets the
  // loading flag before it first waits.
  loader->LoadScene("Start", 0.f);
  world.StepFrames(10);
  EXPECT_EQ(Active(), "Room");
  EXPECT_THAT(world.log().Texts(), Contains("Already loading..."));
}

TEST_F(SceneLoaderTest, FirstHopWaitsRealTimeAtTimeScaleZero) {
  engine::Time::SetTimeScale(0.f);
  loader->LoadScene("Room", 0.5f);
  // 12 frames of 0.05 make 0.6 s of real time, past the 0.5 s delay. The check asks only that
  // "Start" was left, not how far the change has come.
  world.StepFrames(12, 0.05f);
  EXPECT_NE(Active(), "Start");
  engine::Time::SetTimeScale(1.f);
}

TEST_F(SceneLoaderTest, LoadingSceneWithoutATargetLoadsTheFirstSceneStraight) {
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  ASSERT_TRUE(quest_test::LoadScene(world, "Loading"));
  world.StepFrames(5);
  EXPECT_EQ(Active(), "Start");
  EXPECT_THAT(world.log().Errors(), ElementsAre("Loading prms or sceneName is null. Loading first scene in build"));
  // Exactly one entry: from "Loading" the loader goes to the first scene directly and does not
  // pass through "Loading" again.
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                          [](const std::string& line) { return line.starts_with("loaded Loading"); }),
            1);
}

TEST_F(SceneLoaderTest, LoadByAnotherRoadRaisesWasLoadedAndDropsAWaitingFirstHop) {
  loader->LoadScene("Room", 1.f);
  // Arriving on "Loading" does not stop the waiting first hop; the load of "Room" below does.
  ASSERT_TRUE(quest_test::LoadScene(world, "Loading"));
  journal.clear();
  world.log().Clear();
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  EXPECT_THAT(journal, ElementsAre("was loaded", "loaded Room"));
  // 1.5 s, longer than the 1 s delay, so a first hop that was still alive would have switched by
  // now.
  world.StepFrames(30, 0.05f);
  EXPECT_EQ(Active(), "Room") << "the earlier request does not switch away";
}

TEST_F(SceneLoaderTest, UnknownSceneIsAnErrorAndTheLoaderStaysIdle) {
  loader->LoadScene("Nowhere", 0.f);
  EXPECT_FALSE(loader->IsLoading());
  EXPECT_THAT(world.log().Errors(), ElementsAre("SceneLoader: no scene 'Nowhere' in the build order"));
  // The refusal came before any coroutine started, so the next valid request must work.
  loader->LoadScene("Room", 0.f);
  world.StepFrames(5);
  EXPECT_EQ(Active(), "Room");
}

TEST_F(SceneLoaderTest, ContinuePointIsReadOnceAndSavedByTheScene) {
  engine::Prefs::SetString("SavedScene", "Room");
  // This first query reads the preference and fixes "Room" in memory for the rest of the run.
  EXPECT_TRUE(SavedScene::isExists());
  engine::Prefs::SetString("SavedScene", "Start");
  EXPECT_EQ(SavedScene::name(), "Room") << "a later write by others is not seen";
  engine::Prefs::DeleteAll();
  EXPECT_TRUE(SavedScene::isExists()) << "the copy in memory stays";

  SavedScene::Load();
  world.StepFrames(5);
  EXPECT_EQ(Active(), "Room");
  world.CreateWith<SaveCurrScene>("Save");
  world.Step();
  // DeleteAll emptied the preferences, so this value can only have been written by SaveCurrScene
  // on its first frame.
  EXPECT_EQ(engine::Prefs::GetString("SavedScene"), "Room");
}

TEST_F(SceneLoaderTest, PressOnALoadTriggerLoadsItsScene) {
  world.StepFrames(20, 0.05f);
  engine::GameObject* door = world.CreateObject("Door");
  auto* press = door->AddComponent<OnColliderClickLoadScene>();
  int reacted = 0;
  press->OnReact = [&] { ++reacted; };
  engine::PointerEventData data;
  // The reaction comes before the search for a SceneLoadByName, so it counts even when there is
  // nothing to load.
  press->OnPointerDown(data);
  EXPECT_EQ(reacted, 1);
  EXPECT_FALSE(loader->IsLoading()) << "no SceneLoadByName on the object";

  auto* load = door->AddComponent<SceneLoadByName>();
  load->sceneName = "Room";
  load->minimalDelay = 0.f;
  press->OnPointerDown(data);
  EXPECT_TRUE(loader->IsLoading());
  world.StepFrames(5);
  EXPECT_EQ(Active(), "Room");
  EXPECT_THAT(world.log().Texts(), Contains("showInterstitial"));
}

}  // namespace
