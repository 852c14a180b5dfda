/*
 * Checks the quest root in a test world: how it is made, found, kept, refused and destroyed, what
 * it holds while its managers start, and how it pauses sounds. Probe components placed through
 * scene JSON note in static fields what they saw inside their own hooks, and the tests read those
 * fields afterwards. The base fixture loads a scene and wakes the app container before it clears
 * the log, so later log checks see only what the test caused. The sound fixture builds on it with
 * a root and a helper that makes playing sources.
 */
#include "quest/root/simple_quest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "quest/checkpoints/abstract_checkpoint_react_object.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/dialogs/dialog_items_manager.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/scenes/scene_loader.h"
#include "quest/tests/quest_test_world.h"
#include "services/bootstrap/app_container.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Asks for the root in its own creation step and notes whether it got a started one.
class Asker final : public engine::Behaviour {
 public:
  // Static because the scene loader creates the component: the test reads the result without
  // holding a pointer to it.
  static inline bool sawStartedRoot = false;

 protected:
  void Awake() override {
    SimpleQuest* quest = SimpleQuest::Instance();
    // A root that was found but not initialised has no managers yet, so these getters tell a
    // started root from one that merely exists.
    sawStartedRoot = quest && quest->Checkpoints() && quest->Scenes();
  }
};

// A react object of the active scene: notes what the root held when the checkpoint manager,
// the first manager started, initialised it.
class InitProbe final : public AbstractCheckpointReactObject {
 public:
  static inline std::vector<std::string> seen;
  static inline std::size_t sceneLoadHandlers = 0;

  void Init() override {
    SimpleQuest* quest = SimpleQuest::Instance();
    // Each condition adds its own word, so a mismatch in the test shows which part was not ready.
    if (engine::FindObjectOfType<TestAds::Core::AppContainer>()) seen.push_back("container");
    if (quest->AdsService() && quest->AlarmNotificationService() && quest->PopupService()) seen.push_back("services");
    // Checkpoints() is not asked for, since that manager is the one running this hook.
    if (quest->Inventory() && quest->Scenes() && quest->Dialogs() && quest->DialogsItems()) seen.push_back("managers");
    sceneLoadHandlers = engine::SceneManager::sceneLoaded().Count();
  }
  void Release() override {}

 protected:
  void Check() override {}
  void OnInit() override {}
};

// Asks for the root from its disable and destroy hooks, as a hint phrase hides itself.
class LeavingAsker final : public engine::Behaviour {
 public:
  static inline std::vector<bool> gotRoot;

 protected:
  // One object leaving adds two entries, one from each hook, which is why the teardown test
  // expects a pair.
  void OnDisable() override { gotRoot.push_back(SimpleQuest::Instance() != nullptr); }
  void OnDestroy() override { gotRoot.push_back(SimpleQuest::Instance() != nullptr); }
};

void RegisterAsker(engine::TypeRegistry& registry) {
  registry.Add<Asker>("Asker");
  registry.Add<LeavingAsker>("LeavingAsker");
  registry.Add<InitProbe>("InitProbe");
}

// Keeps the child order, so comparing the names also checks the order in which the managers were
// made.
std::vector<std::string> ChildNames(const engine::Component& component) {
  std::vector<std::string> names;
  for (engine::GameObject* child : component.gameObject().children()) names.push_back(child->name());
  return names;
}

// The text is pasted inside the array, so it may hold several objects separated by commas, as in
// the test with Asker and Placed.
std::string SceneWithRoot(const std::string& rootJson) { return R"({"objects": [)" + rootJson + "]}"; }

class SimpleQuestTest : public ::testing::Test {
 protected:
  SimpleQuestTest() {
    // The static outlives a test's world, so a true left by an earlier test would otherwise count
    // for this one.
    Asker::sawStartedRoot = false;
    // EXPECT rather than ASSERT: a fatal assertion returns from its function in a way that a
    // constructor does not allow.
    EXPECT_TRUE(quest_test::LoadScene(world, "Start"));
    // The framework services log their start-up; the tests look at the quest's own lines.
    TestAds::Core::AppContainer::Get();
    world.log().Clear();
  }

  // As a member, the world is built before the constructor body loads a scene into it, and each
  // test gets a fresh one with its own fixture.
  engine::testing::TestWorld world{quest_test::Options(RegisterAsker)};
};

