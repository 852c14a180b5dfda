/*
 * Loads scenes through SceneManager and checks when the switch happens, in what order component
 * callbacks and scene notices come, and what is left afterwards. The Scenes fixture writes a build
 * order and its scene files, and its Marker and Linker components write to one shared journal.
 * SetUp loads Boot, runs one frame and clears the journal, so a test sees only what it causes. A
 * requested load takes effect within a later world.Step(), which is why tests ask, step and then
 * compare. The last test has its own world and follows the asset cache across a switch.
 */
#include "engine/core/scene_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/core/tests/recorder.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (GameObject* o : objects) out.push_back(o->name());
  return out;
}

// A recorder that scene files can name; it journals into `sink`.
class Marker : public Recorder {
 public:
  // Static because components made from scene data are constructed without arguments and have no
  // other way to the fixture's journal. It must be set before the first scene is loaded, since
  // each Marker copies the pointer when constructed.
  static inline Journal* sink = nullptr;
  Marker() { journal = sink; }
};

// Notes in Awake which object its reference leads to.
class Linker : public Behaviour {
 public:
  Ref<GameObject> target;

 protected:
  // Reads the reference as early as a component can, so "links none" would show that Awake ran
  // before references were resolved.
  void Awake() override { Marker::sink->push_back(gameObject().name() + " links " + (target ? target->name() : "none")); }
};

class Scenes : public ::testing::Test {
 protected:
  Scenes() {
    Marker::sink = &journal;
    // A plain string stands for both name and file: "Menu" becomes Scenes/Menu.scene.json. The
    // object form sets the two apart.
    content.Write("build.json", R"({"scenes": ["Boot", "Menu", {"name": "Level", "file": "Scenes/levels/one.scene.json"},
                                              {"name": "Broken", "file": "Scenes/broken.json"}]})");
    // The disabled "idle" Marker shows which callbacks a component gets that was never enabled.
    content.Write("Scenes/Boot.scene.json", R"({"objects": [
      {"name": "Intro", "components": [{"type": "Marker", "fields": {"label": "intro"}}],
       "children": [{"name": "Logo", "components": [{"type": "Marker", "fields": {"label": "logo"}},
                                                    {"type": "Marker", "enabled": false, "fields": {"label": "idle"}}]}]},
      {"name": "Keeper", "components": [{"type": "Marker", "fields": {"label": "keeper"}}]}]})");
    content.Write("Scenes/Menu.scene.json", R"({"objects": [
      {"name": "Title", "components": [{"type": "Marker", "fields": {"label": "title"}}]}]})");
    // The references cross: Floor names Wall, which comes later in the file, and Wall names the
    // nested Tile. No order of creating objects could satisfy both unless resolving is a separate
    // pass.
    content.Write("Scenes/levels/one.scene.json", R"({"objects": [
      {"id": 1, "name": "Floor", "components": [{"type": "Linker", "fields": {"target": 3}}],
       "children": [{"id": 2, "name": "Tile", "components": [{"type": "Marker", "fields": {"label": "tile"}}]}]},
      {"id": 3, "name": "Wall", "components": [{"type": "Linker", "fields": {"target": 2}},
                                               {"type": "Marker", "fields": {"label": "wall"}}]}]})");
    // Cut off on purpose: the entry is listed in the build order, but loading it fails.
    content.Write("Scenes/broken.json", R"({"objects": [)");
  }
  ~Scenes() override { Marker::sink = nullptr; }

  // This work stands here and not in the constructor because ASSERT macros return from the
  // function, which a constructor does not allow.
  void SetUp() override {
    ASSERT_TRUE(scenes().LoadBuildOrder());  // written after the world started
    ASSERT_TRUE(scenes().LoadSceneNow(0));
    // Lets Boot's first frame pass, so its Start calls are over and cleared before a test begins.
    world.Step();
    journal.clear();
  }

  SceneSystem& scenes() { return world.context().scenes(); }
  std::string Active() { return SceneManager::GetActiveScene().name(); }

  // Declared before `world` and so destroyed after it: Markers that go down with the world can
  // still write here.
  Journal journal;
  TempDir content;
  TestWorld world{{.contentRoot = content.path(),
                   .registerTypes = [](TypeRegistry& r) {
                     r.Add<Marker>("Marker").Field("label", &Marker::label);
                     r.Add<Linker>("Linker").Field("target", &Linker::target);
                   }}};
};

