// BackgroundTask<T>: work run by Tasks::Run on the current network service's worker pool,
// polled by the game once per frame. Once isCompleted() is true the task is final: either a
// result, or a fault with the message of the exception the work threw (or of the shutdown that
// dropped it before it ran). Shown by background_task_test.cpp.
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/net/network_service.h"

namespace engine {

template <class T>
class BackgroundTask {
 public:
  // Any thread.
  bool isCompleted() const { return completed_.load(std::memory_order_acquire); }
  bool isFaulted() const { return isCompleted() && !value_; }
  // Valid when completed and not faulted.
  const T& result() const {
    static const T none{};
    if (!ENGINE_ASSERT(isCompleted() && value_, "BackgroundTask::result read before a successful completion"))
      return none;
    return *value_;
  }
  // The fault's message; empty unless faulted.
  const std::string& error() const {
    static const std::string none;
    return isCompleted() ? error_ : none;
  }

 private:
  friend struct Tasks;

  template <class F>
  void Execute(F& work) {
    try {
      value_.emplace(work());
    } catch (const std::exception& e) {
      error_ = e.what();
    } catch (...) {
      error_ = "unknown exception";
    }
    completed_.store(true, std::memory_order_release);
  }
  void Complete(T value) {
    value_.emplace(std::move(value));
    completed_.store(true, std::memory_order_release);
  }
  void Fail(std::string error) {
    error_ = std::move(error);
    completed_.store(true, std::memory_order_release);
  }

  std::optional<T> value_;
  std::string error_;
  std::atomic<bool> completed_{false};
};

struct Tasks {
  // Main thread (it reads the current network service). `work` runs on a worker; it must not
  // touch engine objects that the main thread uses, nor log directly: it posts log lines
  // through a MainThreadDispatcher taken on the main thread.
  template <class F>
  static std::shared_ptr<BackgroundTask<std::invoke_result_t<F&>>> Run(F work) {
    return Run(Current<NetworkService>(), std::move(work));
  }

  template <class F>
  static std::shared_ptr<BackgroundTask<std::invoke_result_t<F&>>> Run(NetworkService& service, F work) {
    using T = std::invoke_result_t<F&>;
    static_assert(!std::is_void_v<T> && !std::is_reference_v<T>,
                  "Tasks::Run needs work that returns a value");
    auto task = std::make_shared<BackgroundTask<T>>();
    service.PostJob(detail::Job{[task, work = std::move(work)]() mutable { task->Execute(work); },
                                [task] { task->Fail("not run: the network service shut down"); }});
    return task;
  }

  // A task that is already complete with `value`.
  template <class T>
  static std::shared_ptr<BackgroundTask<T>> FromResult(T value) {
    auto task = std::make_shared<BackgroundTask<T>>();
    task->Complete(std::move(value));
    return task;
  }
};

}  // namespace engine
