// SdkThread: the thread on which the simulated ad and consent SDKs deliver their notices, as
// real SDKs do. Notices are posted with a due time in real seconds; Pump (main thread, once per
// frame) hands the due ones to the thread in due order and returns at once, so they run while
// the frame runs; Settle (at the frame's end) waits until the handed-over ones have run, so a
// test sees each notice's hand-over by the next frame. A notice that throws is logged as an error
// and the next one runs. Shown by ../tests/sdk_thread_test.cpp, ../tests/simulated_mobile_ads_test.cpp.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail {

class SdkThread {
 public:
  SdkThread();
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  // Any thread. `notice` runs on the SDK thread at the first Pump at or after `due`.
  void Post(double due, std::function<void()> notice);
  // Main thread. Hands every notice due by `now` to the SDK thread, which runs them meanwhile.
  void Pump(double now);
  // Main thread. Waits until the notices handed over have run.
  void Settle();
  // Notices posted and not yet run.
  std::size_t pending() const;
  // True on the SDK thread itself.
  bool IsSdkThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  struct Scheduled {
    double due;
    std::uint64_t order;
    std::function<void()> notice;
  };

  void Run();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Scheduled> scheduled_;
  std::deque<std::function<void()>> running_;
  std::uint64_t nextOrder_ = 0;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace engine::detail