TEST_F(SimpleQuestTest, TwoReadsInAnEmptySceneMakeOneStartedRoot) {
  SimpleQuest* quest = SimpleQuest::Instance();
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(SimpleQuest::Instance(), quest);
  EXPECT_EQ(engine::FindObjectsOfType<SimpleQuest>(true).size(), 1u);
  EXPECT_EQ(quest->gameObject().name(), "SimpleQuest");
  EXPECT_EQ(quest->gameObject().tag(), "ObjToDestroy");
  // BecomeRoot has moved the object to the persistent scene, which is what lets it survive the
  // load of "Loading" at the end.
  EXPECT_EQ(quest->gameObject().scene().handle(), world.world().persistentSceneHandle());
  // The "(Clone)" name shows that the inventory came from the template; the fallback would be
  // called "Inventory".
  EXPECT_THAT(ChildNames(*quest), ElementsAre("Checkpoints", "InventoryManager(Clone)", "Scenes", "Dialogs", "DialogsItems"));
  EXPECT_NE(quest->Checkpoints(), nullptr);
  EXPECT_NE(quest->Inventory(), nullptr);
  EXPECT_NE(quest->Scenes(), nullptr);
  EXPECT_NE(quest->Dialogs(), nullptr);
  EXPECT_NE(quest->DialogsItems(), nullptr);
  EXPECT_NE(quest->AdsService(), nullptr);
  EXPECT_NE(quest->AlarmNotificationService(), nullptr);
  EXPECT_NE(quest->PopupService(), nullptr);
  EXPECT_THAT(world.log().Texts(), IsEmpty());

  ASSERT_TRUE(quest_test::LoadScene(world, "Loading"));
  EXPECT_EQ(SimpleQuest::Instance(), quest) << "kept across scene loads";
}

TEST_F(SimpleQuestTest, InitTakesTheContainerAndServicesAndFindsEveryManagerBeforeStartingCheckpointsFirst) {
  InitProbe::seen.clear();
  // The probe has to be in the scene before the root is made, because the checkpoint manager
  // initialises it during its own start.
  auto result = world.LoadSceneJson(SceneWithRoot(R"({"id": 1, "name": "Probe", "components": [{"type": "InitProbe"}]})"));
  ASSERT_THAT(result.errors, IsEmpty());
  SimpleQuest::Instance();
  EXPECT_THAT(InitProbe::seen, ElementsAre("container", "services", "managers"));
  // Had the scene loader started before the checkpoints, the probe would have counted its handler
  // too and both numbers would be equal.
  EXPECT_EQ(engine::SceneManager::sceneLoaded().Count(), InitProbe::sceneLoadHandlers + 1)
      << "the scene loader subscribes after the checkpoints started";
}

TEST_F(SimpleQuestTest, InventoryWithoutItsTemplateIsWarnedAboutAndMadeEmpty) {
  // Both paths must end in the fallback, whether nothing loads or the loaded root carries no
  // InventoryManager.
  for (const char* path : {"Missing", "NotAnInventory"}) {
    // The round before ended by destroying the root, which sets the quitting flag; without this
    // reset Instance() would give null in the second round.
    SimpleQuest::ResetStatics();
    world.log().Clear();
    auto result = world.LoadSceneJson(SceneWithRoot(R"({"id": 1, "name": "Root", "components": [
        {"type": "SimpleQuest", "fields": {"inventoryConfigPrefabPath": ")" +
                                                    std::string(path) + R"("}}]})"));
    ASSERT_THAT(result.errors, IsEmpty());
    SimpleQuest* quest = SimpleQuest::Instance();
    ASSERT_NE(quest, nullptr);
    // The placed object's name proves that its own template path was used, not the default path of
    // a newly made root.
    EXPECT_EQ(quest->gameObject().name(), "Root") << path;
    EXPECT_THAT(world.log().Texts(engine::LogType::Warning), ElementsAre("InventoryManager was not preconfigure")) << path;
    ASSERT_NE(quest->Inventory(), nullptr) << path;
    EXPECT_EQ(quest->Inventory()->gameObject().name(), "Inventory") << path;
    engine::DestroyImmediate(&quest->gameObject());
  }
}

TEST_F(SimpleQuestTest, ManagersOnActiveDescendantsAreTakenOthersAreMade) {
  auto result = world.LoadSceneJson(SceneWithRoot(R"({"id": 1, "name": "Root", "components": [{"type": "SimpleQuest"}],
      "children": [
        {"id": 2, "name": "Mine", "components": [{"type": "CheckpointManager"}]},
        {"id": 3, "name": "Asleep", "active": false, "components": [{"type": "SceneLoader"}]}]})"));
  ASSERT_THAT(result.errors, IsEmpty());
  SimpleQuest* quest = SimpleQuest::Instance();
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->Checkpoints()->gameObject().name(), "Mine");
  EXPECT_EQ(quest->Scenes()->gameObject().name(), "Scenes") << "inactive ones are not searched";
  // Two placed children plus four made ones: only the checkpoint manager was found, so the other
  // four managers get new objects after "Asleep".
  EXPECT_THAT(ChildNames(*quest),
              ElementsAre("Mine", "Asleep", "InventoryManager(Clone)", "Scenes", "Dialogs", "DialogsItems"));
}

