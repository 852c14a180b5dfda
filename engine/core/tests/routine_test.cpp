/*
 * Covers the life of a routine: its start, the kinds of wait, nesting, and the ways it ends.
 * StartCoroutine runs the body to its first wait and gives a handle, and stepping the world
 * resumes it. Finishing, a stop, an exception or the loss of its host ends it. Routines note their
 * progress in the shared journal and guards note when a coroutine frame is torn down, so one
 * comparison checks order, timing and cleanup.
 */
#include "engine/core/routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/tests/routine_journal.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
class Host : public JournalHost {
 public:
  // Notes the name count times, one frame apart, then the end. With count 2 and a start on frame
  // 0, that is frames 0 and 1, and the end on frame 2. The name is taken by value so that it lives
  // in the coroutine's own frame.
  Routine Ticks(std::string name, int count) {
    for (int i = 0; i < count; ++i) {
      Note(name);
      co_await NextFrame();
    }
    Note(name + " end");
  }
};

class Routines : public JournalTest<Host> {};

TEST_F(Routines, RunAtOnceUpToTheirFirstWaitInsideTheStartingCall) {
  Host* h = MakeHost();
  Coroutine handle = h->StartCoroutine(h->Ticks("t", 2));
  EXPECT_EQ(journal, (Journal{"t@0"}));
  EXPECT_TRUE(handle.isRunning());
  world.StepFrames(3);
  EXPECT_EQ(journal, (Journal{"t@0", "t@1", "t end@2"}));
  EXPECT_FALSE(handle.isRunning());
}

struct WaitCase {
  const char* name;
  float timeScale;
  // A plain function pointer, so the lambdas in the cases can't capture anything. What a routine
  // needs after a wait comes in through its parameters.
  Routine (*make)(Host&);
  std::int64_t resumeFrame;  // frames of 0.1 s from frame 0
};

// Ends on the second frame after its start.
Routine Inner(Host& h) {
  co_await NextFrame();
  co_await NextFrame();
  h.Note("inner end");
}

class Waits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Waits, ResumeOnTheirFrame) {
  Host* h = MakeHost();
  Time::SetTimeScale(GetParam().timeScale);
  h->StartCoroutine(GetParam().make(*h));
  world.StepFrames(8, 0.1f);
  ASSERT_FALSE(journal.empty());
  // Looks at the last note because the cases that use Inner write one before it.
  EXPECT_EQ(journal.back(), "resumed@" + std::to_string(GetParam().resumeFrame));
}

