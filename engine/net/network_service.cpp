/*
 * Owns the HTTP worker, the job pool and the queue that carries their completions to Poll.
 * Construction sets up libcurl before the worker that uses it; destruction stops both producers
 * while the queue still exists.
 */
#include "engine/net/network_service.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/current.h"
#include "engine/net/detail/http_worker.h"

namespace engine {

namespace {

// libcurl's global state lives for the whole process and is set up exactly once.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

NetworkService::NetworkService(std::size_t workerThreads) {
  InitCurlOnce();
  http_ = std::make_shared<detail::HttpWorker>(completions_);
  pool_ = std::make_unique<detail::WorkerPool>(workerThreads > 0 ? workerThreads : 1);
}

NetworkService::~NetworkService() {
  // Raised first so that jobs blocked in a wait on stopFd end early; otherwise joining the pool
  // could last until their time-outs.
  stop_.Raise();
  http_->Shutdown();
  pool_.reset();
}

void NetworkService::Poll() { completions_.Drain(); }

void NetworkService::PostCompletion(std::function<void()> completion) {
  completions_.Enqueue(std::move(completion));
}

void Network::Poll() { Current<NetworkService>().Poll(); }

template <>
NetworkService& DefaultInstance<NetworkService>() {
  static NetworkService service;
  return service;
}

}  // namespace engine
