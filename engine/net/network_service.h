// NetworkService: per-process state of engine/net (never depends on the object core or game
// code): libcurl's global set-up (once), the HTTP worker, the task pool and the completions
// that Network::Poll() runs on the main thread. Reached through Current<NetworkService>(); tests
// may own one. Destruction cancels transfers and joins every thread. Shown by engine/net/tests.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/net/detail/stop_signal.h"
#include "engine/net/detail/worker_pool.h"
#include "engine/net/main_thread_dispatcher.h"

namespace engine {

namespace detail {
class HttpWorker;
}

class NetworkService {
 public:
  explicit NetworkService(std::size_t workerThreads = 4);
  ~NetworkService();
  NetworkService(const NetworkService&) = delete;
  NetworkService& operator=(const NetworkService&) = delete;

  // Main thread, once per frame: runs the completions posted since the last call.
  void Poll();

  // Used by Http, TcpClient and Tasks.
  const std::shared_ptr<detail::HttpWorker>& http() const { return http_; }
  void PostJob(detail::Job job) { pool_->Post(std::move(job)); }
  // Any thread; runs on the main thread in the next Poll().
  void PostCompletion(std::function<void()> completion);
  // Readable once shutdown began, so blocking waits on workers end early.
  int stopFd() const { return stop_.fd(); }

 private:
  MainThreadDispatcher completions_;
  detail::StopSignal stop_;
  std::shared_ptr<detail::HttpWorker> http_;
  std::unique_ptr<detail::WorkerPool> pool_;
};

// The per-frame hook of the current network service.
struct Network {
  static void Poll();
};

}  // namespace engine