TEST_F(Scenes, BuildOrderComesFromBuildJson) {
  // Broken counts as well: reading the build order does not check that the scene files are sound.
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 4);
  EXPECT_EQ(scenes().BuildIndexOf("Level"), 2);
  EXPECT_EQ(scenes().BuildIndexOf("Nope"), -1);
  EXPECT_EQ(scenes().buildOrder()[1].file, "Scenes/Menu.scene.json");
  EXPECT_EQ(Active(), "Boot");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  EXPECT_EQ(SceneManager::GetActiveScene().path(), "Scenes/Boot.scene.json");
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(0), SceneManager::GetActiveScene());
  EXPECT_EQ(SceneManager::GetSceneByName("Boot"), SceneManager::GetActiveScene());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, ABuildEntryThatLeavesTheContentRootIsRefused) {
  content.Write("build.json", R"({"scenes": ["Boot", {"name": "Evil", "file": "../outside.scene.json"},
                                            {"name": "Rooted", "file": "/etc/passwd"}, "../Sneaky"]})");
  EXPECT_TRUE(scenes().LoadBuildOrder());
  // The new list replaces the old one of four, and only Boot is accepted.
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 1);
  EXPECT_EQ(world.log().Errors().size(), 3u);
  EXPECT_EQ(world.log().Errors()[0],
            "SCENE: build.json: the scene file '../outside.scene.json' leaves the content folder");
}

TEST_F(Scenes, ALoadCompletesAtTheFrameEndAfterTheCallReturnsAndStartsOnTheNextStep) {
  // Both ways of asking must behave alike. Every round starts from Boot again, loaded before the
  // handlers are added so that they do not see it.
  for (bool byIndex : {false, true}) {
    SCOPED_TRACE(byIndex ? "by index" : "by name");
    ASSERT_TRUE(scenes().LoadSceneNow(0));
    world.Step();
    journal.clear();
    std::vector<std::string> notices;
    // The handlers hold references to `notices`, which lives for one round, so their tokens are
    // kept and removed at the end of the round.
    auto t1 = SceneManager::sceneUnloaded().Add([&](Scene s) { notices.push_back("unloaded " + s.name()); });
    auto t2 = SceneManager::activeSceneChanged().Add(
        [&](Scene from, Scene to) { notices.push_back("active " + from.name() + " -> " + to.name()); });
    auto t3 = SceneManager::sceneLoaded().Add([&](Scene s, LoadSceneMode mode) {
      notices.push_back("loaded " + s.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    if (byIndex)
      SceneManager::LoadScene(1);
    else
      SceneManager::LoadScene("Menu");
    // The call only makes a request; the code that asked keeps running in the old scene.
    EXPECT_EQ(Active(), "Boot") << "not at once";
    EXPECT_TRUE(journal.empty());
    world.Step();
    EXPECT_EQ(Active(), "Menu");
    EXPECT_THAT(notices, ElementsAre("unloaded Boot", "active Boot -> Menu", "loaded Menu single"));
    // Boot still gets its updates in the frame that ends with the switch. The suffix also matches
    // LateUpdate.
    std::erase_if(journal, [](const std::string& e) { return e.ends_with("Update"); });
    // All of Boot is disabled before any of it is destroyed, and both are over before Menu's first
    // Awake. "idle" was never enabled, so it has OnDestroy but no OnDisable.
    EXPECT_THAT(journal, ElementsAre("intro.OnDisable", "logo.OnDisable", "keeper.OnDisable", "intro.OnDestroy",
                                     "logo.OnDestroy", "idle.OnDestroy", "keeper.OnDestroy", "title.Awake",
                                     "title.OnEnable"));
    journal.clear();
    world.Step();
    // Start waits for the next frame and comes before that frame's first Update.
    EXPECT_THAT(journal, ElementsAre("title.Start", "title.Update", "title.LateUpdate"));
    SceneManager::sceneUnloaded().Remove(t1);
    SceneManager::activeSceneChanged().Remove(t2);
    SceneManager::sceneLoaded().Remove(t3);
  }
}

TEST_F(Scenes, ActivationRunsAwakeDepthFirstWithReferencesResolvedThenTheLoadedNotice) {
  SceneManager::sceneLoaded().Add([&](Scene s, LoadSceneMode) { journal.push_back("loaded " + s.name()); });
  SceneManager::LoadScene("Level");
  world.Step();
  // Leaves only what Level does, by dropping updates and every entry of Boot's Markers.
  std::erase_if(journal, [](const std::string& e) { return e.find("Update") != std::string::npos ||
                                                           e.starts_with("intro") || e.starts_with("logo") ||
                                                           e.starts_with("idle") || e.starts_with("keeper"); });
  // Floor can name Wall before Wall has woken, so all references are resolved before the first
  // Awake. Tile, the child, comes before Floor's sibling Wall, and each Marker is enabled right
  // after its Awake.
  EXPECT_THAT(journal, ElementsAre("Floor links Wall", "tile.Awake", "tile.OnEnable", "Wall links Tile", "wall.Awake",
                                   "wall.OnEnable", "loaded Level"));
}

TEST_F(Scenes, ValidateReportsTheProblemsOfASceneAndBuildsNothingLive) {
  // Replaces the file after the build order was read, so Validate has to read the scene at the
  // time of the call.
  content.Write("Scenes/Menu.scene.json", R"({"objects": [{"name": "Bad", "components": [{"type": "Nope"}]}]})");
  EXPECT_THAT(scenes().Validate(1), ElementsAre("SCENE: Scenes/Menu.scene.json: Bad (Nope): unknown component type"));
  // Level is sound, and its references count as resolved too: an empty list means no problems.
  EXPECT_THAT(scenes().Validate(2), ElementsAre());
  EXPECT_TRUE(journal.empty()) << "nothing woke up";
  EXPECT_EQ(Active(), "Boot");
  EXPECT_EQ(Find("Bad"), nullptr);
}

TEST_F(Scenes, AHandlerAskingForAnotherLoadGetsItOnTheNextFrameEnd) {
  std::vector<std::string> notices;
  SceneManager::sceneLoaded().Add([&](Scene s, LoadSceneMode) { notices.push_back("first " + s.name()); });
  SceneManager::sceneLoaded().Add([&](Scene s, LoadSceneMode) {
    notices.push_back("second " + s.name());
    // The condition is needed: without it, Level's own notice would ask for Level again at every
    // frame end.
    if (s.name() == "Menu") SceneManager::LoadScene("Level");
  });
  SceneManager::LoadScene("Menu");
  world.Step();
  // The request made inside the handler must not be served in the same frame, so no notice of
  // Level may appear yet.
  EXPECT_THAT(notices, ElementsAre("first Menu", "second Menu"));
  EXPECT_EQ(Active(), "Menu");
  world.Step();
  EXPECT_THAT(notices, ElementsAre("first Menu", "second Menu", "first Level", "second Level"));
  EXPECT_NE(Find("Floor"), nullptr);
}

TEST_F(Scenes, AsyncProgressStopsAtNinetyPercentWhileActivationIsHeld) {
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("Menu");
  ASSERT_NE(op, nullptr);
  int completed = 0;
  op->completed.Add([&](AsyncOperation& o) {
    ++completed;
    // The operation already counts as done when its listeners are called.
    EXPECT_TRUE(o.isDone());
  });
  // Set before the first step; otherwise the scene could go live before the hold applies.
  op->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(op->progress(), 0.f);
  world.StepFrames(3);
  // Loading is finished, and the last tenth stands for activation. It stays there however many
  // frames pass.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(Active(), "Boot");
  EXPECT_EQ(Find("Title"), nullptr) << "the staged scene is not live";
  // Boot goes on updating, and nothing of Menu has woken or been enabled.
  EXPECT_THAT(journal, ::testing::Each(::testing::EndsWith("Update")));
  op->SetAllowSceneActivation(true);
  world.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_EQ(Active(), "Menu");
  EXPECT_EQ(completed, 1);
}

TEST_F(Scenes, PersistentObjectsSurviveLoadsUntouched) {
  GameObject* keeper = Find("Keeper");
  DontDestroyOnLoad(keeper);
  Ref<GameObject> ref(keeper);
  SceneManager::LoadScene("Menu");
  world.Step();
  EXPECT_TRUE(ref);
  EXPECT_EQ(Find("Keeper"), keeper);
  // The prefix matches OnEnable, OnDisable and OnDestroy but not the updates, which the object
  // goes on receiving.
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::StartsWith("keeper.On"))));
  // The kept object is alive but does not become a root of the new scene.
  EXPECT_EQ(Names(SceneManager::GetActiveScene().GetRootGameObjects()), (std::vector<std::string>{"Title"}));
}

