// HeldExecutor: a main-thread executor for the ad unit tests that keeps handed-over actions until
// the test runs them, noting the thread that handed each over; so a test sees that nothing of an
// SDK notice reaches a unit before the hand-over runs.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "services/general/i_main_thread_executor.h"

namespace ads_test {

class HeldExecutor final : public QuorSubmodules::QuorCommon::General::IMainThreadExecutor {
 public:
  void ExecuteInMainThread(std::function<void()> action) override {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
    threads_.push_back(std::this_thread::get_id());
  }
  void RunAll() {
    std::vector<std::function<void()>> now;
    {
      std::lock_guard lock(mutex_);
      now.swap(actions_);
    }
    for (auto& a : now) a();
  }
  std::vector<std::thread::id> threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> actions_;
  std::vector<std::thread::id> threads_;
};

}  // namespace ads_test
