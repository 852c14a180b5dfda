/*
 * Pins the order of work inside one frame by letting systems, behaviours and routines write to a
 * shared journal that is then compared entry by entry. Requests made during Update, such as
 * destroying an object, loading a scene or quitting, are carried out at fixed later points of the
 * same frame. Most tests take a warm-up step and clear the journal, so that Awake and Start do not
 * mix with the frame under test.
 */
#include "engine/core/context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/tests/recorder.h"
#include "engine/core/world.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Holds the journal by reference, so the tests declare the journal before the world that owns the
// system.
class SystemJournal : public FrameSystem {
 public:
  explicit SystemJournal(Journal& j) : journal_(j) {}
  void EarlyUpdate() override { journal_.push_back("EarlyUpdate"); }
  void FixedStep() override { journal_.push_back("FixedStep"); }
  void Animate() override { journal_.push_back("Animate"); }
  void Render() override { journal_.push_back("Render"); }

 private:
  Journal& journal_;
};

// Notes its fixed, update and late hooks; its routine notes its frame and end-of-frame waits.
class Ticker : public Behaviour {
 public:
  // Must be set before the first step, because the hooks write through it unchecked.
  Journal* journal = nullptr;
  std::function<void()> onUpdate;

  // Waits for the next frame before its first note, so starting it writes nothing. After that it
  // notes one "routine" and one "end of frame" per frame.
  Routine Loop() {
    while (true) {
      co_await NextFrame();
      journal->push_back("routine");
      co_await WaitForEndOfFrame();
      journal->push_back("end of frame");
    }
  }

 protected:
  void FixedUpdate() override { journal->push_back("FixedUpdate"); }
  void Update() override {
    journal->push_back("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { journal->push_back("LateUpdate"); }
};

TEST(Frame, RunsEveryPartInItsOrder) {
  Journal journal;
  TempDir content;
  content.Write("build.json", R"({"scenes": ["Next"]})");
  content.Write("Scenes/Next.scene.json", R"({"objects": [{"name": "Fresh"}]})");
  TestWorld world({.contentRoot = content.path(),
                   .install = [&](Context& c) { c.AddOwnedSystem(std::make_unique<SystemJournal>(journal)); }});
  world.context().scenes().sceneLoaded.Add([&](Scene s, LoadSceneMode) { journal.push_back("loaded " + s.name()); });
  Ticker* ticker = world.CreateWith<Ticker>("Ticker");
  ticker->journal = &journal;
  // Keeps the Ticker alive when Next replaces the scene; its last note comes after that load.
  DontDestroyOnLoad(ticker);
  ticker->StartCoroutine(ticker->Loop());
  Recorder* victim = AddRecorder(*world.CreateObject("Victim"), journal, "victim");
  // Gets the start-up hooks out of the way and leaves the routine waiting for the next frame.
  world.Step(0.f);
  journal.clear();
  // Both requests are made in Update but take effect between LateUpdate and Render.
  ticker->onUpdate = [&] {
    Destroy(&victim->gameObject());
    SceneManager::LoadScene("Next");
    journal.push_back("load asked");
  };

  // Two fixed steps fit into 0.05 seconds, so the pair FixedUpdate and FixedStep appears twice.
  // There is no "victim.Update": the persistent Ticker updates first and has destroyed the victim
  // before its turn.
  world.Step(0.05f);

  EXPECT_THAT(journal, ElementsAre("EarlyUpdate", "FixedUpdate", "FixedStep", "FixedUpdate", "FixedStep", "Update",
                                   "load asked", "routine", "Animate", "LateUpdate", "victim.OnDisable", "victim.OnDestroy", "loaded Next", "Render",
                                   "end of frame"));
}

class Faulty : public FrameSystem {
 public:
  void Animate() override { throw std::runtime_error("animation broke"); }
};

TEST(Frame, AThrowingFrameSystemIsLoggedAndTheFrameGoesOn) {
  Journal journal;
  TestWorld world({.install = [&](Context& c) {
    // Added before the journal system, so the throw comes first and the "Animate" entries prove
    // that the loop went on.
    c.AddOwnedSystem(std::make_unique<Faulty>());
    c.AddOwnedSystem(std::make_unique<SystemJournal>(journal));
  }});
  world.StepFrames(2, 0.f);
  // One entry per frame: a system that threw is called again in the next frame.
  EXPECT_EQ(world.log().Texts(LogType::Exception), (std::vector<std::string>{"animation broke", "animation broke"}));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Render"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Animate"), 2) << "the next system still runs";
}

TEST(Frame, UpdatesPersistentObjectsFirstThenEachSceneDepthFirst) {
  Journal journal;
  TestWorld world;
  GameObject* first = world.CreateObject("first");
  AddRecorder(*first, journal, "first");
  AddRecorder(*world.CreateObject("child", first), journal, "child");
  GameObject* kept = world.CreateObject("kept");
  AddRecorder(*kept, journal, "kept");
  DontDestroyOnLoad(kept);
  AddRecorder(*world.CreateObject("last"), journal, "last");
  SceneData& other = world.world().CreateScene("Other", "", -1);
  AddRecorder(*world.world().NewObject("other", other.handle), journal, "other");
  // Moves first and its child behind last, so the expected order follows the sibling order and not
  // the order of creation.
  first->transform().SetAsLastSibling();
  world.Step();
  journal.clear();
  world.Step();
  // Keeps the Update entries only; the other hooks would hide the order being tested.
  std::erase_if(journal, [](const std::string& e) { return !e.ends_with(".Update"); });
  EXPECT_THAT(journal, ElementsAre("kept.Update", "last.Update", "first.Update", "child.Update", "other.Update"));
}

// The frame in which Quit is asked still runs LateUpdate, then come the quit hook and the
// teardown. The second step must add nothing to the eight entries.
TEST(Frame, QuitAskedDuringAFrameHappensAtItsEndAndLaterStepsDoNothing) {
  Journal journal;
  TestWorld world;
  Recorder* r = AddRecorder(*world.CreateObject("a"), journal, "a");
  r->onUpdate = [&](Recorder&) { world.context().Quit(); };
  world.Step();
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                   "a.OnApplicationQuit", "a.OnDisable", "a.OnDestroy"));
  world.Step();
  EXPECT_EQ(journal.size(), 8u);
}

}  // namespace
}  // namespace engine::testing
