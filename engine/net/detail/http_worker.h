// HttpWorker: one thread driving every running GET through a libcurl multi handle. Submit and
// Wake may be called from any thread; the loop wakes at once (curl_multi_wakeup) to pick up new
// requests and cancellations. Finished requests get their result, then a completion posted to
// the main-thread queue. Shutdown finishes whatever is left as Cancelled and joins the thread.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http_request.h"
#include "engine/net/main_thread_dispatcher.h"

namespace engine::detail {

class HttpTransfer;

class HttpWorker {
 public:
  explicit HttpWorker(MainThreadDispatcher& completions);
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void Submit(std::shared_ptr<HttpRequest> request);
  // Stores the result, marks the request done and posts its delivery.
  void Finish(const std::shared_ptr<HttpRequest>& request, HttpResult result);
  void Wake();
  // Idempotent; called by the owning service before it goes.
  void Shutdown();

 private:
  void Loop();
  void Start(std::shared_ptr<HttpRequest> request);
  void Complete(HttpTransfer* transfer, CURLcode code);
  void Abandon(std::vector<std::unique_ptr<HttpTransfer>>::iterator it, const char* reason);

  MainThreadDispatcher& completions_;
  std::mutex mutex_;  // guards incoming_, stopping_ and the lifetime of multi_
  std::vector<std::shared_ptr<HttpRequest>> incoming_;
  bool stopping_ = false;
  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::vector<std::unique_ptr<HttpTransfer>> active_;  // worker thread only
};

}  // namespace engine::detail
