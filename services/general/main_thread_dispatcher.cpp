/*
 * Moves work from any thread to the main thread through one static queue shared by all
 * dispatchers. Actions are wrapped into routines by ActionWrapper, Push appends each routine's
 * entry under the lock, and Update starts them on the dispatcher that drains.
 */
#include "services/general/main_thread_dispatcher.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/log.h"

namespace QuorSubmodules::QuorCommon::General {

std::recursive_mutex& MainThreadDispatcher::queueLock() {
  static std::recursive_mutex lock;
  return lock;
}

std::deque<MainThreadDispatcher::Entry>& MainThreadDispatcher::executionQueue() {
  static std::deque<Entry> queue;
  return queue;
}

void MainThreadDispatcher::Push(Entry entry) {
  std::lock_guard<std::recursive_mutex> guard(queueLock());
  executionQueue().push_back(std::move(entry));
}

void MainThreadDispatcher::ClearQueue() {
  std::lock_guard<std::recursive_mutex> guard(queueLock());
  executionQueue().clear();
}

void MainThreadDispatcher::ExecuteInMainThread(std::function<void()> action) { Enqueue(std::move(action)); }

void MainThreadDispatcher::Enqueue(std::function<void()> action) { Enqueue(ActionWrapper(std::move(action))); }

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
  // std::function needs a copyable target, so copies of the entry share the routine, which is
  // moved out when the entry runs.
  auto held = std::make_shared<engine::Routine>(std::move(routine));
  Push([held](MainThreadDispatcher& host) { host.StartCoroutine(std::move(*held)); });
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
  auto promise = std::make_shared<std::promise<bool>>();
  std::future<bool> task = promise->get_future();
  Enqueue([promise, action = std::move(action)] {
    // Catching here sends the failure to the future instead of the drain's log.
    try {
      action();
    } catch (...) {
      promise->set_exception(std::current_exception());
      return;
    }
    promise->set_value(true);
  });
  return task;
}

engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
  action();
  co_await engine::NextFrame();
}

void MainThreadDispatcher::Update() {
  // Held for the whole drain, so an action must not wait for a thread that is itself enqueuing.
  std::lock_guard<std::recursive_mutex> guard(queueLock());
  std::deque<Entry>& queue = executionQueue();
  while (!queue.empty()) {
    // Removed before it runs, so an entry that throws is not repeated.
    Entry entry = std::move(queue.front());
    queue.pop_front();
    try {
      entry(*this);
    } catch (const std::exception& error) {
      engine::Debug::LogException(error, this);
    } catch (...) {
      engine::Debug::LogException("MainThreadDispatcher: a queued callback failed", this);
    }
  }
}

}  // namespace QuorSubmodules::QuorCommon::General
