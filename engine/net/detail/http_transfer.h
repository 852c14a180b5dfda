// HttpTransfer: one GET as a libcurl easy handle: option set-up (http/https only, TLS
// verification on, limits), the body, header and progress callbacks, and the mapping of the
// finished transfer to an HttpResult. Lives on the HTTP worker thread only.
#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http_request.h"

namespace engine::detail {

class HttpTransfer {
 public:
  explicit HttpTransfer(std::shared_ptr<HttpRequest> request);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Sets up the easy handle; false with the reason when the request must not be sent.
  bool Prepare(std::string& error);
  CURL* handle() const { return easy_; }
  const std::shared_ptr<HttpRequest>& request() const { return request_; }
  // The outcome once libcurl reported `code` for this transfer.
  HttpResult Finish(CURLcode code);

 private:
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

  std::shared_ptr<HttpRequest> request_;
  CURL* easy_ = nullptr;
  curl_slist* requestHeaders_ = nullptr;
  char errorText_[CURL_ERROR_SIZE] = {};
  std::string body_;
  std::vector<std::pair<std::string, std::string>> headers_;
  bool tooLarge_ = false;
  std::string malformed_;  // the offending header line
};

}  // namespace engine::detail
