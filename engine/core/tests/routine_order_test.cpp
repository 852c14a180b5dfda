/*
 * Checks the order in which routines resume within one frame's pass, and what happens when a stop,
 * an exception or a new start disturbs that pass. Hosts write to one journal, and each test
 * compares all of it, so an extra, early or late resumption fails. A routine runs to its first
 * wait inside StartCoroutine; later resumptions come from stepping the world. Routines due in the
 * same frame resume in start order, whichever kind of wait they used.
 */
#include "engine/core/routine_scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/tests/routine_journal.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using Host = JournalHost;

enum class Kind { Scaled, Real, Next, Until };

struct Wait {
  const char* name;
  Kind kind;
  float seconds = 0;  // Scaled, Real; Until: true from this time on
};

// Waits once and notes its name when resumed.
Routine WaitOnce(Host& h, Wait w) {
  switch (w.kind) {
    case Kind::Scaled: co_await WaitForSeconds(w.seconds); break;
    case Kind::Real: co_await WaitForSecondsRealtime(w.seconds); break;
    case Kind::Next: co_await NextFrame(); break;
    // Polled against game time: with 0.1 s frames, a limit of 0.25 first holds on frame 3.
    case Kind::Until: co_await WaitUntil([t = w.seconds] { return Time::time() >= t; }); break;
  }
  h.Note(w.name);
}

class RoutineOrder : public JournalTest<Host> {
 protected:
  RoutineScheduler& scheduler() { return world.world().routines(); }
};

struct OrderCase {
  const char* name;
  std::vector<Wait> started;  // in start order
  Journal expected;           // frames of 0.1 s
};

