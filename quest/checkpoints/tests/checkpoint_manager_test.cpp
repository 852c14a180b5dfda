/*
 * Checks the checkpoint manager against a real preference store and real scene loads. Most tests
 * go through StartIn, which loads a scene and then starts the quest root, whose manager is used
 * from there on. Values are written through the manager and read back through its getters, its
 * change events or directly from Prefs, while the probe components of the scene "Room" record
 * their initialisation calls in the shared journal. The tests cover key building, defaults,
 * raising and re-entrant writes, and how handlers come and go with scenes and with the manager.
 */
#include "quest/checkpoints/checkpoint_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "quest/checkpoints/tests/checkpoint_probes.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/scene_loader.h"
#include "quest/tests/quest_test_world.h"

namespace checkpoint_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* Text(bool value) { return value ? "true" : "false"; }

class CheckpointManagerTest : public ::testing::Test {
 protected:
  // The journal is one global shared by all tests of the program, so entries left by an earlier
  // test must go before this one records its own.
  CheckpointManagerTest() { journal.clear(); }

  // Loads the scene, then starts the quest root in it.
  CheckpointManager& StartIn(const char* scene) {
    // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and this
    // method returns a reference.
    EXPECT_TRUE(quest_test::LoadScene(world, scene));
    quest = SimpleQuest::Instance();
    return *quest->Checkpoints();
  }

  quest_test::QuestWorld world{quest_test::Options(RegisterProbes)};
  SimpleQuest* quest = nullptr;
};