TEST_F(Scenes, UnloadedScenesKeepTheirNamesAndLeaveTheWorldsWalks) {
  std::vector<std::pair<Scene, std::string>> seen{{SceneManager::GetActiveScene(), "Boot"}};
  // Names repeat on purpose: five loads in all give two Menus and three Boots, so handles must
  // tell scenes apart where names cannot.
  for (const char* name : {"Menu", "Boot", "Menu", "Boot"}) {
    SceneManager::LoadScene(name);
    world.Step();
    seen.emplace_back(SceneManager::GetActiveScene(), name);
  }
  // Stops before the last entry, the only scene still loaded.
  for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
    const auto& [scene, name] = seen[i];
    SCOPED_TRACE(i);
    // A handle stays valid after its scene is unloaded; isLoaded is what changes.
    EXPECT_TRUE(scene.IsValid());
    EXPECT_FALSE(scene.isLoaded());
    EXPECT_EQ(scene.name(), name);
    EXPECT_EQ(scene.rootCount(), 0);
  }
  EXPECT_EQ(world.world().loadedScenes(), std::vector<int>{seen.back().first.handle()});
  // Two unloaded scenes share this name, and the lookup must return the loaded one.
  EXPECT_EQ(SceneManager::GetSceneByName("Boot"), seen.back().first);
  // Both Menus are unloaded, so a search by name finds none, although their handles still answer.
  EXPECT_FALSE(SceneManager::GetSceneByName("Menu").IsValid());
  std::vector<std::string> walked;
  world.world().ForEachObject([&](GameObject& o) { walked.push_back(o.name()); }, true);
  EXPECT_THAT(walked, ElementsAre("Intro", "Logo", "Keeper"));
  EXPECT_FALSE(Scene(0).IsValid());
  // A handle that was never given out is not valid, unlike that of an unloaded scene.
  EXPECT_FALSE(Scene(seen.back().first.handle() + 100).IsValid());
}

