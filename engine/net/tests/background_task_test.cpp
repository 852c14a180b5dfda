/*
 * Checks what becomes of work handed to `Tasks::Run`: it runs on a worker thread of a
 * NetworkService, while the test thread follows it through the returned shared task and polls for
 * completion before it reads the final result or error. The fixture makes its service the current
 * one; the shutdown test passes its own service explicitly, because it has to destroy it midway.
 * Where a task must still be running at a certain point, it waits on a promise that the test
 * fulfils later.
 */
#include "engine/net/background_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/testing/net_test_support.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using testing::PollUntil;

class BackgroundTaskTest : public ::testing::Test {
 protected:
  NetworkService service_{2};
  // Declared after `service_` and so destroyed before it: the scope never refers to a service that
  // is gone.
  CurrentScope<NetworkService> scope_{&service_};
};

TEST_F(BackgroundTaskTest, ResultArrivesOnCompletion) {
  std::thread::id worker;
  auto task = Tasks::Run([&worker] {
    worker = std::this_thread::get_id();
    return std::string("done");
  });
  ASSERT_TRUE(PollUntil([&] { return task->isCompleted(); }));
  EXPECT_FALSE(task->isFaulted());
  EXPECT_EQ(task->result(), "done");
  EXPECT_TRUE(task->error().empty());
  // `worker` is a plain variable written by the task, so it may be read only once completion has
  // been seen.
  EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(BackgroundTaskTest, ExceptionBecomesAFaultWithItsMessage) {
  struct Case {
    const char* name;
    std::function<int()> work;
    const char* error;
  };
  const Case cases[] = {
      {"std exception", []() -> int { throw std::runtime_error("disk on fire"); }, "disk on fire"},
      {"anything else", []() -> int { throw 42; }, "unknown exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto task = Tasks::Run(c.work);
    ASSERT_TRUE(PollUntil([&] { return task->isCompleted(); }));
    EXPECT_TRUE(task->isFaulted());
    EXPECT_EQ(task->error(), c.error);
  }
}

TEST_F(BackgroundTaskTest, ManyTasksEachGetTheirOwnResult) {
  std::vector<std::shared_ptr<BackgroundTask<int>>> tasks;
  // The lambda copies `i`, so task 14 must give 196 however the two workers share the load.
  for (int i = 0; i < 200; ++i) tasks.push_back(Tasks::Run([i] { return i * i; }));
  ASSERT_TRUE(PollUntil([&] {
    for (const auto& t : tasks)
      if (!t->isCompleted()) return false;
    return true;
  }));
  for (int i = 0; i < 200; ++i) EXPECT_EQ(tasks[static_cast<std::size_t>(i)]->result(), i * i);
}

TEST_F(BackgroundTaskTest, ResultOfARunningTaskAssertsAndGivesDefault) {
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  auto task = Tasks::Run([open] {
    open.wait();
    return 7;
  });
  testing::LogCapture log;
  // The gate is still shut, so the task cannot have finished. Reading early gives the default int,
  // 0, and logs one error, but leaves the task itself without an error text.
  EXPECT_EQ(task->result(), 0);
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(task->error().empty());
  gate.set_value();
  ASSERT_TRUE(PollUntil([&] { return task->isCompleted(); }));
  EXPECT_EQ(task->result(), 7);
}

TEST(BackgroundTaskShutdown, RunningWorkFinishesAndQueuedWorkFaults) {
  // With a single worker, the first task occupies it and the second has to stay in the queue.
  auto service = std::make_unique<NetworkService>(1);
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  std::atomic<bool> started{false};
  auto running = Tasks::Run(*service, [&started, open] {
    started = true;
    open.wait();
    return 1;
  });
  while (!started) std::this_thread::yield();
  auto queued = Tasks::Run(*service, [] { return 2; });
  // Opens the gate only after the queued task has completed. Shutdown must therefore fault queued
  // work before it joins the worker; in the opposite order `reset()` would wait for the running
  // task, and that task for the gate, forever.
  std::thread release([&] {
    while (!queued->isCompleted()) std::this_thread::yield();
    gate.set_value();
  });
  service.reset();  // joins the worker: returns only after `running` finished
  release.join();
  ASSERT_TRUE(running->isCompleted());
  EXPECT_EQ(running->result(), 1);
  EXPECT_TRUE(queued->isFaulted());
  EXPECT_EQ(queued->error(), "not run: the network service shut down");
}

}  // namespace
}  // namespace engine
