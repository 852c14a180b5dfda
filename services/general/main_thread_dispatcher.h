// MainThreadDispatcher: one app-wide FIFO that any thread fills and Update drains under its
// re-entrant lock; entries queued on the main thread during a drain run in it, others wait for
// the next. Actions run as the first step of a routine on the draining dispatcher; a failure is
// logged and the drain goes on. Shown by tests/main_thread_dispatcher_test.cpp.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "services/general/i_main_thread_executor.h"

namespace QuorSubmodules::QuorCommon::General {

class MainThreadDispatcher final : public engine::Behaviour, public IMainThreadExecutor {
 public:
  // Any thread. Queues the action wrapped in ActionWrapper.
  void ExecuteInMainThread(std::function<void()> action) override;
  void Enqueue(std::function<void()> action);
  // Any thread. At the next drain the routine starts on the draining dispatcher.
  void Enqueue(engine::Routine routine);
  // Any thread. The future holds true once the action ran, or the error it raised.
  std::future<bool> EnqueueAsync(std::function<void()> action);

  // Runs the action in its first step, then waits one frame and ends.
  static engine::Routine ActionWrapper(std::function<void()> action);

  void Construct() {}

  // Drops every queued entry (between runs of the engine).
  static void ClearQueue();

 protected:
  void Update() override;

 private:
  using Entry = std::function<void(MainThreadDispatcher& host)>;

  static void Push(Entry entry);
  static std::recursive_mutex& queueLock();
  static std::deque<Entry>& executionQueue();
};

}  // namespace QuorSubmodules::QuorCommon::General
