/*
 * Runs posted jobs on threads that share one queue and a stop flag under mutex_. WorkerLoop takes
 * the oldest job and runs it unlocked; the destructor empties the queue before joining, so a job
 * is either run or dropped.
 */
#include "engine/net/detail/worker_pool.h"

#include <utility>

namespace engine::detail {

WorkerPool::WorkerPool(std::size_t threads) {
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
  std::deque<Job> left;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    left.swap(jobs_);
  }
  wake_.notify_all();
  // Called without the lock, so a drop function that posts again does not deadlock.
  for (Job& job : left)
    if (job.drop) job.drop();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::Post(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      jobs_.push_back(std::move(job));
      wake_.notify_one();
      return;
    }
  }
  if (job.drop) job.drop();
}

void WorkerPool::WorkerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job.run();
  }
}

}  // namespace engine::detail
