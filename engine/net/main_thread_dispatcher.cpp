/*
 * Queues actions from several threads and runs them on the draining thread. Drain takes mutex_ and
 * records its thread in drainer_; Enqueue and nested Drain calls compare against that id to avoid
 * locking again. RunQueued walks the queue with next_, which nested drains share.
 */
#include "engine/net/main_thread_dispatcher.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/current.h"
#include "engine/core/guarded_call.h"
#include "engine/core/log.h"

namespace engine {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (!ENGINE_ASSERT(action, "MainThreadDispatcher::Enqueue: empty action")) return;
  // Relaxed order is enough: a thread can find its own id here only if it stored it itself.
  if (const std::thread::id drainer = drainer_.load(std::memory_order_relaxed);
      drainer != std::thread::id() && drainer == std::this_thread::get_id()) {
    queue_.push_back(std::move(action));  // from a callback: the drain holds the lock
    return;
  }
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
}

std::future<void> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
  auto promise = std::make_shared<std::promise<void>>();
  std::future<void> future = promise->get_future();
  if (!ENGINE_ASSERT(action, "MainThreadDispatcher::EnqueueAsync: empty action")) {
    promise->set_exception(std::make_exception_ptr(std::invalid_argument("empty action")));
    return future;
  }
  Enqueue([promise, action = std::move(action)] {
    try {
      action();
    } catch (...) {
      promise->set_exception(std::current_exception());
      // Rethrown after the future has it, so RunQueued's guarded call sees the exception as well.
      throw;
    }
    promise->set_value();
  });
  return future;
}

void MainThreadDispatcher::Drain() {
  const std::thread::id self = std::this_thread::get_id();
  if (drainer_.load(std::memory_order_relaxed) == self) return RunQueued();
  std::lock_guard lock(mutex_);
  // Declared after the lock, so drainer_ is cleared before mutex_ is released and cannot wipe the
  // id of the next drainer.
  struct Draining {
    std::atomic<std::thread::id>& drainer;
    ~Draining() { drainer.store({}, std::memory_order_relaxed); }
  } draining{drainer_};
  drainer_.store(self, std::memory_order_relaxed);
  RunQueued();
}

void MainThreadDispatcher::RunQueued() {
  // By index: callbacks may queue more, which moves the elements.
  while (next_ < queue_.size()) {
    // next_ advances before the call, so a nested drain starts at the following action: if the
    // first of three drains, it runs the second and third, and the outer loop then finds the queue
    // empty.
    std::function<void()> action = std::move(queue_[next_++]);
    CallGuarded(action, "MainThreadDispatcher: unknown exception");
  }
  queue_.clear();
  next_ = 0;
}

template <>
MainThreadDispatcher& DefaultInstance<MainThreadDispatcher>() {
  static MainThreadDispatcher dispatcher;
  return dispatcher;
}

}  // namespace engine
