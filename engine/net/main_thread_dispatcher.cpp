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
      throw;
    }
    promise->set_value();
  });
  return future;
}

void MainThreadDispatcher::Drain() {
  std::lock_guard lock(mutex_);
  while (!queue_.empty()) {
    std::function<void()> action = std::move(queue_.front());
    queue_.pop_front();
    CallGuarded(action, "MainThreadDispatcher: unknown exception");
  }
}

template <>
MainThreadDispatcher& DefaultInstance<MainThreadDispatcher>() {
  static MainThreadDispatcher dispatcher;
  return dispatcher;
}

}  // namespace engine
