// MainThreadDispatcher: a queue of actions that any thread fills and the main thread runs once
// per frame in Drain(). Reached through Current<MainThreadDispatcher>(); the frame loop drains
// it. Shown by main_thread_dispatcher_test.cpp.
//
// Drain() holds one recursive mutex from its start to its end, callbacks included, and runs
// actions in the order they were queued until the queue is empty:
//  - an action queued from inside a callback (on the main thread) runs later in the same drain;
//    an action that always re-queues itself therefore never lets the drain end;
//  - an action queued by another thread while a drain runs blocks that thread until the drain
//    ends and runs in the next drain; a callback must never wait for such a thread (deadlock);
//  - an action that throws is logged with Debug::LogException and the drain goes on;
//  - EnqueueAsync's future becomes ready when the action has run, and carries its exception;
//    actions still queued when the dispatcher is destroyed never run (broken promise).
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>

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
  std::recursive_mutex mutex_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace engine
