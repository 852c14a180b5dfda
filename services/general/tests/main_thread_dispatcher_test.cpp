/*
 * Drives the dispatcher through world steps, each of which lets it drain once, and reads the
 * outcome from a journal of strings. The tests cover thread and order, work queued during a drain,
 * failures, routines that span frames, and a queue that outlives its dispatcher. Worker threads
 * are joined before the journal is checked, so it needs no lock of its own.
 */
#include "services/general/main_thread_dispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"
#include "services/register_services.h"

namespace QuorSubmodules::QuorCommon::General {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

engine::Routine TwoSteps(std::vector<std::string>* journal) {
  journal->push_back("first step");
  co_await engine::NextFrame();
  journal->push_back("second step");
}

// A zero wait polls without blocking. Blocking on an unfinished task would hang, because the drain
// that completes it is run by this same thread.
bool IsReady(std::future<bool>& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

class MainThreadDispatcherTest : public ::testing::Test {
 protected:
  // Declared before the world so that it is destroyed after it, as actions and routines hold
  // references to it.
  std::vector<std::string> journal;
  engine::testing::TestWorld world{{.registerTypes = RegisterServicesComponents}};
  MainThreadDispatcher* dispatcher = world.CreateWith<MainThreadDispatcher>("MainThreadDispatcher");
};

TEST_F(MainThreadDispatcherTest, ActionsFromAnotherThreadRunOnTheMainThreadInQueueOrderAtTheNextDrain) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  std::thread worker([&] {
    // The two ways of queuing are mixed to show that they share one order.
    dispatcher->ExecuteInMainThread([&] {
      journal.push_back("one");
      ranOn.push_back(std::this_thread::get_id());
    });
    dispatcher->Enqueue([&] {
      journal.push_back("two");
      ranOn.push_back(std::this_thread::get_id());
    });
    dispatcher->ExecuteInMainThread([&] {
      journal.push_back("three");
      ranOn.push_back(std::this_thread::get_id());
    });
  });
  worker.join();
  EXPECT_THAT(journal, IsEmpty()) << "nothing runs before the drain";

  world.Step();
  EXPECT_THAT(journal, ElementsAre("one", "two", "three"));
  EXPECT_THAT(ranOn, ElementsAre(mainThread, mainThread, mainThread));
}

TEST_F(MainThreadDispatcherTest, ActionQueuedOnTheMainThreadDuringTheDrainRunsInTheSameDrain) {
  dispatcher->Enqueue([&] {
    journal.push_back("outer");
    // The queue goes from [next] to [next, inner] while outer runs, hence the expected order
    // outer, next, inner.
    dispatcher->Enqueue([&] { journal.push_back("inner"); });
  });
  dispatcher->Enqueue([&] { journal.push_back("next"); });

  world.Step();
  EXPECT_THAT(journal, ElementsAre("outer", "next", "inner"));
}

TEST_F(MainThreadDispatcherTest, ActionQueuedByAnotherThreadDuringTheDrainWaitsForTheNextDrain) {
  std::thread worker;
  dispatcher->Enqueue([&] {
    journal.push_back("draining");
    // The worker blocks in Push until the drain releases the lock. Joining it inside this action
    // would deadlock, so the join comes after the step.
    worker = std::thread([&] { dispatcher->Enqueue([&] { journal.push_back("from worker"); }); });
  });

  world.Step();
  worker.join();
  EXPECT_THAT(journal, ElementsAre("draining")) << "the worker waited for the lock the drain held";
  world.Step();
  EXPECT_THAT(journal, ElementsAre("draining", "from worker"));
}

TEST_F(MainThreadDispatcherTest, FailingActionIsLoggedOrFailsItsTaskAndTheDrainGoesOn) {
  dispatcher->Enqueue([] { throw std::runtime_error("queued action broke"); });
  std::future<bool> failing = dispatcher->EnqueueAsync([] { throw std::runtime_error("async action broke"); });
  std::future<bool> passing = dispatcher->EnqueueAsync([&] { journal.push_back("after the failures"); });
  EXPECT_FALSE(IsReady(passing)) << "a task completes only when its action ran";

  world.Step();
  EXPECT_THAT(journal, ElementsAre("after the failures"));
  // Only the plain action's error is logged; the other went into the promise and is read through
  // `failing`.
  EXPECT_THAT(world.log().Errors(), ElementsAre("queued action broke")) << "a task's failure is its waiter's";
  ASSERT_TRUE(IsReady(failing));
  EXPECT_THROW(
      {
        try {
          // A future can be read once, so the message is checked in the catch and the error
          // rethrown for EXPECT_THROW to see its type.
          failing.get();
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "async action broke");
          throw;
        }
      },
      std::runtime_error);
  ASSERT_TRUE(IsReady(passing));
  EXPECT_TRUE(passing.get());
}

TEST_F(MainThreadDispatcherTest, QueuedRoutineTakesItsFirstStepInTheDrainAndGoesOnNextFrame) {
  // Creating the routine runs none of its body; the first step waits for the drain.
  dispatcher->Enqueue(TwoSteps(&journal));
  world.Step();
  EXPECT_THAT(journal, ElementsAre("first step"));
  world.Step();
  EXPECT_THAT(journal, ElementsAre("first step", "second step"));
}

TEST_F(MainThreadDispatcherTest, QueueIsSharedAndOutlivesTheDispatcherThatFilledIt) {
  dispatcher->Enqueue(TwoSteps(&journal));
  dispatcher->Enqueue([&] { journal.push_back("action"); });
  // The queued entries belong to the static queue and are not tied to this dispatcher, so
  // destroying it does not drop them.
  engine::DestroyImmediate(&dispatcher->gameObject());
  world.Step();
  EXPECT_THAT(journal, IsEmpty()) << "no dispatcher, no drain";

  world.CreateWith<MainThreadDispatcher>("Other dispatcher");
  // This step drains both entries, giving "first step" and "action"; the next one resumes the
  // routine for "second step".
  world.Step();
  world.Step();
  EXPECT_THAT(journal, ElementsAre("first step", "action", "second step")) << "the routine runs on the drainer";
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::General