TEST_F(SimpleQuestTest, LaterRootRemovesItsObjectAndTellsNobody) {
  SimpleQuest* first = SimpleQuest::Instance();
  CheckpointManager* checkpoints = first->Checkpoints();
  std::vector<bool> destroyed;
  SimpleQuest::onDestroy.Add([&](bool value) { destroyed.push_back(value); });

  auto result = world.LoadSceneJson(SceneWithRoot(R"({"id": 1, "name": "Intruder", "components": [{"type": "SimpleQuest"}],
      "children": [{"id": 2, "name": "Its checkpoints", "components": [{"type": "CheckpointManager"}]}]})"));
  ASSERT_THAT(result.errors, IsEmpty());
  // The intruder's Awake only requests its destruction; the step lets that take effect before the
  // objects are counted.
  world.Step();
  EXPECT_EQ(engine::FindObjectsOfType<SimpleQuest>(true).size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<CheckpointManager>(true).size(), 1u) << "its children went with it";
  EXPECT_EQ(SimpleQuest::Instance(), first);
  EXPECT_EQ(first->Checkpoints(), checkpoints);
  EXPECT_THAT(destroyed, IsEmpty()) << "a removed duplicate is not the app quitting";
}

TEST_F(SimpleQuestTest, DestroyedRootRaisesOnDestroyAndNoRootIsMadeAfter) {
  SimpleQuest* quest = SimpleQuest::Instance();
  std::vector<bool> destroyed;
  SimpleQuest::onDestroy.Add([&](bool value) { destroyed.push_back(value); });
  engine::DestroyImmediate(&quest->gameObject());
  EXPECT_THAT(destroyed, ElementsAre(true));
  // The quitting flag set by the root's OnDestroy stays on, so Instance() returns the empty
  // reference instead of making a replacement.
  EXPECT_EQ(SimpleQuest::Instance(), nullptr);
  EXPECT_TRUE(engine::FindObjectsOfType<SimpleQuest>(true).empty());
}

TEST_F(SimpleQuestTest, TeardownHooksNeverMakeARoot) {
  // Three ways for the probe to leave: with its scene, with a destroyed parent and with the whole
  // world. In each, its hooks ask for a root while none exists.
  const std::vector<std::pair<const char*, std::function<void(engine::testing::TestWorld&)>>> teardowns = {
      {"scene unload", [](engine::testing::TestWorld& w) { w.world().UnloadScene(w.world().activeSceneHandle()); }},
      {"destroy", [](engine::testing::TestWorld&) {
         // Destroys the parent "Holder", not the probe itself, so the rule is also checked for an
         // object that goes as a child.
         engine::DestroyImmediate(engine::FindObjectOfType<LeavingAsker>()->gameObject().parent());
       }},
      {"shutdown", [](engine::testing::TestWorld& w) { w.world().Shutdown(); }},
  };
  for (const auto& [name, tearDown] : teardowns) {
    SCOPED_TRACE(name);
    for (SimpleQuest* root : engine::FindObjectsOfType<SimpleQuest>(true)) engine::DestroyImmediate(&root->gameObject());
    // Destroying a root in the line above sets the quitting flag. Left on, it would make
    // Instance() return null by itself and the teardown check would prove nothing.
    SimpleQuest::ResetStatics();
    LeavingAsker::gotRoot.clear();
    auto result = world.LoadSceneJson(SceneWithRoot(R"({"id": 1, "name": "Holder", "children": [
        {"id": 2, "name": "Leaving", "components": [{"type": "LeavingAsker"}]}]})"));
    ASSERT_THAT(result.errors, IsEmpty());
    tearDown(world);
    EXPECT_THAT(LeavingAsker::gotRoot, ElementsAre(false, false));
    EXPECT_TRUE(engine::FindObjectsOfType<SimpleQuest>(true).empty());
    world.world().FlushDestroys(0);
  }
  SimpleQuest::ResetStatics();
  EXPECT_NE(SimpleQuest::Instance(), nullptr) << "outside a teardown the root is made again";
}

TEST_F(SimpleQuestTest, RelaysFocusAndPause) {
  // The events are static, but only a living root's hooks raise them, so one has to exist before
  // the world changes focus.
  SimpleQuest::Instance();
  std::vector<std::string> heard;
  SimpleQuest::onApplicationFocus.Add([&](bool v) { heard.push_back(std::string("focus ") + (v ? "on" : "off")); });
  SimpleQuest::onApplicationPause.Add([&](bool v) { heard.push_back(std::string("pause ") + (v ? "on" : "off")); });
  world.context().SetFocused(false);
  world.context().SetPaused(true);
  world.context().SetPaused(false);
  EXPECT_THAT(heard, ElementsAre("focus off", "pause on", "pause off"));
}

