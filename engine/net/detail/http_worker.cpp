/*
 * Runs HTTP requests on one background thread that drives a libcurl multi handle. Submit queues a
 * request under the mutex and wakes the loop, which starts it, advances the active transfers and
 * collects the finished ones. Every outcome, including refusal and shutdown, passes through
 * HttpWorker::Finish, which stores the result and posts the delivery to the dispatcher. Only the
 * loop touches active_, so it needs no lock.
 */
#include "engine/net/detail/http_worker.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/net/detail/http_transfer.h"

namespace engine::detail {

namespace {

constexpr int kIdleWaitMs = 1000;  // curl shortens it to its own next time-out
constexpr const char* kShutDown = "cancelled: network service shut down";

HttpResult Failure(HttpStatus status, std::string error) {
  HttpResult r;
  r.status = status;
  r.error = std::move(error);
  return r;
}

}  // namespace

HttpWorker::HttpWorker(MainThreadDispatcher& completions)
    : completions_(completions), multi_(curl_multi_init()) {
  // Without a multi handle no thread starts, and Submit fails each request instead of queuing it.
  if (multi_) thread_ = std::thread([this] { Loop(); });
}

HttpWorker::~HttpWorker() { Shutdown(); }

void HttpWorker::Submit(std::shared_ptr<HttpRequest> request) {
  bool broken = false;
  {
    std::lock_guard lock(mutex_);
    if (!stopping_ && multi_) {
      incoming_.push_back(std::move(request));
      // Called under the lock because Shutdown destroys multi_ under the same lock.
      curl_multi_wakeup(multi_);
      return;
    }
    broken = !stopping_;
  }
  Finish(request, broken ? Failure(HttpStatus::ConnectionFailed, "not sent: libcurl multi handle unavailable")
                         : Failure(HttpStatus::Cancelled, kShutDown));
}

void HttpWorker::Finish(const std::shared_ptr<HttpRequest>& request, HttpResult result) {
  request->result_ = std::move(result);
  // The release store comes after result_ is written, so a thread that sees done_ through an
  // acquire load also sees the whole result.
  request->done_.store(true, std::memory_order_release);
  completions_.Enqueue([request] { request->Deliver(); });
}

void HttpWorker::Wake() {
  std::lock_guard lock(mutex_);
  if (multi_) curl_multi_wakeup(multi_);
}

void HttpWorker::Shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    if (multi_) curl_multi_wakeup(multi_);
  }
  // The loop uses multi_ without the lock, so the handle may only be destroyed after the join. A
  // second call finds no joinable thread and a null handle, and does nothing more.
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  if (multi_) curl_multi_cleanup(multi_);
  multi_ = nullptr;
}

void HttpWorker::Loop() {
  for (;;) {
    std::vector<std::shared_ptr<HttpRequest>> incoming;
    bool stopping = false;
    {
      std::lock_guard lock(mutex_);
      // Queue and flag are read under one lock: once stopping is seen, Submit accepts nothing
      // more, so this batch holds the last queued requests.
      incoming.swap(incoming_);
      stopping = stopping_;
    }
    if (stopping) {
      for (auto& request : incoming) Finish(request, Failure(HttpStatus::Cancelled, kShutDown));
      while (!active_.empty()) Abandon(active_.begin(), kShutDown);
      return;
    }
    for (auto& request : incoming) Start(std::move(request));
    // Runs backwards because Abandon erases the entry: removing index 2 leaves indexes 1 and 0 in
    // place.
    for (std::size_t i = active_.size(); i-- > 0;)
      if (active_[i]->request()->isCancelled())
        Abandon(active_.begin() + static_cast<std::ptrdiff_t>(i), "cancelled");

    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      // Copied out now because Complete removes the handle from multi_, after which msg is no
      // longer valid.
      const CURLcode code = msg->data.result;
      char* owner = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
      Complete(reinterpret_cast<HttpTransfer*>(owner), code);
    }
    // Returns early on network activity or a wake-up. A wake-up sent before this call is not lost;
    // it makes the poll return at once.
    curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
  }
}

void HttpWorker::Start(std::shared_ptr<HttpRequest> request) {
  auto transfer = std::make_unique<HttpTransfer>(request);
  std::string error;
  if (!transfer->Prepare(error)) {
    // The transfer was never added to multi_, so destroying it on return is enough.
    Finish(request, Failure(HttpStatus::ConnectionFailed, std::move(error)));
    return;
  }
  if (curl_multi_add_handle(multi_, transfer->handle()) != CURLM_OK) {
    Finish(request, Failure(HttpStatus::ConnectionFailed, "not sent: libcurl refused the transfer"));
    return;
  }
  active_.push_back(std::move(transfer));
}

void HttpWorker::Complete(HttpTransfer* transfer, CURLcode code) {
  auto it = std::ranges::find_if(active_, [transfer](const auto& t) { return t.get() == transfer; });
  if (it == active_.end()) return;
  HttpResult result = transfer->Finish(code);
  // Replaces libcurl's own text so that a cancel noticed by OnProgress reads the same as one found
  // by the loop.
  if (result.status == HttpStatus::Cancelled) result.error = "cancelled";
  // The order matters: keep the request alive, detach the handle, then erase, which destroys the
  // transfer and its easy handle.
  std::shared_ptr<HttpRequest> request = transfer->request();
  curl_multi_remove_handle(multi_, transfer->handle());
  active_.erase(it);
  Finish(request, std::move(result));
}

// Ends an active transfer without asking libcurl for a result, so any body received so far is
// dropped. The iterator is invalid afterwards.
void HttpWorker::Abandon(std::vector<std::unique_ptr<HttpTransfer>>::iterator it, const char* reason) {
  std::shared_ptr<HttpRequest> request = (*it)->request();
  curl_multi_remove_handle(multi_, (*it)->handle());
  active_.erase(it);
  Finish(request, Failure(HttpStatus::Cancelled, reason));
}

}  // namespace engine::detail
