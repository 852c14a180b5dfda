/*
 * Checks the scene service against a small build of two scenes, by the order and frame of its
 * events. The fixture builds the service with its cover, and its subscriptions write what they
 * hear into one list. Tests make a request, step the world by frames and compare that list, the
 * cover and the busy flag. The last tests cover the list of offered scenes and the load button.
 */
#include "services/scenes/scene_service.h"
#include "services/scenes/ui_button_load_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"
#include "services/register_services.h"

namespace Quor_common::Scenes {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Start is build index 0 and has no SceneId, while Main has one, so both kinds of scene can be
// loaded.
struct SceneContent {
  engine::testing::TempDir dir{"scene-service"};
  SceneContent() {
    dir.Write("build.json", R"({"scenes": ["Start", "Main"]})");
    dir.Write("Scenes/Start.scene.json", R"({"objects": [{"id": 1, "name": "StartThing"}]})");
    dir.Write("Scenes/Main.scene.json", R"({"objects": [{"id": 1, "name": "MainThing"}]})");
  }
};

class SceneServiceTest : public ::testing::Test {
 protected:
  SceneServiceTest() {
    // Start is loaded before the service exists, so the service gets no event for it and the list
    // starts empty.
    EXPECT_TRUE(world.context().scenes().LoadSceneNow(0));
    engine::GameObject* object = world.CreateObject("SceneSerivce");
    // The service has to survive the loads it asks for; the cover is its child and stays with it.
    engine::DontDestroyOnLoad(object);
    engine::GameObject* cover = world.CreateObject("Cover", object);
    // Hidden at the start, the state in which Hide leaves it.
    cover->SetActive(false);
    service = object->AddComponent<SceneSerivce>();
    service->_loadScreen = cover->AddComponent<LoadScreen>();
    service->OnLoadingStarted.Add([this](SceneId id) { Note("started " + NameOf(id)); });
    service->OnLoadingComplete.Add([this](SceneId id) { Note("complete " + NameOf(id)); });
    service->OnLoadScreenStartShowing.Add([this] { Note("start showing"); });
    service->OnLoadScreenShowed.Add([this] { Note("showed"); });
    service->OnLoadScreenHided.Add([this] { Note("hided"); });
    // Subscribed after the service, as the quest's managers are: the service's handler runs first.
    engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene scene, engine::LoadSceneMode) { Note("loaded " + scene.name()); });
  }

  // Prefixes the frames passed since startFrame: with startFrame 10, an event in frame 12 reads "2
  // showed".
  void Note(const std::string& what) {
    events.push_back(std::to_string(engine::Time::frameCount() - startFrame) + " " + what);
  }
  bool CoverUp() const { return service->_loadScreen->gameObject().activeSelf(); }

  // Declared before world, whose initializer reads the content path; members are built in
  // declaration order.
  SceneContent content;
  engine::testing::TestWorld world{{.contentRoot = content.dir.path(), .registerTypes = RegisterServicesComponents}};
  SceneSerivce* service = nullptr;
  std::vector<std::string> events;
  int startFrame = engine::Time::frameCount();
};

TEST_F(SceneServiceTest, BehindTheCoverTheSceneLoadsTwoFramesInAndTheCoverGoesTwoFramesAfter) {
  EXPECT_EQ(service->LastSceneId(), SceneId::None);
  startFrame = engine::Time::frameCount();
  service->LoadScene(SceneId::Main);
  EXPECT_TRUE(CoverUp());
  EXPECT_TRUE(service->_loadScreen->IsShowed());
  // Two frames to show and two to hide make four; six leaves room to catch a late extra event.
  world.StepFrames(6);
  // The cover's callback raises "showed" and asks for the scene, which loads within the same frame
  // 2. Hiding starts there and ends two frames later, at 4.
  EXPECT_THAT(events, ElementsAre("0 started Main", "0 start showing", "2 showed", "2 complete Main", "2 loaded Main",
                                  "4 hided"));
  EXPECT_FALSE(CoverUp());
  EXPECT_FALSE(service->loadingInProgress());
  EXPECT_EQ(service->CurrentScene(), SceneId::Main);
  EXPECT_EQ(service->LastSceneId(), SceneId::None) << "the scene left was no framework scene";

  // Main is active by now, so this second request records Main as the scene being left.
  service->LoadScene(SceneId::Main, false);
  EXPECT_EQ(service->LastSceneId(), SceneId::Main);
}