TEST_F(CheckpointManagerTest, WritesUnderTheConcatenatedKeyThenRaisesWithTheBareKey) {
  CheckpointManager& checkpoints = StartIn("Start");
  std::vector<std::string> seen;
  // Each handler reads the value back while the raise is running, so the recorded text shows that
  // the store was written before the event was raised.
  checkpoints.OnLocalSceneCheckpointChanged.Add([&](const std::string& key, bool value) {
    seen.push_back("scene " + key + " " + Text(value) + ", reads " + Text(checkpoints.GetLocalSceneCheckPoint(key)));
  });
  checkpoints.OnGlobalCheckpointChanged.Add([&](const std::string& key, bool value) {
    seen.push_back("global " + key + " " + Text(value) + ", reads " + Text(checkpoints.GetGlobalCheckPoint(key)));
  });
  // This event passes only the key, so a handler has to read the text itself.
  checkpoints.OnLocalSceneCheckstateChanged.Add([&](const std::string& key) {
    seen.push_back("state " + key + ", reads " + checkpoints.GetLocalSceneCheckstate(key).value_or("(none)"));
  });

  checkpoints.SetLocalSceneCheckpoint("door", true);
  checkpoints.SetGlobalCheckpoint("bell", true);
  checkpoints.SetLocalSceneCheckstate("lever", "down");
  checkpoints.SetGlobalCheckpoint("bell", false);

  EXPECT_THAT(seen, ElementsAre("scene door true, reads true", "global bell true, reads true",
                                "state lever, reads down", "global bell false, reads false"));
  // A scene key is the prefix, the scene name and the bare key joined: "Start" and "door" give
  // CHECKPOINT_Startdoor. A global key leaves the scene name out. The fallback -1 tells a missing
  // entry from a stored false, which is 0.
  EXPECT_EQ(engine::Prefs::GetInt("CHECKPOINT_Startdoor", -1), 1);
  EXPECT_EQ(engine::Prefs::GetInt("CHECKPOINT_bell", -1), 0);
  EXPECT_EQ(engine::Prefs::GetString("CHECKPOINT_Startlever"), "down");
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

TEST_F(CheckpointManagerTest, SceneValuesBelongToTheSceneActiveAtTheCall) {
  CheckpointManager& checkpoints = StartIn("Start");
  checkpoints.SetLocalSceneCheckpoint("door", true);
  checkpoints.SetGlobalCheckpoint("key", true);
  EXPECT_FALSE(checkpoints.GetLocalSceneCheckPoint("window")) << "a missing checkpoint reads false";

  ASSERT_TRUE(quest_test::LoadScene(world, "Loading"));
  // The same bare key now leads to CHECKPOINT_Loadingdoor, which nobody has written, while the
  // global entry does not depend on the scene.
  EXPECT_FALSE(checkpoints.GetLocalSceneCheckPoint("door"));
  EXPECT_TRUE(checkpoints.GetGlobalCheckPoint("key"));
  // Writing false stores a 0 and does not remove the entry.
  checkpoints.SetLocalSceneCheckpoint("door", false);
  EXPECT_EQ(engine::Prefs::GetInt("CHECKPOINT_Loadingdoor", -1), 0);

  ASSERT_TRUE(quest_test::LoadScene(world, "Start"));
  EXPECT_TRUE(checkpoints.GetLocalSceneCheckPoint("door"));
  // The global key "Startbell" and the key "bell" of scene "Start" both become
  // CHECKPOINT_Startbell, so a write through one is seen through the other.
  checkpoints.SetGlobalCheckpoint("Startbell", true);
  EXPECT_TRUE(checkpoints.GetLocalSceneCheckPoint("bell")) << "no separator: one store entry";
}

TEST_F(CheckpointManagerTest, WritingTheValueItHasStillRaises) {
  CheckpointManager& checkpoints = StartIn("Start");
  int raised = 0;
  // Counts raises, not changes: the second write stores the same true and must still be heard.
  checkpoints.OnGlobalCheckpointChanged.Add([&](const std::string&, bool) { ++raised; });
  checkpoints.SetGlobalCheckpoint("bell", true);
  checkpoints.SetGlobalCheckpoint("bell", true);
  EXPECT_EQ(raised, 2);
}

TEST_F(CheckpointManagerTest, CheckstateReadsTheStoredTextElseTheScenesDefault) {
  CheckpointManager& checkpoints = StartIn("Room");
  // The quest root is handed in as the asking object so that the errors logged below can be traced
  // to it.
  engine::Object* asking = quest;
  // Nothing is stored yet, so "up" comes from the definition in the container of Room.
  EXPECT_EQ(checkpoints.GetLocalSceneCheckstate("lever"), "up");
  EXPECT_FALSE(engine::Prefs::HasKey("CHECKPOINT_Roomlever")) << "the default is never written";
  checkpoints.SetLocalSceneCheckstate("lever", "down");
  EXPECT_EQ(checkpoints.GetLocalSceneCheckstate("lever"), "down");
  // "lamp" is neither stored nor defined in Room, so there is no value to return and the first of
  // the two errors is logged.
  EXPECT_EQ(checkpoints.GetLocalSceneCheckstate("lamp", asking), std::nullopt);

  ASSERT_TRUE(quest_test::LoadScene(world, "Start"));
  // "Start" has no container at all, which gives the second error. The "down" stored for Room is
  // not found, as it lies under another scene's key.
  EXPECT_EQ(checkpoints.GetLocalSceneCheckstate("lever", asking), std::nullopt);
  EXPECT_THAT(world.log().Errors(),
              ElementsAre("Can't get deffault value for 'lamp' is not exists in local CheckStateContainer.",
                          "Can't find local CheckStateContainer."));
  for (const engine::LogMessage& message : world.log().messages())
    EXPECT_EQ(message.stack, "SimpleQuest (SimpleQuest)") << message.text;
}

TEST_F(CheckpointManagerTest, SceneUnloadDropsEveryHandlerOfTheOldScene) {
  CheckpointManager& checkpoints = StartIn("Start");
  int raised = 0;
  checkpoints.OnLocalSceneCheckpointChanged.Add([&](const std::string&, bool) { ++raised; });
  checkpoints.OnGlobalCheckpointChanged.Add([&](const std::string&, bool) { ++raised; });
  checkpoints.OnLocalSceneCheckstateChanged.Add([&](const std::string&) { ++raised; });

  // Loading the next scene unloads "Start", and that alone must empty all three events; the test
  // clears nothing itself.
  ASSERT_TRUE(quest_test::LoadScene(world, "Loading"));
  checkpoints.SetLocalSceneCheckpoint("door", true);
  checkpoints.SetGlobalCheckpoint("bell", true);
  checkpoints.SetLocalSceneCheckstate("lever", "down");
  EXPECT_EQ(raised, 0);
}

TEST_F(CheckpointManagerTest, SceneLoadInitialisesReactObjectsThenActivatorsBeforeTheSceneLoaderHears) {
  StartIn("Start");
  quest->Scenes()->OnSceneWasLoaded.Add([] { journal.push_back("scene loader"); });
  engine::GameObject* kept = world.CreateObject("Kept");
  kept->AddComponent<ReactProbe>()->label = "kept";
  // The kept probe survives the load, so it would show up in the journal if initialisation went
  // over every live object and not just those of the loaded scene.
  engine::DontDestroyOnLoad(kept);

  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  // All react objects come before the first activator, and each activator is refreshed right after
  // its own Init, before the next one is touched.
  EXPECT_THAT(journal, ElementsAre("react 1 Init", "react 2 Init", "activator 1 Init", "activator 1 RefreshSelf",
                                   "activator 2 Init", "activator 2 RefreshSelf", "scene loader"))
      << "inactive ones included, objects kept across loads left out";
}

TEST_F(CheckpointManagerTest, StartingInASceneInitialisesItAtOnce) {
  // Room is already loaded when the root starts, so these calls come from the start itself and not
  // from a later scene load.
  StartIn("Room");
  EXPECT_THAT(journal, ElementsAre("react 1 Init", "react 2 Init", "activator 1 Init", "activator 1 RefreshSelf",
                                   "activator 2 Init", "activator 2 RefreshSelf"));
}

// A handler earlier in the raise writes again; the watchers after it read what the store holds.
TEST_F(CheckpointManagerTest, ReadsDuringARaiseFollowEveryWriteMadeInIt) {
  struct Case {
    const char* name;
    void (*write)(CheckpointManager&);
  };
  // All three writes end in the entry CHECKPOINT_Startdoor, by a different setter each time. A
  // value remembered for the length of the raise would have to follow every one of them.
  const Case cases[] = {
      {"the same checkpoint", [](CheckpointManager& c) { c.SetLocalSceneCheckpoint("door", false); }},
      {"a global key of the same entry", [](CheckpointManager& c) { c.SetGlobalCheckpoint("Startdoor", false); }},
      {"a check-state of the same entry", [](CheckpointManager& c) { c.SetLocalSceneCheckstate("door", "open"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckpointManager& checkpoints = StartIn("Start");
    // The store may still hold what the previous case wrote, so each case begins from a known
    // false.
    checkpoints.SetLocalSceneCheckpoint("door", false);
    bool written = false;
    std::vector<std::string> reads;
    checkpoints.OnLocalSceneCheckpointChanged.Add([&](const std::string&, bool) {
      // The first case raises this same event again from inside the handler; the flag lets only
      // the first call write, which ends the recursion.
      if (!std::exchange(written, true)) c.write(checkpoints);
    });
    checkpoints.OnLocalSceneCheckpointChanged.Add(
        [&](const std::string& key, bool) { reads.push_back(Text(checkpoints.GetLocalSceneCheckPoint(key))); });
    checkpoints.SetLocalSceneCheckpoint("door", true);
    // The last entry belongs to the watcher of the outer raise. That raise was started with true,
    // but the store holds the nested write by then, so the read must give false.
    EXPECT_EQ(reads.back(), "false");
    // The handlers hold references to written and reads of this iteration, so they must be gone
    // before those locals are.
    checkpoints.ClearCheckpointsCallbacks(engine::SceneManager::GetActiveScene());
  }
}

// Runs once with handlers that return and once with handlers that throw, since whatever the
// manager keeps for the duration of a raise has to be dropped on both ways out.
TEST_F(CheckpointManagerTest, ReadsAfterARaiseGoToTheStore) {
  for (const bool throws : {false, true}) {
    SCOPED_TRACE(throws ? "a handler threw" : "the raise ended");
    CheckpointManager& checkpoints = StartIn("Start");
    checkpoints.OnLocalSceneCheckpointChanged.Add([&](const std::string&, bool) {
      if (throws) throw std::runtime_error("handler");
    });
    checkpoints.OnGlobalCheckpointChanged.Add([&](const std::string&, bool) {
      if (throws) throw std::runtime_error("handler");
    });
    if (throws) {
      // The handler's exception passes through the setter to the caller.
      EXPECT_THROW(checkpoints.SetLocalSceneCheckpoint("door", true), std::runtime_error);
      EXPECT_THROW(checkpoints.SetGlobalCheckpoint("bell", true), std::runtime_error);
    } else {
      checkpoints.SetLocalSceneCheckpoint("door", true);
      checkpoints.SetGlobalCheckpoint("bell", true);
    }
    // Empties the store without telling the manager. A value kept from the finished raise would
    // still read true below.
    engine::Prefs::DeleteAll();
    EXPECT_FALSE(checkpoints.GetLocalSceneCheckPoint("door"));
    EXPECT_FALSE(checkpoints.GetGlobalCheckPoint("bell"));
    checkpoints.ClearCheckpointsCallbacks(engine::SceneManager::GetActiveScene());
  }
}

TEST_F(CheckpointManagerTest, HandlerMayDestroyTheManagerItHears) {
  CheckpointManager& checkpoints = StartIn("Start");
  int heard = 0;
  // Destroys the manager while its own event is being raised, so neither the raise nor the setter
  // may depend on the manager being alive afterwards.
  checkpoints.OnLocalSceneCheckpointChanged.Add(
      [&](const std::string&, bool) { engine::DestroyImmediate(&checkpoints.gameObject()); });
  checkpoints.OnLocalSceneCheckpointChanged.Add([&](const std::string&, bool) { ++heard; });
  checkpoints.SetLocalSceneCheckpoint("door", true);
  EXPECT_EQ(heard, 1) << "the raise goes on over the handlers it began with";
  // checkpoints refers to a destroyed object here, so the result is read from Prefs; the write
  // came before the raise and therefore stands.
  EXPECT_EQ(engine::Prefs::GetInt("CHECKPOINT_Startdoor", -1), 1);
}

TEST_F(CheckpointManagerTest, DestroyedManagerLeavesTheSceneNotices) {
  CheckpointManager& checkpoints = StartIn("Start");
  // Counts are compared with those taken before, because other objects may be subscribed to the
  // same scene notices.
  const std::size_t loaded = engine::SceneManager::sceneLoaded().Count();
  const std::size_t unloaded = engine::SceneManager::sceneUnloaded().Count();
  engine::DestroyImmediate(&checkpoints.gameObject());
  EXPECT_EQ(engine::SceneManager::sceneLoaded().Count(), loaded - 1);
  EXPECT_EQ(engine::SceneManager::sceneUnloaded().Count(), unloaded - 1);
  // A handler left behind would initialise the probes of Room on this load and fill the journal.
  EXPECT_TRUE(quest_test::LoadScene(world, "Room"));
  EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
}  // namespace checkpoint_test

namespace checkpoint_test {
namespace {

TEST(CheckpointManagerInit, SecondInitSubscribesNothingMore) {
  engine::testing::TestWorld world{quest_test::Options(RegisterProbes)};
  ASSERT_TRUE(quest_test::LoadScene(world, "Start"));
  SimpleQuest* quest = SimpleQuest::Instance();
  const std::size_t loaded = engine::SceneManager::sceneLoaded().Count();
  const std::size_t unloaded = engine::SceneManager::sceneUnloaded().Count();
  // The root has already started both services, so these are repeated calls; a second subscription
  // would make every scene load be handled twice.
  quest->Checkpoints()->Init();
  quest->Scenes()->Init();
  EXPECT_EQ(engine::SceneManager::sceneLoaded().Count(), loaded);
  EXPECT_EQ(engine::SceneManager::sceneUnloaded().Count(), unloaded);
}

}  // namespace
}  // namespace checkpoint_test
