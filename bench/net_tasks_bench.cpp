// Main-thread dispatcher drain against a plain locked queue of the same callbacks, and a background
// task round trip on the worker pool against starting and joining a thread per job.
#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "bench/ratio.h"
#include "engine/net/background_task.h"
#include "engine/net/main_thread_dispatcher.h"
#include "engine/net/network_service.h"

namespace {

constexpr int kActions = 64;

void BM_DispatcherDrain(benchmark::State& state) {
  engine::MainThreadDispatcher dispatcher;
  int sum = 0;
  for (auto _ : state) {
    for (int i = 0; i < kActions; ++i) dispatcher.Enqueue([&sum, i] { sum += i; });
    dispatcher.Drain();
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_DispatcherDrain);

// Locked the way a queue that other threads fill must be: each push, and the drain as a whole.
void BM_PlainQueueDrain(benchmark::State& state) {
  std::mutex mutex;
  std::deque<std::function<void()>> queue;
  int sum = 0;
  for (auto _ : state) {
    for (int i = 0; i < kActions; ++i) {
      std::lock_guard lock(mutex);
      queue.push_back([&sum, i] { sum += i; });
    }
    std::lock_guard lock(mutex);
    while (!queue.empty()) {
      auto action = std::move(queue.front());
      queue.pop_front();
      action();
    }
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PlainQueueDrain);

void BM_TaskRoundTrip(benchmark::State& state) {
  engine::NetworkService service(2);
  for (auto _ : state) {
    auto task = engine::Tasks::Run(service, [] { return 1; });
    while (!task->isCompleted()) std::this_thread::yield();
    benchmark::DoNotOptimize(task->result());
  }
}
BENCHMARK(BM_TaskRoundTrip);

void BM_ThreadPerJob(benchmark::State& state) {
  for (auto _ : state) {
    std::atomic<int> value{0};
    std::thread worker([&value] { value = 1; });
    while (value.load() == 0) std::this_thread::yield();  // waits the way the task poll does
    worker.join();
    benchmark::DoNotOptimize(value.load());
  }
}
BENCHMARK(BM_ThreadPerJob);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"dispatcher_drain", "BM_DispatcherDrain", "BM_PlainQueueDrain"},
                               {"task_round_trip", "BM_TaskRoundTrip", "BM_ThreadPerJob"}});
}
