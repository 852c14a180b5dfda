/*
 * Checks destruction through a journal that recorder behaviours write their lifecycle calls to.
 * Each test builds started objects, destroys them at once or at the frame end, steps the world and
 * compares the exact order of entries. The cases cover what a scheduled object still receives, how
 * children follow their parent, delays, single components, and hooks that create or destroy
 * objects during teardown. Ref handles show when an object is really gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/find.h"
#include "engine/core/tests/recorder.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Destroying : public ::testing::Test {
 protected:
  // Two recorders on one started object: "on" enabled, "off" disabled (but awoken).
  GameObject* MakeStarted(const std::string& name) {
    GameObject* o = world.CreateObject(name);
    on = AddRecorder(*o, journal, name + ".on");
    off = AddRecorder(*o, journal, name + ".off");
    off->SetEnabled(false);
    // This step gets the start-up calls over with, and the clear drops them, so a test's journal
    // holds just what it causes itself.
    world.Step();
    journal.clear();
    return o;
  }

  // Declared before world so that it is destroyed after it: recorders write to the journal through
  // a pointer, and teardown of the world may still call their hooks.
  Journal journal;
  TestWorld world;
  // Each MakeStarted call overwrites both pointers, so a test that makes two objects must save the
  // first pair if it needs it.
  Recorder* on = nullptr;
  Recorder* off = nullptr;
};

TEST_F(Destroying, IsDeferredToTheFrameEndWhereEnabledOnesAreDisabledThenAllAwokenOnesDestroyed) {
  GameObject* o = MakeStarted("a");
  // Destroying from inside Update lets the current call finish; the same frame then skips
  // LateUpdate and tears the object down at its end.
  on->onUpdate = [](Recorder& self) { Destroy(&self.gameObject()); };
  world.Step();
  EXPECT_EQ(journal, (Journal{"a.on.Update", "a.on.OnDisable", "a.on.OnDestroy", "a.off.OnDestroy"}))
      << "no LateUpdate once scheduled";
  (void)o;
  EXPECT_EQ(Find("a"), nullptr);
}

// Something done to an object between Destroy and the frame end. Every case expects the same
// journal, so none of these acts may add a call.
struct AfterDestroy {
  const char* name;
  std::function<void(GameObject&, Recorder& on, Recorder& off, Journal&)> act;
};

class ScheduledObject : public Destroying, public ::testing::WithParamInterface<AfterDestroy> {};

TEST_P(ScheduledObject, GetsNoCreationEnableStartOrUpdateCalls) {
  GameObject* o = MakeStarted("a");
  Destroy(o);
  GetParam().act(*o, *on, *off, journal);
  world.Step();
  EXPECT_THAT(journal, ElementsAre("a.on.OnDisable", "a.on.OnDestroy", "a.off.OnDestroy"));
}

INSTANTIATE_TEST_SUITE_P(
    Destroy, ScheduledObject,
    ::testing::Values(AfterDestroy{"Nothing", [](GameObject&, Recorder&, Recorder&, Journal&) {}},
                      AfterDestroy{"EnableTheDisabledOne",
                                   [](GameObject&, Recorder&, Recorder& off, Journal&) { off.SetEnabled(true); }},
                      AfterDestroy{"AddABehaviour",
                                   [](GameObject& o, Recorder&, Recorder&, Journal& j) { AddRecorder(o, j, "late"); }},
                      AfterDestroy{"AddAnActiveChild",
                                   [](GameObject& o, Recorder&, Recorder&, Journal& j) {
                                     GameObject* c = GameObject::Create("c");
                                     c->transform().SetParent(&o.transform());
                                     // The child is switched off while its recorder is added, so
                                     // activating it is the step that would bring Awake and
                                     // OnEnable if its parent were not scheduled.
                                     c->SetActive(false);
                                     AddRecorder(*c, j, "child");
                                     c->SetActive(true);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Destroying, ObjectScheduledDuringAwakeIsNeitherEnabledNorStarted) {
  GameObject* o = world.CreateObject("dup");
  // Both recorders are added while the object is inactive, so a single SetActive wakes them in
  // order. The first one's Awake schedules the object: the second is never awoken and so gets no
  // OnDestroy, and the first was never enabled and so gets no OnDisable.
  o->SetActive(false);
  Recorder* first = AddRecorder(*o, journal, "first");
  AddRecorder(*o, journal, "second");
  first->onAwake = [](Recorder& self) { Destroy(&self.gameObject()); };
  o->SetActive(true);
  world.Step();
  EXPECT_EQ(journal, (Journal{"first.Awake", "first.OnDestroy"}));
}

TEST_F(Destroying, ChildrenGoWithTheirParentDisabledFirstThenDestroyed) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "immediate" : "deferred");
    GameObject* root = world.CreateObject("root");
    GameObject* child = world.CreateObject("child", root);
    AddRecorder(*root, journal, "root");
    AddRecorder(*child, journal, "child");
    AddRecorder(*world.CreateObject("leaf", child), journal, "leaf");
    Ref<GameObject> leaf(child->children().front());
    world.Step();
    journal.clear();
    if (immediate) {
      DestroyImmediate(root);
      EXPECT_FALSE(leaf) << "at once";
    } else {
      Destroy(root);
      EXPECT_TRUE(leaf) << "until the frame end";
      world.Step();
      // The deferred pass runs a whole frame, so entries other than teardown are dropped to let
      // both passes share one expected journal.
      std::erase_if(journal, [](const std::string& e) { return !e.ends_with("OnDisable") && !e.ends_with("OnDestroy"); });
    }
    EXPECT_EQ(journal, (Journal{"root.OnDisable", "child.OnDisable", "leaf.OnDisable", "root.OnDestroy",
                                "child.OnDestroy", "leaf.OnDestroy"}));
    EXPECT_FALSE(leaf);
    journal.clear();
  }
}

// Which children go is settled from the hierarchy at the frame end, not at the Destroy call. The
// child has left by then, so it gets its normal updates in that frame and in the next.
TEST_F(Destroying, ChildMovedOutBeforeTheFrameEndSurvives) {
  GameObject* root = MakeStarted("root");
  GameObject* child = world.CreateObject("child", root);
  AddRecorder(*child, journal, "child");
  world.Step();
  journal.clear();
  Destroy(root);
  child->transform().SetParent(nullptr);
  world.Step();
  EXPECT_THAT(journal, ElementsAre("child.Update", "child.LateUpdate", "root.on.OnDisable", "root.on.OnDestroy",
                                   "root.off.OnDestroy"));
  journal.clear();
  world.Step();
  EXPECT_THAT(journal, ElementsAre("child.Update", "child.LateUpdate"));
}

TEST_F(Destroying, WithADelayWaitsForThatMuchScaledTime) {
  GameObject* o = MakeStarted("a");
  Ref<GameObject> ref(o);
  world.Step(0.1f);
  Destroy(o, 0.5f);
  EXPECT_FALSE(o->isDestroyScheduled()) << "a delayed destroy is not yet scheduled";
  // Four frames make 0.4 of the 0.5 seconds. The ten frames at time scale 0 add nothing, and the
  // one after them reaches 0.5, where the object goes.
  world.StepFrames(4, 0.1f);
  EXPECT_TRUE(ref) << "at time " << Time::time();
  Time::SetTimeScale(0);
  world.StepFrames(10, 0.1f);
  EXPECT_TRUE(ref) << "frozen while time stands still";
  Time::SetTimeScale(1);
  world.Step(0.1f);
  EXPECT_FALSE(ref) << "at time " << Time::time();
}

TEST_F(Destroying, AComponentGoesAloneAndItsObjectStays) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "immediate" : "deferred");
    GameObject* o = MakeStarted("a");
    Ref<Recorder> ref(on);
    if (immediate) {
      DestroyImmediate(on);
    } else {
      Destroy(on);
      EXPECT_TRUE(on->isDestroyScheduled());
      EXPECT_EQ(o->GetComponent<Recorder>(), on) << "still there until the frame end";
      world.Step();
    }
    EXPECT_EQ(journal, (Journal{"a.on.OnDisable", "a.on.OnDestroy"})) << "no Update once scheduled";
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponents<Recorder>(), (std::vector<Recorder*>{off}));
    EXPECT_TRUE(o->IsAlive());
    // Clears the object away so the second pass starts with a new one of the same name.
    DestroyImmediate(o);
    journal.clear();
  }
}

TEST_F(Destroying, TransformCannotBeRemoved) {
  GameObject* o = world.CreateObject("a");
  for (bool immediate : {false, true}) {
    if (immediate)
      DestroyImmediate(&o->transform());
    else
      Destroy(&o->transform());
    world.Step();
    EXPECT_TRUE(o->transform().IsAlive());
    // The log is not cleared between passes, so the count grows: one assertion after the deferred
    // pass, two after the immediate one.
    ASSERT_EQ(world.log().Texts(LogType::Assert).size(), immediate ? 2u : 1u);
  }
}

TEST_F(Destroying, ImmediateDuringItsOwnUpdateLeavesTheRestOfTheFrameSound) {
  GameObject* self = MakeStarted("self");
  // Saved because the next MakeStarted points on at the other object's recorder.
  Recorder* selfOn = on;
  GameObject* later = MakeStarted("later");
  Ref<GameObject> laterRef(later);
  selfOn->onUpdate = [&](Recorder& r) {
    DestroyImmediate(&r.gameObject());
    DestroyImmediate(laterRef.get());
    // The recorder is used after its own object was destroyed, so its memory must last at least
    // until this callback returns. The object called later is destroyed before its turn and gets
    // no Update; the second step below shows that nothing is called again.
    r.journal->push_back(r.label + " still readable");
  };
  world.Step();
  world.Step();
  EXPECT_EQ(journal, (Journal{"self.on.Update", "self.on.OnDisable", "self.on.OnDestroy", "self.off.OnDestroy",
                              "later.on.OnDisable", "later.on.OnDestroy", "later.off.OnDestroy",
                              "self.on still readable"}));
  (void)self;
}

TEST_F(Destroying, ObjectsMadeByTeardownHooksUnderTheDyingObjectGoToo) {
  GameObject* root = MakeStarted("root");
  Ref<GameObject> spawned;
  Ref<GameObject> late;
  // The extra object is active and has no parent when its recorder is added, so it gets Awake and
  // OnEnable. Once parented it joins the teardown: it is disabled with the tree and destroyed
  // after the root.
  on->onDisable = [&](Recorder& self) {
    GameObject* extra = GameObject::Create("extra");
    AddRecorder(*extra, journal, "extra");
    extra->transform().SetParent(&self.transform());
    spawned = extra;
  };
  // Here the child is parented before its recorder is added. It is already part of a dying tree,
  // so the recorder gets no calls at all, not even OnDestroy.
  on->onDestroy = [&](Recorder& self) {
    GameObject* child = GameObject::Create("late");
    child->transform().SetParent(&self.transform());
    AddRecorder(*child, journal, "late");
    late = child;
  };
  DestroyImmediate(root);
  EXPECT_FALSE(spawned);
  EXPECT_FALSE(late);
  EXPECT_THAT(journal, ElementsAre("root.on.OnDisable", "extra.Awake", "extra.OnEnable", "extra.OnDisable",
                                   "root.on.OnDestroy", "root.off.OnDestroy", "extra.OnDestroy"))
      << "a child added under a dying object is scheduled with it and gets nothing";
  world.Step();
  EXPECT_TRUE(world.log().Errors().empty());
}

TEST_F(Destroying, AnObjectThatATeardownHookDestroysAtOnceHasEachHookOnce) {
  GameObject* root = MakeStarted("root");
  Recorder* rootOn = on;
  GameObject* child = MakeStarted("child");
  child->transform().SetParent(&root->transform());
  Ref<GameObject> childRef(child);
  // The child's whole teardown runs nested inside the root's OnDisable. The root's own pass must
  // then skip the child, or its hooks would run twice.
  rootOn->onDisable = [&](Recorder&) { DestroyImmediate(childRef.get()); };
  DestroyImmediate(root);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(journal, (Journal{"root.on.OnDisable", "child.on.OnDisable", "child.on.OnDestroy", "child.off.OnDestroy",
                              "root.on.OnDestroy", "root.off.OnDestroy"}));
  world.Step();
  EXPECT_TRUE(world.log().Errors().empty());
}

TEST_F(Destroying, ABehaviourGoneBeforeItsFirstFrameLeavesNothingBehind) {
  GameObject* o = world.CreateObject("early");
  // The weak pointer watches the life token without keeping it alive. It is checked before any
  // frame runs, so the pending start must already have let go of it; the later step confirms that
  // Start is not called.
  std::weak_ptr<detail::LifeToken> life = AddRecorder(*o, journal, "early")->lifeToken();
  DestroyImmediate(o);
  world.world().FlushDestroys(0);
  EXPECT_TRUE(life.expired()) << "its start, still pending, holds it";
  world.Step();
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("early.Start")));
}

TEST_F(Destroying, TwiceOrNullIsHarmless) {
  GameObject* o = MakeStarted("a");
  Destroy(o);
  // A second request for a scheduled object adds nothing: each hook still runs once.
  Destroy(o);
  Destroy(nullptr);
  DestroyImmediate(nullptr);
  world.Step();
  EXPECT_THAT(journal, ElementsAre("a.on.OnDisable", "a.on.OnDestroy", "a.off.OnDestroy"));
}

}  // namespace
}  // namespace engine::testing