TEST_F(SimpleQuestTest, RootFoundBeforeItsOwnCreationStepIsStartedOnce) {
  // Asker is listed ahead of the placed root so that it asks while that root has not yet had its
  // own creation step.
  auto result = world.LoadSceneJson(SceneWithRoot(R"({"id": 1, "name": "Asker", "components": [{"type": "Asker"}]},
      {"id": 2, "name": "Placed", "components": [{"type": "SimpleQuest"}]})"));
  ASSERT_THAT(result.errors, IsEmpty());
  EXPECT_TRUE(Asker::sawStartedRoot);
  SimpleQuest* quest = SimpleQuest::Instance();
  EXPECT_EQ(quest->gameObject().name(), "Placed");
  // Awake sets the tag, not BecomeRoot, so this shows that the root's own creation step still ran
  // after it had been found.
  EXPECT_EQ(quest->gameObject().tag(), "ObjToDestroy");
  EXPECT_EQ(quest->gameObject().scene().handle(), world.world().persistentSceneHandle());
  EXPECT_THAT(ChildNames(*quest), ElementsAre("Checkpoints", "InventoryManager(Clone)", "Scenes", "Dialogs", "DialogsItems"));
}

class SceneSoundsTest : public SimpleQuestTest {
 protected:
  // The root is made up front, so its Update runs in every later step and sees the time scale
  // change.
  SceneSoundsTest() { quest = SimpleQuest::Instance(); }

  engine::AudioSource* Playing(const char* name, const char* tag = "Untagged") {
    auto* source = world.CreateWith<engine::AudioSource>(name);
    source->gameObject().SetTag(tag);
    source->clip = clip;
    // A looping source does not end by itself, so when one is found silent, the root's pause is
    // the cause.
    source->loop = true;
    source->Play();
    return source;
  }

  // 80000 samples at 8000 per second on one channel give ten seconds of silence.
  std::shared_ptr<engine::AudioClip> clip =
      engine::AudioClip::Create("tone", 8000 * 10, 1, 8000, std::vector<float>(8000 * 10, 0.f));
  SimpleQuest* quest = nullptr;
};

TEST_F(SceneSoundsTest, TimeScaleZeroPausesTheActiveScenesSoundsButAmbientUntilItIsNonZero) {
  engine::AudioSource* music = Playing("Music");
  engine::AudioSource* wind = Playing("Wind", "Ambient");
  engine::AudioSource* gone = Playing("Gone");
  engine::AudioSource* kept = Playing("Kept");
  // Moves the source out of the active scene, where the root looks for sounds to pause.
  engine::DontDestroyOnLoad(&kept->gameObject());
  // Has a clip but is never played: it must neither enter the paused list nor start when time runs
  // again.
  auto* idle = world.CreateWith<engine::AudioSource>("Idle");
  idle->clip = clip;
  // Lets the music move off position 0, so that resuming can be told from starting over.
  world.StepFrames(30);

  engine::Time::SetTimeScale(0.f);
  world.Step();
  const float playedBeforePause = music->time();
  ASSERT_GT(playedBeforePause, 0.3f);
  EXPECT_TRUE(quest->timePaused);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(gone->isPlaying());
  EXPECT_TRUE(wind->isPlaying()) << "tagged Ambient";
  EXPECT_TRUE(kept->isPlaying()) << "not in the active scene";
  // Of the five sources, Wind is ambient, Kept is in another scene and Idle is silent, which
  // leaves Music and Gone.
  EXPECT_EQ(quest->pausedAudioSources.size(), 2u) << "playing ones only";

  // Leaves a dead reference in the paused list, which resuming has to skip.
  engine::DestroyImmediate(&gone->gameObject());
  engine::AudioSource* late = Playing("Late");
  world.StepFrames(30);
  EXPECT_TRUE(late->isPlaying()) << "started while paused";
  EXPECT_FLOAT_EQ(music->time(), playedBeforePause);

  // Half speed rather than 1 shows that any scale other than zero resumes the sounds.
  engine::Time::SetTimeScale(0.5f);
  world.Step();
  EXPECT_FALSE(quest->timePaused);
  EXPECT_THAT(quest->pausedAudioSources, IsEmpty());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), playedBeforePause, 0.05f) << "resumes where it stopped";
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_TRUE(late->isPlaying());
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

TEST_F(SceneSoundsTest, TimeScaleZeroAndBackWithinOneFramePausesNothing) {
  engine::AudioSource* music = Playing("Music");
  world.Step();
  // Both changes fall between two updates, so the root's next Update sees only 1 and has no change
  // to act on.
  engine::Time::SetTimeScale(0.f);
  engine::Time::SetTimeScale(1.f);
  world.Step();
  EXPECT_FALSE(quest->timePaused);
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