TEST_F(SceneServiceTest, ASecondRequestWhileBusyIsDroppedSoNoCoverShows) {
  service->LoadScene(SceneId::Main, false);
  service->LoadScene(SceneId::Main, true);
  EXPECT_FALSE(CoverUp());
  world.StepFrames(3);
  // A single "started" shows that the second request raised nothing. Without a cover the scene
  // arrives one frame after the request.
  EXPECT_THAT(events, ElementsAre("0 started Main", "0 start showing", "1 complete Main", "1 loaded Main"));
  EXPECT_FALSE(service->loadingInProgress());
}

TEST_F(SceneServiceTest, AnyOtherLoadRaisesCompleteWithNoneAndEndsABusyPeriod) {
  service->LoadScene(SceneId::Main, false);
  world.Step();
  // Drops the events of the first load, leaving just those of the direct engine load; startFrame
  // is unchanged, so they carry frame 2.
  events.clear();
  engine::SceneManager::LoadScene("Start");
  world.Step();
  EXPECT_THAT(events, ElementsAre("2 complete None", "2 loaded Start"));
  EXPECT_EQ(service->CurrentScene(), SceneId::None);
  EXPECT_FALSE(service->loadingInProgress());
}

TEST_F(SceneServiceTest, ASceneTheBuildLacksLeavesTheServiceIdleWithTheCoverHidden) {
  // The cover is asked for by default, so it goes up first and the lookup fails only two frames
  // later; hiding it takes two more.
  service->LoadScene(static_cast<SceneId>(7));
  world.StepFrames(6);
  EXPECT_THAT(world.log().Errors(), ElementsAre("SceneSerivce: no scene named '7' in the build; the current scene stays"));
  EXPECT_FALSE(CoverUp());
  EXPECT_FALSE(service->loadingInProgress());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Start");
  // The flag is checked right after the call, before any frame runs, which shows the request was
  // accepted.
  service->LoadScene(SceneId::Main, false);
  EXPECT_TRUE(service->loadingInProgress()) << "takes requests again";
}

// The scenes offered are the framework's that the build holds: None, then Main only where the
// build order names it.
TEST(SceneSerivceScenes, AreNoneAndEveryFrameworkSceneOfTheBuild) {
  // "MainMenu" begins with "Main" but must not count: names have to match in full.
  const struct {
    const char* build;
    std::vector<SceneId> scenes;
  } cases[] = {
      {R"({"scenes": ["Start", "Main"]})", {SceneId::None, SceneId::Main}},
      {R"({"scenes": ["Start", "MainMenu"]})", {SceneId::None}},
  };
  for (const auto& c : cases) {
    engine::testing::TempDir dir{"scene-list"};
    dir.Write("build.json", c.build);
    engine::testing::TestWorld world{{.contentRoot = dir.path(), .registerTypes = RegisterServicesComponents}};
    auto* service = world.CreateWith<SceneSerivce>("SceneSerivce");
    EXPECT_EQ(service->TotalScenes(), c.scenes) << c.build;
  }
}

TEST_F(SceneServiceTest, TheLoadButtonAsksForItsSceneWithOrWithoutTheCover) {
  for (bool cover : {false, true}) {
    auto* button = world.CreateWith<UiButtonLoadScene>("Load");
    // This shared_ptr shares an empty owner, so it points at the service without owning it and
    // never deletes the world's component. The null sound service makes the click silent.
    button->Construct(std::shared_ptr<SceneSerivce>(std::shared_ptr<SceneSerivce>(), service), nullptr);
    button->_sceneId = SceneId::Main;
    button->_withLoadScreen = cover;
    engine::PointerEventData click;
    button->OnPointerClick(click);
    EXPECT_TRUE(service->loadingInProgress());
    EXPECT_EQ(CoverUp(), cover);
    // Enough for the longer round with the cover, so the service is idle again before the next
    // button clicks.
    world.StepFrames(6);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
    EXPECT_FALSE(service->loadingInProgress());
  }
}

}  // namespace
}  // namespace Quor_common::Scenes
