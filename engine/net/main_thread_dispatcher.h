// MainThreadDispatcher: a queue of actions that any thread fills and the main thread runs once
// per frame in Drain(). Reached through Current<MainThreadDispatcher>(); the frame loop drains
// it. Shown by main_thread_dispatcher_test.cpp.
//
// Drain() holds the queue's lock from its start to its end, callbacks included, and runs
// actions in the order they were queued until the queue is empty:
//  - an action queued from inside a callback (on the draining thread) runs later in the same
//    drain; an action that always re-queues itself therefore never lets the drain end; a Drain()
//    called from a callback goes on with the same queue;
//  - an action queued by another thread while a drain runs blocks that thread until the drain
//    ends and runs in the next drain; a callback must never wait for such a thread (deadlock);
//  - an action that throws is logged with Debug::LogException and the drain goes on;
//  - EnqueueAsync's future becomes ready when the action has run, and carries its exception;
//    actions still queued when the dispatcher is destroyed never run (broken promise).
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThreadDispatcher {
 public:
  MainThreadDispatcher() = default;
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // Any thread.
  void Enqueue(std::function<void()> action);
  std::future<void> EnqueueAsync(std::function<void()> action);

  // Main thread, once per frame.
  void Drain();

 private:
  void RunQueued();

  std::mutex mutex_;
  // The thread inside Drain(), which holds mutex_ the whole time; its callbacks queue without
  // locking again.
  std::atomic<std::thread::id> drainer_{};
  // Run from next_ on; emptied (capacity kept) when a drain has run everything.
  std::vector<std::function<void()>> queue_;
  std::size_t next_ = 0;
};

}  // namespace engine
