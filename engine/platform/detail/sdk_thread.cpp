/*
 * Moves notices through two queues under one mutex: Post fills the scheduled list, Pump moves due
 * entries to the running queue, and Run takes them one at a time. Settle and Run wait on the same
 * condition variable, so each change wakes all waiters.
 */
#include "engine/platform/detail/sdk_thread.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace engine::detail {

SdkThread::SdkThread() : thread_([this] { Run(); }) {}

// Run leaves only once the running queue is empty, so notices already handed over still run before
// the join; those merely scheduled are discarded.
SdkThread::~SdkThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SdkThread::Post(double due, std::function<void()> notice) {
  std::lock_guard lock(mutex_);
  scheduled_.push_back({due, nextOrder_++, std::move(notice)});
}

std::size_t SdkThread::pending() const {
  std::lock_guard lock(mutex_);
  return scheduled_.size() + running_.size() + (busy_ ? 1 : 0);
}

void SdkThread::Pump(double now) {
  std::unique_lock lock(mutex_);
  // Notices posted by a notice that ran in this pump wait for the next one.
  std::vector<Scheduled> due;
  auto split = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                     [now](const Scheduled& s) { return s.due > now; });
  std::move(split, scheduled_.end(), std::back_inserter(due));
  scheduled_.erase(split, scheduled_.end());
  if (due.empty()) return;
  // Equal due times fall back to posting order.
  std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Scheduled& s : due) running_.push_back(std::move(s.notice));
  changed_.notify_all();
}

void SdkThread::Settle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return running_.empty() && !busy_; });
}

void SdkThread::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stop_ || !running_.empty(); });
    if (running_.empty()) return;
    std::function<void()> notice = std::move(running_.front());
    running_.pop_front();
    busy_ = true;
    // The lock is released during the call so that a notice can Post; busy_ keeps Settle waiting
    // although the queue may already be empty.
    lock.unlock();
    try {
      notice();
    } catch (const std::exception& error) {
      Debug::LogError(std::string("SDK: a notice failed: ") + error.what());
    } catch (...) {
      Debug::LogError("SDK: a notice failed: unknown exception");
    }
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace engine::detail