struct MissingCase {
  const char* name;
  // A plain function pointer, so the lambdas below cannot capture anything and reach the scenes
  // through the static SceneManager.
  void (*ask)();
  const char* error;
};

class MissingScene : public Scenes, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingScene, IsAnErrorNamingItAndTheCurrentSceneStays) {
  GetParam().ask();
  // Gives a load that was queued by mistake the time to take effect.
  world.StepFrames(2);
  EXPECT_EQ(world.log().Errors(), (std::vector<std::string>{GetParam().error}));
  EXPECT_EQ(Active(), "Boot");
  EXPECT_NE(Find("Intro"), nullptr);
}

// A scene asked for by index is shown with a '#', and the asynchronous calls also answer with
// nullptr. The last case is in the build order and fails only when its file is read: the text is
// 13 characters long, so the input ends at column 14.
INSTANTIATE_TEST_SUITE_P(
    SceneManager, MissingScene,
    ::testing::Values(
        MissingCase{"Name", [] { SceneManager::LoadScene("Nope"); },
                    "SCENE: Scene 'Nope' couldn't be loaded because it is not in the build order"},
        MissingCase{"Index", [] { SceneManager::LoadScene(7); },
                    "SCENE: Scene '#7' couldn't be loaded because it is not in the build order"},
        MissingCase{"AsyncName", [] { EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr); },
                    "SCENE: Scene 'Nope' couldn't be loaded because it is not in the build order"},
        MissingCase{"AsyncIndex", [] { EXPECT_EQ(SceneManager::LoadSceneAsync(-1), nullptr); },
                    "SCENE: Scene '#-1' couldn't be loaded because it is not in the build order"},
        MissingCase{"UnreadableFile", [] { SceneManager::LoadScene("Broken"); },
                    "SCENE: Scenes/broken.json: syntax error at line 1, column 14: syntax error while parsing value - "
                    "unexpected end of input; expected '[', '{', or a literal"}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds a text resource named in scene data.
class Holder : public Behaviour {
 public:
  // Keeps the asset in use for as long as the component lives.
  std::shared_ptr<TextAsset> text;
};

TEST(SceneAssets, ASwitchReleasesWhatOnlyTheCacheStillHoldsOnceTheOldObjectsAreGone) {
  TempDir content;
  content.Write("build.json", R"({"scenes": ["Old", "New"]})");
  content.Write("Scenes/Old.scene.json", R"({"objects": [{"name": "A", "components": [
    {"type": "Holder", "fields": {"text": "Texts/old"}}]}]})");
  content.Write("Scenes/New.scene.json", R"({"objects": [{"name": "B", "components": [
    {"type": "Holder", "fields": {"text": "Texts/new"}}]}]})");
  for (const char* name : {"old", "new", "kept", "loose"}) content.Write(std::string("Resources/Texts/") + name + ".txt", name);
  TestWorld world{{.contentRoot = content.path(),
                   .registerTypes = [](TypeRegistry& r) { r.Add<Holder>("Holder").Field("text", &Holder::text); }}};
  ASSERT_TRUE(world.context().scenes().LoadSceneNow(0));
  std::shared_ptr<TextAsset> kept = Resources::Load<TextAsset>("Texts/kept");
  Resources::Load<TextAsset>("Texts/loose");  // dropped at once: only the cache holds it
  world.Step();
  // Left are "old", held by A's component, and "kept", held by the local pointer.
  EXPECT_EQ(world.context().resources().cachedCount(), 2u) << "the first load released the loose text";

  // Puts the loose text back in the cache, so that the switch has something to release besides
  // "old".
  Resources::Load<TextAsset>("Texts/loose");
  SceneManager::LoadScene("New");
  world.Step();  // the switch; the old objects are buried
  world.Step();  // they are freed, then the unused assets go
  // The count alone could hide a mix-up, but "old" lost its holder with A and "loose" never had
  // one.
  EXPECT_EQ(world.context().resources().cachedCount(), 2u) << "new and kept stay";
  EXPECT_NE(Resources::Load<TextAsset>("Texts/kept"), nullptr);
  EXPECT_EQ(kept->text(), "kept");
}

}  // namespace
}  // namespace engine::testing