class DueTogether : public RoutineOrder, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DueTogether, ResumeInStartOrderWhateverTheirDeadlines) {
  Host* h = MakeHost();
  for (const Wait& w : GetParam().started) h->StartCoroutine(WaitOnce(*h, w));
  // Waits of 0.21, 0.25 and 0.29 s all end between frame 2 (0.2 s) and frame 3 (0.3 s), so they
  // come due together on frame 3. The fourth frame would expose a second resumption.
  world.StepFrames(4, 0.1f);
  EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Routine, DueTogether,
    ::testing::Values(
        OrderCase{"LaterStartedEarlierDeadline",
                  {{"late", Kind::Scaled, 0.29f}, {"early", Kind::Scaled, 0.21f}, {"mid", Kind::Scaled, 0.25f}},
                  {"late@3", "early@3", "mid@3"}},
        OrderCase{"TimedAndPolledInterleave",
                  {{"scaled", Kind::Scaled, 0.25f},
                   {"until", Kind::Until, 0.25f},
                   {"real", Kind::Real, 0.25f},
                   {"scaled2", Kind::Scaled, 0.21f},
                   {"until2", Kind::Until, 0.21f}},
                  {"scaled@3", "until@3", "real@3", "scaled2@3", "until2@3"}},
        OrderCase{"NextFrameBetweenTimedOnes",
                  {{"timed", Kind::Scaled, 0}, {"next", Kind::Next}, {"real", Kind::Real, 0}, {"next2", Kind::Next}},
                  {"timed@1", "next@1", "real@1", "next2@1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Notes every time it is resumed, waiting `seconds` of scaled time (or NaN) in between.
Routine Ticker(Host& h, std::string name, float seconds) {
  while (true) {
    h.Note(name);
    co_await WaitForSeconds(seconds);
  }
}

// Starts a timed and a next-frame routine from its first Update, before that frame's pass.
class StartsInUpdate : public Host {
 public:
  float seconds = 0;
  void Update() override {
    if (started_) return;
    started_ = true;
    StartCoroutine(Ticker(*this, "update timed", seconds));
    // The host comes in as a parameter because parameters are kept in the coroutine's own frame. A
    // capture would live in the temporary lambda object, which is gone by the time the routine
    // resumes.
    StartCoroutine([](Host& h) -> Routine {
      while (true) {
        h.Note("update next");
        co_await NextFrame();
      }
    }(*this));
  }

 private:
  bool started_ = false;
};

TEST_F(RoutineOrder, AWaitIssuedThisFrameIsNotDueThisFrame) {
  struct Case {
    const char* name;
    float seconds;
  };
  for (Case c : {Case{"zero", 0.f}, Case{"negative", -1.f}}) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Host* h = MakeHost();
    // Frames keep counting from one case to the next, so the expectations are relative to this
    // one.
    const std::int64_t f = Time::frameCount();
    h->StartCoroutine(Ticker(*h, "tick", c.seconds));
    // Started by another routine during the pass.
    h->StartCoroutine([](Host& host, float s) -> Routine {
      co_await NextFrame();
      host.StartCoroutine(Ticker(host, "started", s));
    }(*h, c.seconds));
    auto* u = world.CreateWith<StartsInUpdate>("updater");
    // Created without MakeHost, so the journal is set here, before the first step runs Update.
    u->journal = &journal;
    u->seconds = c.seconds;
    world.StepFrames(2, 0.1f);
    const auto at = [f](const char* n, std::int64_t d) { return std::string(n) + "@" + std::to_string(f + d); };
    // On frame 1 Update starts its two routines before the pass, and "started" begins during it.
    // Each notes itself once on that frame, even with a wait of zero or less. On frame 2 they all
    // resume in start order.
    EXPECT_THAT(journal, ElementsAre(at("tick", 0), at("update timed", 1), at("update next", 1), at("tick", 1),
                                     at("started", 1), at("tick", 2), at("update timed", 2), at("update next", 2),
                                     at("started", 2)));
    // Ends the endless tickers, so the next case starts with none left over.
    DestroyImmediate(&h->gameObject());
    DestroyImmediate(&u->gameObject());
  }
}

TEST_F(RoutineOrder, ANaNDeadlineNeverComesAndLeavesTheOthersInOrder) {
  Host* h = MakeHost();
  h->StartCoroutine(Ticker(*h, "a", 0.15f));
  // NaN compares false with every number, so it has no place in an ordering by deadline and could
  // upset its neighbours. Here a (0.15 s) must still come on frame 2, and b (0.05 s) on frames 1
  // and 2.
  Coroutine never = h->StartCoroutine(Ticker(*h, "nan", std::numeric_limits<float>::quiet_NaN()));
  h->StartCoroutine(Ticker(*h, "b", 0.05f));
  world.StepFrames(2, 0.1f);
  EXPECT_THAT(journal, ElementsAre("a@0", "nan@0", "b@0", "b@1", "a@2", "b@2"));
  EXPECT_TRUE(never.isRunning());
}

TEST_F(RoutineOrder, OneStoppedEarlierInThePassIsNotResumed) {
  for (Kind kind : {Kind::Scaled, Kind::Real, Kind::Next, Kind::Until}) {
    SCOPED_TRACE(static_cast<int>(kind));
    journal.clear();
    Host* h = MakeHost();
    Coroutine victim;
    // Started before the victim so that it resumes first. It gets a pointer because the victim's
    // handle is assigned later, though before the first step reads it.
    h->StartCoroutine([](Host& host, Coroutine* v) -> Routine {
      co_await WaitForSeconds(0);
      host.StopCoroutine(*v);
      host.Note("stopper");
    }(*h, &victim));
    victim = h->StartCoroutine([](Host& host, Kind k) -> Routine {
      Unwind guard{&host, "victim unwound"};
      co_await WaitOnce(host, {"victim", k, 0});
    }(*h, kind));
    const std::string f = std::to_string(Time::frameCount() + 1);
    world.StepFrames(2, 0.1f);
    // Stopping destroys the victim's coroutine frame inside StopCoroutine, so the guard notes
    // before the stopper does.
    EXPECT_THAT(journal, ElementsAre("victim unwound@" + f, "stopper@" + f));
    DestroyImmediate(&h->gameObject());
  }
}

TEST_F(RoutineOrder, AWaiterResumedInThePassWaitsAgainFromThisFrame) {
  Host* h = MakeHost();
  Coroutine first = h->StartCoroutine(WaitOnce(*h, {"first", Kind::Scaled, 0.05f}));
  h->StartCoroutine([](Host& host, Coroutine other) -> Routine {
    co_await other;
    host.Note("waiter");
    // Zero seconds counted from frame 1 means frame 2, even though the pass of frame 1 is still
    // going on.
    co_await WaitForSeconds(0);
    host.Note("waiter again");
  }(*h, first));
  h->StartCoroutine(Ticker(*h, "last", 0.05f));
  world.StepFrames(2, 0.1f);
  EXPECT_THAT(journal, ElementsAre("last@0", "first@1", "waiter@1", "last@1", "waiter again@2", "last@2"));
}

TEST_F(RoutineOrder, StopEverythingFromARoutineEndsTheRestOfThePass) {
  Host* h = MakeHost();
  h->StartCoroutine([](Host& host, RoutineScheduler& s) -> Routine {
    Unwind guard{&host, "stopper unwound"};
    co_await NextFrame();
    // Ends the other routine at once, while the calling one runs on to its next wait. A routine
    // started after this call isn't affected: it resumes on frame 2.
    s.StopEverything();
    host.Note("stopped everything");
    host.StartCoroutine(Ticker(host, "new", 0));
    co_await NextFrame();
    host.Note("never");
  }(*h, scheduler()));
  h->StartCoroutine([](Host& host) -> Routine {
    Unwind guard{&host, "other unwound"};
    co_await NextFrame();
    host.Note("never");
  }(*h));
  world.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("other unwound@1", "stopped everything@1", "new@1", "stopper unwound@1", "new@2"));
}

TEST_F(RoutineOrder, AConditionThatStopsItsOwnRoutineEndsItSafely) {
  Host* h = MakeHost();
  Coroutine self;
  self = h->StartCoroutine([](Host& host, Coroutine* me) -> Routine {
    Unwind guard{&host, "unwound"};
    // Captures enough to live outside the function object, and reads it after the stop. Named:
    // GCC 12 destroys a closure made inside a co_await twice when the frame is destroyed there.
    const std::string text = "a condition long enough to be allocated";
    // The stop destroys the coroutine frame, with its own text, while the condition is still
    // running. The condition reads its copy, so it must itself stay alive until it returns.
    auto condition = [&host, me, text] {
      host.StopCoroutine(*me);
      host.Note(text);
      return false;
    };
    // First evaluated on frame 1, when the handle behind me has been assigned.
    co_await WaitUntil(condition);
    host.Note("never");
  }(*h, &self));
  world.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("unwound@1", "a condition long enough to be allocated@1"));
  EXPECT_FALSE(self.isRunning());
}

TEST_F(RoutineOrder, AConditionThatThrowsIsLoggedAndEndsThatRoutineOnly) {
  Host* h = MakeHost();
  h->StartCoroutine([](Host& host) -> Routine {
    Unwind guard{&host, "unwound"};
    co_await WaitUntil([]() -> bool { throw std::runtime_error("condition failed"); });
  }(*h));
  // Started after the throwing one, so it shows that the pass goes on past the exception.
  h->StartCoroutine(WaitOnce(*h, {"other", Kind::Until, 0}));
  world.Step();
  EXPECT_THAT(journal, ElementsAre("unwound@1", "other@1"));
  ASSERT_EQ(world.log().messages().size(), 1u);
  EXPECT_EQ(world.log().messages()[0].text, "condition failed");
}

TEST_F(RoutineOrder, StoppedRoutinesDroppedInABatchLeaveTheRestOnTime) {
  Host* h = MakeHost();
  std::vector<Coroutine> handles;
  for (int i = 0; i < 8; ++i) handles.push_back(h->StartCoroutine(Ticker(*h, "r" + std::to_string(i), 0.15f)));
  h->StopCoroutine(handles[1]);
  h->StopCoroutine(handles[2]);
  h->StartCoroutine(Ticker(*h, "next", 0.35f));
  // Drops the notes made on starting. The 0.15 s waits then end on frame 2 and again on frame 4
  // (0.2 + 0.15 = 0.35 s), where the 0.35 s wait, started last, comes after them.
  journal.clear();
  world.StepFrames(4, 0.1f);
  // 8 started, 2 stopped and 1 added.
  EXPECT_EQ(scheduler().count(), 7u);
  EXPECT_THAT(journal, ElementsAre("r0@2", "r3@2", "r4@2", "r5@2", "r6@2", "r7@2", "r0@4", "r3@4", "r4@4", "r5@4",
                                   "r6@4", "r7@4", "next@4"));
}

}  // namespace
}  // namespace engine::testing
