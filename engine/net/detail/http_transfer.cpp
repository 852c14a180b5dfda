/*
 * Carries one HTTP GET through libcurl, from checked options to an HttpResult. Prepare validates
 * the request and builds the easy handle, and must succeed before the handle is run or Finish is
 * called. While the transfer runs, the static callbacks receive this object as their user pointer
 * and gather body and headers, or stop the transfer and note why. Finish then turns libcurl's code
 * and those notes into a status, an error text and the collected data.
 */
#include "engine/net/detail/http_transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine::detail {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// isalnum is undefined for negative values, hence the unsigned char cast for bytes above 127.
bool IsTokenChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsHeaderName(std::string_view name) { return !name.empty() && std::ranges::all_of(name, IsTokenChar); }

// CR or LF would let a value start another header line, and NUL would cut the C string short. The
// explicit length 3 keeps the NUL in the search set.
bool IsHeaderValue(std::string_view value) {
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Only codes with a status of their own are listed; the rest, such as DNS, connect and TLS
// failures, count as ConnectionFailed.
HttpStatus StatusOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return HttpStatus::Timeout;
    case CURLE_ABORTED_BY_CALLBACK:
      return HttpStatus::Cancelled;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpStatus::TooLarge;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_UNSUPPORTED_PROTOCOL:  // an HTTP/0.9 answer or a redirect to another protocol
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
      return HttpStatus::BadResponse;
    default:
      return HttpStatus::ConnectionFailed;
  }
}

}  // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}

// The easy handle goes first because it still points at the header list. It must already be out of
// any multi handle by now.
HttpTransfer::~HttpTransfer() {
  if (easy_) curl_easy_cleanup(easy_);
  curl_slist_free_all(requestHeaders_);
}

// Meant to run once per object, as it appends to requestHeaders_ and creates a new handle. The
// checks come before curl_easy_init, so a refused request leaves handle() null.
bool HttpTransfer::Prepare(std::string& error) {
  const HttpRequestOptions& o = request_->options();
  const bool https = StartsWithNoCase(o.url, "https://");
  if (!https && !StartsWithNoCase(o.url, "http://")) {
    error = "not sent: only http and https URLs are allowed";
    return false;
  }
  // libcurl takes a zero CURLOPT_TIMEOUT_MS as no limit, so zero is refused along with negative
  // values.
  if (o.timeout.count() <= 0 || o.connectTimeout.count() <= 0) {
    error = "not sent: time-outs must be positive";
    return false;
  }
  for (const auto& [name, value] : o.headers) {
    if (!IsHeaderName(name) || !IsHeaderValue(value)) {
      error = fmt::format("not sent: invalid request header '{}'", name);
      return false;
    }
    // "Name;" sends an empty value; "Name:" would remove the header.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    // curl_slist_append copies the text, so the local line may go out of scope.
    requestHeaders_ = curl_slist_append(requestHeaders_, line.c_str());
  }

  easy_ = curl_easy_init();
  if (!easy_) {
    error = "not sent: libcurl could not create a handle";
    return false;
  }
  curl_easy_setopt(easy_, CURLOPT_URL, o.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that starts on https cannot be redirected down to http, while one that starts on
  // http may move up to https.
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for time-outs, which do not mix with a multi-threaded
  // process.
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(o.timeout.count()));
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeout.count()));
  // Works from the size the server announces; OnBody counts the bytes that really arrive, which
  // covers bodies sent without a length.
  curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
  // libcurl keeps this pointer without copying the list, so requestHeaders_ must live as long as
  // the handle.
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, requestHeaders_);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  // The progress callback is off by default, and without it OnProgress could not stop a cancelled
  // transfer.
  curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
  curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
  // Lets HttpWorker get from a finished easy handle back to this object, which therefore must not
  // change address.
  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  return true;
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* t = static_cast<HttpTransfer*>(self);
  const std::size_t n = size * count;
  // With a limit of 10 and 8 bytes held, a chunk of 4 makes 12 and stops the transfer; nothing of
  // that chunk is stored.
  if (t->body_.size() + n > t->request_->options().maxBodyBytes) {
    t->tooLarge_ = true;
    return CURL_WRITEFUNC_ERROR;
  }
  t->body_.append(data, n);
  return n;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* t = static_cast<HttpTransfer*>(self);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    t->headers_.clear();  // a new response: after a redirect or an interim 1xx answer
    return n;
  }
  if (Trim(line).empty()) return n;
  const std::size_t colon = line.find(':');
  // A line without a colon gets an empty name, which IsHeaderName rejects. A folded continuation
  // line fails too, since a space is not a token character.
  std::string_view name = colon == std::string_view::npos ? std::string_view() : line.substr(0, colon);
  if (!IsHeaderName(name)) {
    t->malformed_ = std::string(Trim(line).substr(0, 80));
    return CURL_WRITEFUNC_ERROR;
  }
  t->headers_.emplace_back(std::string(name), std::string(Trim(line.substr(colon + 1))));
  return n;
}

// A non-zero return makes libcurl end with CURLE_ABORTED_BY_CALLBACK, which StatusOf maps to
// Cancelled.
int HttpTransfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<HttpTransfer*>(self)->request_->isCancelled() ? 1 : 0;
}

// Moves the collected data out, so it can be called only once.
HttpResult HttpTransfer::Finish(CURLcode code) {
  HttpResult r;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &r.code);
  if (code == CURLE_OK) {
    // A 404 is still a completed transfer: it becomes HttpError but keeps its body and headers,
    // unlike the failures below.
    r.status = r.code >= 200 && r.code < 300 ? HttpStatus::Success : HttpStatus::HttpError;
    if (r.status == HttpStatus::HttpError) r.error = fmt::format("HTTP {}", r.code);
    r.body = std::move(body_);
    r.headers = std::move(headers_);
    return r;
  }
  // The notes are read before the code because both callbacks abort with the same write error,
  // which StatusOf alone would report as ConnectionFailed.
  if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    r.status = HttpStatus::TooLarge;
    r.error = fmt::format("body larger than {} bytes", request_->options().maxBodyBytes);
  } else if (!malformed_.empty()) {
    r.status = HttpStatus::BadResponse;
    r.error = fmt::format("malformed header line '{}'", malformed_);
  } else {
    r.status = StatusOf(code);
    // libcurl does not fill the buffer for every failure, so the generic text for the code stands
    // in.
    r.error = errorText_[0] ? std::string(errorText_) : std::string(curl_easy_strerror(code));
  }
  return r;
}

}  // namespace engine::detail