INSTANTIATE_TEST_SUITE_P(
    Routine, Waits,
    ::testing::Values(
        WaitCase{"NextFrame", 1,
                 [](Host& h) -> Routine {
                   co_await NextFrame();
                   h.Note("resumed");
                 },
                 1},
        WaitCase{"ZeroSecondsStillWaitsAFrame", 1,
                 [](Host& h) -> Routine {
                   co_await WaitForSeconds(0);
                   h.Note("resumed");
                 },
                 1},
        WaitCase{"ScaledSeconds", 1,
                 [](Host& h) -> Routine {
                   co_await WaitForSeconds(0.25f);
                   h.Note("resumed");
                 },
                 3},
        WaitCase{"ScaledSecondsAtHalfSpeed", 0.5f,
                 [](Host& h) -> Routine {
                   // At half speed a 0.1 s frame adds 0.05 s of game time, so 0.25 s takes 5
                   // frames instead of 3.
                   co_await WaitForSeconds(0.25f);
                   h.Note("resumed");
                 },
                 5},
        WaitCase{"RealSecondsIgnoreTheScale", 0.5f,
                 [](Host& h) -> Routine {
                   co_await WaitForSecondsRealtime(0.25f);
                   h.Note("resumed");
                 },
                 3},
        WaitCase{"EndOfFrame", 1,
                 [](Host& h) -> Routine {
                   co_await WaitForEndOfFrame();
                   h.Note("resumed");
                 },
                 1},
        WaitCase{"Until", 1,
                 [](Host& h) -> Routine {
                   co_await WaitUntil([] { return Time::frameCount() >= 3; });
                   h.Note("resumed");
                 },
                 3},
        WaitCase{"While", 1,
                 [](Host& h) -> Routine {
                   co_await WaitWhile([] { return Time::frameCount() < 2; });
                   h.Note("resumed");
                 },
                 2},
        WaitCase{"NestedRoutineResumesTheWaiterInTheSameStep", 1,
                 [](Host& h) -> Routine {
                   // Inner ends on frame 2 and the waiter goes on at once; leaving it to the next
                   // pass would give frame 3.
                   co_await Inner(h);
                   h.Note("resumed");
                 },
                 2},
        WaitCase{"AnotherStartedRoutine", 1,
                 [](Host& h) -> Routine {
                   Coroutine other = h.StartCoroutine(Inner(h));
                   co_await other;
                   h.Note("resumed");
                 },
                 2},
        WaitCase{"AFinishedRoutineDoesNotWait", 1,
                 [](Host& h) -> Routine {
                   co_await NextFrame();
                   // An empty handle counts as finished, so this goes straight on and the routine
                   // stays on frame 1.
                   co_await Coroutine();
                   h.Note("resumed");
                 },
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, ResumeInTheOrderTheyWereStarted) {
  Host* first = MakeHost("first");
  Host* second = MakeHost("second");
  // Started on the second host first, so that start order and host creation order disagree.
  second->StartCoroutine(second->Ticks("b", 3));
  first->StartCoroutine(first->Ticks("a", 3));
  world.Step();
  // Started between frames 1 and 2: it notes itself at once with frame 1 and takes the last place
  // from then on.
  first->StartCoroutine(first->Ticks("c", 2));
  world.Step();
  EXPECT_THAT(journal, ElementsAre("b@0", "a@0", "b@1", "a@1", "c@1", "b@2", "a@2", "c@2"));
}

Routine Starter(Host& h) {
  h.Note("starter");
  // Runs the new routine to its first wait before this call returns, so its note falls between the
  // starter's two.
  h.StartCoroutine(h.Ticks("started", 2));
  h.Note("starter goes on");
  co_await NextFrame();
  h.Note("starter again");
}

TEST_F(Routines, StartedFromInsideARoutineRunAtOnceAndResumeAfterTheirStarter) {
  Host* h = MakeHost();
  h->StartCoroutine(Starter(*h));
  world.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("starter@0", "started@0", "starter goes on@0", "starter again@1", "started@1",
                                   "started end@2"));
}

struct StopCase {
  const char* name;
  void (*stop)(Host& h, const Coroutine& handle);
};

class Stopping : public Routines, public ::testing::WithParamInterface<StopCase> {};

Routine Guarded(Host& h) {
  // Its destructor writes to the host, so the coroutine frame has to be destroyed while the host
  // still exists.
  Unwind guard{&h, "unwound"};
  while (true) {
    h.Note("tick");
    co_await NextFrame();
  }
}

TEST_P(Stopping, EndsTheRoutineAndUnwindsItsFrame) {
  Host* h = MakeHost();
  Coroutine handle = h->StartCoroutine(Guarded(*h));
  world.Step();
  // Called between frames, outside any routine, so the unwinding happens within the call and the
  // guard notes frame 1. The two steps after it would reveal a routine that still ticks.
  GetParam().stop(*h, handle);
  world.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("tick@0", "tick@1", "unwound@1"));
  EXPECT_FALSE(handle.isRunning());
  EXPECT_TRUE(world.log().Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Routine, Stopping,
    ::testing::Values(StopCase{"ByHandle", [](Host& h, const Coroutine& c) { h.StopCoroutine(c); }},
                      StopCase{"All", [](Host& h, const Coroutine&) { h.StopAllCoroutines(); }},
                      StopCase{"DeactivatingTheHost", [](Host& h, const Coroutine&) { h.gameObject().SetActive(false); }},
                      StopCase{"DeactivatingAnAncestor",
                               [](Host& h, const Coroutine&) {
                                 GameObject* parent = GameObject::Create("parent");
                                 h.transform().SetParent(&parent->transform());
                                 parent->SetActive(false);
                               }},
                      StopCase{"DestroyingTheHostImmediately",
                               [](Host& h, const Coroutine&) { DestroyImmediate(&h.gameObject()); }},
                      StopCase{"DestroyingTheComponent", [](Host& h, const Coroutine&) { DestroyImmediate(&h); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, DeferredDestroyOfTheHostEndsThemAtTheFrameEnd) {
  Host* h = MakeHost();
  h->StartCoroutine(Guarded(*h));
  // Asked for on frame 0, yet carried out at the end of the next stepped frame, so one more tick
  // comes through.
  Destroy(&h->gameObject());
  world.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("tick@0", "tick@1", "unwound@1"));
}

TEST_F(Routines, DisablingTheHostComponentDoesNotStopThem) {
  Host* h = MakeHost();
  h->StartCoroutine(h->Ticks("t", 2));
  // Unlike deactivating the game object, this leaves the routines running.
  h->SetEnabled(false);
  world.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("t@0", "t@1", "t end@2"));
}

// Takes a pointer because the handle exists only after StartCoroutine returns. It is read after
// the first wait, when the caller has assigned it.
Routine StopsItself(Host& h, Coroutine* self) {
  Unwind guard{&h, "unwound"};
  co_await NextFrame();
  // A coroutine frame can't be destroyed while its own code is executing, so the stop takes effect
  // at the next co_await, still on frame 1.
  h.StopCoroutine(*self);
  h.Note("runs on to its next wait");
  co_await NextFrame();
  h.Note("never");
}

Routine StopsAll(Host& h) {
  Unwind guard{&h, "all unwound"};
  co_await NextFrame();
  h.StopAllCoroutines();
  h.Note("stopped all");
  co_await NextFrame();
  h.Note("never");
}

TEST_F(Routines, StoppedFromInsideEndAtTheirNextWait) {
  Host* h = MakeHost();
  Coroutine self;
  self = h->StartCoroutine(StopsItself(*h, &self));
  h->StartCoroutine(h->Ticks("other", 3));
  world.StepFrames(3);
  EXPECT_THAT(journal, ElementsAre("other@0", "runs on to its next wait@1", "unwound@1", "other@1", "other@2",
                                   "other end@3"));
  // The world is at frame 3 by now. On frame 4 "mine" resumes first, having started first, and is
  // then stopped, so its third note never comes.
  journal.clear();
  h->StartCoroutine(h->Ticks("mine", 3));
  h->StartCoroutine(StopsAll(*h));
  world.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("mine@3", "mine@4", "stopped all@4", "all unwound@4"));
}

Routine Waiter(Host& h, Coroutine other) {
  co_await other;
  h.Note("waiter resumed");
}

TEST_F(Routines, WaitingForAStoppedRoutineResumesWhenItStops) {
  Host* h = MakeHost();
  Coroutine forever = h->StartCoroutine(Guarded(*h));
  h->StartCoroutine(Waiter(*h, forever));
  world.Step();
  // No step follows, so the waiter must be resumed inside this call, after the stopped routine has
  // unwound.
  h->StopCoroutine(forever);
  EXPECT_THAT(journal, ElementsAre("tick@0", "tick@1", "unwound@1", "waiter resumed@1"));
}

TEST_F(Routines, StartOnAnInactiveObjectLogsAnErrorAndGivesAnEmptyHandle) {
  Host* h = MakeHost("Sleeper");
  h->gameObject().SetActive(false);
  // Calling Ticks merely creates the routine. Its body waits for StartCoroutine, which refuses
  // here and returns an empty handle.
  Coroutine handle = h->StartCoroutine(h->Ticks("t", 1));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(journal.empty()) << "the body never runs";
  EXPECT_EQ(world.log().Errors(), (std::vector<std::string>{
                                      "ROUTINE: Coroutine couldn't be started because the game object 'Sleeper' is "
                                      "inactive"}));
}

TEST_F(Routines, AScaledWaitFreezesAtTimeScaleZeroWhileARealTimeWaitGoesOn) {
  Host* h = MakeHost();
  h->StartCoroutine([](Host& host) -> Routine {
    co_await WaitForSeconds(0.2f);
    host.Note("scaled");
  }(*h));
  h->StartCoroutine([](Host& host) -> Routine {
    co_await WaitForSecondsRealtime(0.2f);
    host.Note("real");
  }(*h));
  // Set after both waits have begun. Ten frames of real time pass while game time stands still, so
  // the scaled 0.2 s are made up by the two frames that follow, ending on frame 12.
  Time::SetTimeScale(0);
  world.StepFrames(10, 0.1f);
  EXPECT_THAT(journal, ElementsAre("real@2"));
  Time::SetTimeScale(1);
  world.StepFrames(2, 0.1f);
  EXPECT_THAT(journal, ElementsAre("real@2", "scaled@12"));
}

class LastWords : public Host {
 protected:
  void OnDestroy() override {
    if (!StartCoroutine(Ticks("last words", 1))) Note("refused");
  }
};

TEST_F(Routines, ABehaviourWhoseDestroyHasBegunCannotStartNewOnes) {
  world.registry().Add<LastWords>("LastWords");
  auto* h = world.CreateWith<LastWords>("Dying");
  h->journal = &journal;
  DestroyImmediate(h);
  world.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("refused@0"));
  EXPECT_EQ(world.log().Errors(), (std::vector<std::string>{
                                      "ROUTINE: Coroutine couldn't be started because Dying (LastWords) is being "
                                      "destroyed"}));
}

