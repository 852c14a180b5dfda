// IMainThreadExecutor: hands a parameterless action to the main thread. Callable from any
// thread; the action runs during the dispatcher's next per-frame drain, in queue order.
// Implemented by MainThreadDispatcher (tests/main_thread_dispatcher_test.cpp).
#pragma once

#include <functional>

namespace QuorSubmodules::QuorCommon::General {

class IMainThreadExecutor {
 public:
  virtual ~IMainThreadExecutor() = default;
  virtual void ExecuteInMainThread(std::function<void()> action) = 0;
};

}  // namespace QuorSubmodules::QuorCommon::General
