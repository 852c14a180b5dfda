/*
 * Checks the queue that carries callbacks from other threads to the thread that calls `Drain`.
 * Enqueuing only stores an action; draining runs the stored ones in order, on the draining thread.
 * The tests record what ran in a vector and compare it after each drain, which shows both the
 * order and which drain an action belonged to. Further cases cover actions that throw, futures
 * tied to an action, and many threads enqueuing during drains.
 */
#include "engine/net/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class MainThreadDispatcherTest : public ::testing::Test {
 protected:
  MainThreadDispatcher dispatcher_;
  std::vector<std::string> ran_;
  testing::LogCapture log_;
};

TEST_F(MainThreadDispatcherTest, ActionsFromAWorkerRunInOrderInTheNextDrain) {
  std::thread worker([&] {
    for (const char* name : {"a", "b", "c"}) dispatcher_.Enqueue([this, name] { ran_.push_back(name); });
  });
  // Joining first guarantees that the three actions are queued before the check that nothing has
  // run yet.
  worker.join();
  EXPECT_TRUE(ran_.empty());
  dispatcher_.Drain();
  EXPECT_EQ(ran_, (std::vector<std::string>{"a", "b", "c"}));
  dispatcher_.Drain();
  EXPECT_EQ(ran_.size(), 3u);
}

TEST_F(MainThreadDispatcherTest, ActionQueuedByACallbackRunsInTheSameDrain) {
  dispatcher_.Enqueue([&] {
    ran_.push_back("first");
    dispatcher_.Enqueue([&] { ran_.push_back("queued inside"); });
  });
  dispatcher_.Enqueue([&] { ran_.push_back("second"); });
  dispatcher_.Drain();
  // An action queued from inside a callback goes to the back, behind "second", which was already
  // waiting.
  EXPECT_EQ(ran_, (std::vector<std::string>{"first", "second", "queued inside"}));
}

TEST_F(MainThreadDispatcherTest, ActionQueuedByAnotherThreadDuringADrainWaitsForTheNext) {
  std::thread other;
  dispatcher_.Enqueue([&] {
    ran_.push_back("callback");
    // Same situation as the test above, except that another thread does the enqueuing. If that
    // thread is slow, its action is queued after the drain, and the expectations below still hold.
    other = std::thread([&] { dispatcher_.Enqueue([&] { ran_.push_back("from other thread"); }); });
    std::this_thread::sleep_for(20ms);  // gives the other thread time to reach the queue
  });
  dispatcher_.Drain();
  other.join();
  EXPECT_EQ(ran_, std::vector<std::string>{"callback"});
  dispatcher_.Drain();
  EXPECT_EQ(ran_, (std::vector<std::string>{"callback", "from other thread"}));
}

TEST_F(MainThreadDispatcherTest, ThrowingActionIsLoggedAndTheDrainGoesOn) {
  dispatcher_.Enqueue([] { throw std::runtime_error("callback broke"); });
  dispatcher_.Enqueue([&] { ran_.push_back("after"); });
  dispatcher_.Drain();
  // The exception is caught per action, so the one behind it still runs.
  EXPECT_EQ(ran_, std::vector<std::string>{"after"});
  EXPECT_EQ(log_.Texts(LogType::Exception), std::vector<std::string>{"callback broke"});
}

TEST_F(MainThreadDispatcherTest, EnqueueAsyncFutureCompletesAfterTheActionRan) {
  std::future<void> fine = dispatcher_.EnqueueAsync([&] { ran_.push_back("async"); });
  std::future<void> broken = dispatcher_.EnqueueAsync([] { throw std::runtime_error("async broke"); });
  // A wait of zero only asks for the state: without a drain the action has not run, and the future
  // is not ready.
  EXPECT_EQ(fine.wait_for(0s), std::future_status::timeout);
  dispatcher_.Drain();
  ASSERT_EQ(fine.wait_for(0s), std::future_status::ready);
  fine.get();
  EXPECT_EQ(ran_, std::vector<std::string>{"async"});
  try {
    broken.get();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "async broke");
  }
  // The exception goes both ways: it is logged, and it is stored in the future for the caller.
  EXPECT_EQ(log_.Texts(LogType::Exception), std::vector<std::string>{"async broke"});
}

TEST_F(MainThreadDispatcherTest, ManyThreadsEnqueueWhileTheMainThreadDrains) {
  constexpr int kThreads = 8;
  constexpr int kEach = 200;
  // One list per thread, changed only by actions on the draining thread, so it needs no lock.
  // `seen[3]` must end as 0 to 199 in order, while the order between threads is left open.
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        dispatcher_.Enqueue([&seen, t, i] { seen[static_cast<std::size_t>(t)].push_back(i); });
    });
  std::atomic<int> joined{0};
  // Joining happens on a separate thread so that this one can go on draining while the others
  // enqueue.
  std::thread joiner([&] {
    for (std::thread& th : threads) th.join();
    joined = 1;
  });
  while (!joined) dispatcher_.Drain();
  joiner.join();
  // Picks up actions queued after the last drain of the loop but before `joined` was seen.
  dispatcher_.Drain();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[static_cast<std::size_t>(t)].size(), static_cast<std::size_t>(kEach));
    for (int i = 0; i < kEach; ++i)
      EXPECT_EQ(seen[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)], i);
  }
}

}  // namespace
}  // namespace engine