Routine Throws(Host& h) {
  Unwind guard{&h, "thrower unwound"};
  // Makes the exception come up during a step and not inside StartCoroutine.
  co_await NextFrame();
  throw std::runtime_error("routine failed");
}

Routine ThrowsInside(Host& h) {
  // The exception passes through this wait into the outer routine, which doesn't catch it, so both
  // end and a single message is logged.
  co_await Throws(h);
  h.Note("never");
}

TEST_F(Routines, AnExceptionIsLoggedAndEndsThatRoutineOnly) {
  world.registry().Add<Host>("Host");
  for (bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "nested" : "direct");
    Host* h = MakeHost("Thrower");
    h->StartCoroutine(nested ? ThrowsInside(*h) : Throws(*h));
    h->StartCoroutine(h->Ticks("other", 2));
    // Cleared after the starts, so the first note of "other" is dropped. After two steps f is the
    // last frame, and f - 1 the one in which the exception was thrown.
    world.log().Clear();
    journal.clear();
    world.StepFrames(2);
    std::int64_t f = Time::frameCount();
    EXPECT_THAT(journal, ElementsAre("thrower unwound@" + std::to_string(f - 1), "other@" + std::to_string(f - 1),
                                     "other end@" + std::to_string(f)));
    ASSERT_EQ(world.log().messages().size(), 1u);
    EXPECT_EQ(world.log().messages()[0].type, LogType::Exception);
    EXPECT_EQ(world.log().messages()[0].text, "routine failed");
    EXPECT_EQ(world.log().messages()[0].stack, "Thrower (Host)");
    DestroyImmediate(&h->gameObject());
  }
}

Routine Quits(Host& h, Context& context) {
  Unwind guard{&h, "unwound"};
  co_await NextFrame();
  // Works like a stop from inside: the running routine goes on to its next wait and is unwound
  // there, still on frame 1.
  context.Quit();
  h.Note("after quit");
  co_await NextFrame();
  h.Note("never");
}

TEST_F(Routines, QuittingFromInsideARoutineEndsItAtItsNextWait) {
  Host* h = MakeHost();
  h->StartCoroutine(Quits(*h, world.context()));
  world.StepFrames(3);
  EXPECT_THAT(journal, ElementsAre("after quit@1", "unwound@1"));
}

}  // namespace
}  // namespace engine::testing
