// WorkerPool: a fixed set of threads running queued jobs in order. The destructor lets each
// thread finish its current job, hands every job not yet started to its drop function (on the
// destroying thread) and joins all threads. Shown by background_task_test.cpp.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail {

struct Job {
  std::function<void()> run;   // on a worker
  std::function<void()> drop;  // instead of run when the pool shuts down first
};

class WorkerPool {
 public:
  explicit WorkerPool(std::size_t threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Any thread; after shutdown began the job is dropped at once.
  void Post(Job job);

 private:
  void WorkerLoop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine::detail
