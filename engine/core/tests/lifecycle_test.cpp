/*
 * Drives objects and behaviours through creation, activation, frames and shutdown, and compares
 * the hooks that ran with an exact expected order. Recorders append "name.Hook" to a shared
 * journal, and their callbacks let a test act or throw in the middle of a hook. Enabling and
 * disabling take effect at once, while Start and the update passes wait for world.Step(). Tests
 * clear the journal between phases so that each comparison covers just the latest calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/tests/recorder.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Lifecycle : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
};

TEST_F(Lifecycle, AwakeThenOnEnablePerComponentInsideAddComponentAndStartOnNextStep) {
  GameObject* o = world.CreateObject("A");
  AddRecorder(*o, journal, "a");
  Recorder* b = AddRecorder(*o, journal, "b");
  // Both hooks of a run before b is even added, so the calls are paired per component and not
  // grouped by hook.
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  journal.clear();
  (void)b;
  world.Step();
  // A step finishes one pass over the behaviours before the next begins: Start, then Update, then
  // LateUpdate.
  EXPECT_EQ(journal, (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledBehaviourOnActiveObjectIsAwokenButNotEnabledNorStarted) {
  GameObject* o = world.CreateObject("A");
  // The object is switched off first so that the recorder can be disabled before it wakes; on an
  // active object it would be enabled inside AddRecorder.
  o->SetActive(false);
  Recorder* r = AddRecorder(*o, journal, "r");
  r->SetEnabled(false);
  EXPECT_TRUE(journal.empty()) << "an inactive object gets nothing";
  o->SetActive(true);
  EXPECT_EQ(journal, (Journal{"r.Awake"}));
  world.Step();
  EXPECT_EQ(journal, (Journal{"r.Awake"}));
  r->SetEnabled(true);
  world.Step();
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectsGetNothingUntilActivatedAndThenDepthFirst) {
  GameObject* root = world.CreateObject("Root");
  root->SetActive(false);
  GameObject* child = world.CreateObject("Child", root);
  GameObject* grandchild = world.CreateObject("Grandchild", child);
  // The recorders are added as root, grandchild, child. The expected order is root, child,
  // grandchild, so it follows the tree and not the order of adding.
  AddRecorder(*root, journal, "root");
  AddRecorder(*grandchild, journal, "grand");
  AddRecorder(*child, journal, "child");
  EXPECT_TRUE(journal.empty());
  root->SetActive(true);
  EXPECT_EQ(journal, (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable", "grand.Awake",
                              "grand.OnEnable"}));
}

TEST_F(Lifecycle, SetActiveFalseDisablesChildrenAtOnceAndReenableDoesNotAwakeAgain) {
  GameObject* root = world.CreateObject("Root");
  GameObject* child = world.CreateObject("Child", root);
  AddRecorder(*root, journal, "root");
  AddRecorder(*child, journal, "child");
  // This step uses up the pending Start calls, so a second Start after reactivation would show in
  // the journal.
  world.Step();
  journal.clear();
  root->SetActive(false);
  EXPECT_EQ(journal, (Journal{"root.OnDisable", "child.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // The child is inactive only through its parent. Its own flag stays set, which is why
  // reactivating the root brings it back.
  EXPECT_TRUE(child->activeSelf());
  journal.clear();
  root->SetActive(true);
  EXPECT_EQ(journal, (Journal{"root.OnEnable", "child.OnEnable"}));
  journal.clear();
  world.Step();
  EXPECT_EQ(journal, (Journal{"root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate"}))
      << "Start runs only once";
}

TEST_F(Lifecycle, DisablingABehaviourCallsOnDisableAtOnceAndStopsItsUpdates) {
  GameObject* o = world.CreateObject("A");
  Recorder* r = AddRecorder(*o, journal, "r");
  world.Step();
  journal.clear();
  r->SetEnabled(false);
  EXPECT_EQ(journal, (Journal{"r.OnDisable"}));
  EXPECT_FALSE(r->isActiveAndEnabled());
  world.Step();
  r->SetEnabled(false);
  EXPECT_EQ(journal, (Journal{"r.OnDisable"})) << "no updates, and disabling twice does nothing";
  r->SetEnabled(true);
  world.Step();
  EXPECT_EQ(journal, (Journal{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, ABehaviourDisabledEarlierInThePassIsSkippedAndReenabledJoinsTheNextPass) {
  Recorder* first = AddRecorder(*world.CreateObject("A"), journal, "first");
  Recorder* second = AddRecorder(*world.CreateObject("B"), journal, "second");
  world.Step();
  // The toggles call their hooks immediately, inside first's Update. The second behaviour ends up
  // disabled, so neither remaining pass of this frame reaches it.
  first->onUpdate = [&](Recorder&) {
    second->SetEnabled(false);
    second->SetEnabled(true);
    second->SetEnabled(false);
  };
  journal.clear();
  world.Step();
  EXPECT_EQ(journal, (Journal{"first.Update", "second.OnDisable", "second.OnEnable", "second.OnDisable",
                              "first.LateUpdate"}));
  // Enabling in the middle of the Update pass is too late for that pass, but the LateUpdate pass
  // of the same step already includes it.
  first->onUpdate = [&](Recorder&) { second->SetEnabled(true); };
  journal.clear();
  world.Step();
  EXPECT_EQ(journal, (Journal{"first.Update", "second.OnEnable", "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(Lifecycle, StartIsSkippedWhileDisabledAndRunsOnceEnabledAgain) {
  GameObject* o = world.CreateObject("A");
  Recorder* r = AddRecorder(*o, journal, "r");
  // Disabled right after being added, the recorder has had Awake and OnEnable but is still owed
  // its Start.
  r->SetEnabled(false);
  world.Step();
  o->SetActive(false);
  // The object is inactive here, so setting the flag calls nothing. OnEnable comes later, when the
  // object is activated.
  r->SetEnabled(true);
  world.Step();
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  o->SetActive(true);
  world.Step();
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start", "r.Update",
                              "r.LateUpdate"}));
}

TEST_F(Lifecycle, PauseAndFocusReachOnlyActiveEnabledBehavioursAndThrowsAreLogged) {
  AddRecorder(*world.CreateObject("live"), journal, "live");
  Recorder* off = AddRecorder(*world.CreateObject("off"), journal, "off");
  off->SetEnabled(false);
  GameObject* hidden = world.CreateObject("hidden");
  AddRecorder(*hidden, journal, "hidden");
  hidden->SetActive(false);
  Recorder* bomb = AddRecorder(*world.CreateObject("bomb"), journal, "bomb");
  // The throw is an int, which carries no text of its own, so the log shows a general one.
  bomb->onDisable = [](Recorder&) { throw 42; };
  journal.clear();
  world.context().SetPaused(true);
  world.context().SetFocused(false);
  world.context().SetPaused(false);
  // A disabled behaviour and one on an inactive object are both left out. Each change reaches the
  // remaining two before the next change is made.
  EXPECT_EQ(journal, (Journal{"live.Pause", "bomb.Pause", "live.Blur", "bomb.Blur", "live.Resume", "bomb.Resume"}));
  bomb->SetEnabled(false);
  EXPECT_EQ(world.log().Texts(LogType::Exception), (std::vector<std::string>{"unknown exception"}));
}

TEST_F(Lifecycle, StartWaitsForTheNextStepInTheOrderBehavioursBecamePending) {
  GameObject* first = world.CreateObject("First");
  first->SetActive(false);
  GameObject* second = world.CreateObject("Second");
  AddRecorder(*first, journal, "first");
  AddRecorder(*second, journal, "second");
  first->SetActive(true);  // pending after second
  journal.clear();
  world.Step();
  // Start goes by when a behaviour became pending, so second leads. Update and LateUpdate do not
  // follow that order and put first ahead.
  EXPECT_THAT(journal, ElementsAre("second.Start", "first.Start", "first.Update", "second.Update", "first.LateUpdate",
                                   "second.LateUpdate"));
}

TEST_F(Lifecycle, BehaviourAddedDuringUpdateStartsAndUpdatesOnTheFollowingFrame) {
  GameObject* o = world.CreateObject("A");
  Recorder* spawner = AddRecorder(*o, journal, "spawner");
  bool spawned = false;
  spawner->onUpdate = [&](Recorder&) {
    // Without this guard every further frame would add another recorder and spoil the expected
    // journal.
    if (spawned) return;
    spawned = true;
    AddRecorder(*world.CreateObject("B"), journal, "late");
  };
  world.Step();
  journal.clear();
  world.Step();
  // The Start pass comes before the Update pass, so the newcomer starts ahead of its spawner's
  // Update and is updated in that same step.
  EXPECT_THAT(journal, ElementsAre("late.Start", "spawner.Update", "late.Update", "spawner.LateUpdate", "late.LateUpdate"));
}

TEST_F(Lifecycle, ObjectDestroyedInItsAwakeGetsNoFurtherCallsButDisableAndDestroy) {
  GameObject* o = world.CreateObject("Duplicate");
  // Keeping the object inactive leaves time to install the callback; otherwise Awake would already
  // have run inside AddRecorder.
  o->SetActive(false);
  Recorder* first = AddRecorder(*o, journal, "first");
  AddRecorder(*o, journal, "second");
  first->onAwake = [](Recorder& self) { Destroy(&self.gameObject()); };
  Ref<GameObject> handle(o);
  o->SetActive(true);
  EXPECT_TRUE(handle) << "a deferred destroy is carried out at the end of the frame";
  world.Step();
  // The destroy request in the first Awake stops activation on the spot: first is never enabled,
  // so it gets no OnDisable, and second never wakes, so it gets no OnDestroy either.
  EXPECT_EQ(journal, (Journal{"first.Awake", "first.OnDestroy"}));
  EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, ThrowingHookIsLoggedWithObjectAndTypeAndTheFrameGoesOn) {
  // The registered name is what the log shows in parentheses after the object's name.
  world.registry().Add<Recorder>("Recorder");
  GameObject* o = world.CreateObject("Bomb");
  Recorder* bomb = AddRecorder(*o, journal, "bomb");
  AddRecorder(*o, journal, "next");
  bomb->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  world.Step();
  // This must stop the test on failure, since the next lines read the first message.
  ASSERT_EQ(world.log().messages().size(), 1u);
  EXPECT_EQ(world.log().messages()[0].type, LogType::Exception);
  EXPECT_EQ(world.log().messages()[0].text, "boom");
  EXPECT_EQ(world.log().messages()[0].stack, "Bomb (Recorder)");
  // The last entry belongs to the recorder after the throwing one, which shows that the frame ran
  // through to its final pass.
  EXPECT_EQ(journal.back(), "next.LateUpdate");
}

TEST_F(Lifecycle, QuitSendsApplicationQuitThenTearsDownPersistentObjectsLast) {
  GameObject* kept = world.CreateObject("Kept");
  DontDestroyOnLoad(kept);
  AddRecorder(*kept, journal, "kept");
  AddRecorder(*world.CreateObject("Scene"), journal, "scene");
  journal.clear();
  world.context().Quit();
  // The quit hook reaches both objects before either is torn down. The kept object comes first in
  // that round but is destroyed last, after the ordinary scene, so scene objects can still rely on
  // it during their own teardown.
  EXPECT_EQ(journal, (Journal{"kept.OnApplicationQuit", "scene.OnApplicationQuit", "scene.OnDisable",
                              "scene.OnDestroy", "kept.OnDisable", "kept.OnDestroy"}));
}

}  // namespace
}  // namespace engine::testing
