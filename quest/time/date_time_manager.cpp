/*
 * Looks up the current date over the network and hands it to a callback as local time.
 * GetDateTimeFromNet awaits the web site query first and the time servers only if that fails; both
 * write through a reference, with MinValue() meaning failure. The queries poll their request once
 * per frame, so the main thread is never blocked.
 */
#include "quest/time/date_time_manager.h"

#include <algorithm>
#include <memory>
#include <random>
#include <utility>

#include "engine/net/http_request.h"
#include "engine/net/tcp_client.h"
#include "quest/time/net_date_format.h"

namespace {

// Upper limits on what an answer may occupy in memory.
constexpr std::size_t kMaxPageBytes = 1024 * 1024;
constexpr std::size_t kMaxDaytimeBytes = 1024;

const char* const kWebSite = "http://example.com/";
const char* const kTimeServers[] = {
    "time-a-g.nist.gov",   "time-b-g.nist.gov",   "time-c-g.nist.gov",   "time-d-g.nist.gov",
    "time-a-wwv.nist.gov", "time-b-wwv.nist.gov", "time-c-wwv.nist.gov", "time-d-wwv.nist.gov",
    "time-a-b.nist.gov",   "time-b-b.nist.gov",
};

// A setting of zero or less becomes 1 ms, so the clients always get a positive time-out.
std::chrono::milliseconds Timeout() {
  return std::chrono::milliseconds(std::max(1, DateTimeManager::requestsTimeoutMs));
}

}  // namespace

std::string DateTimeManager::BuildWebSite() { return kWebSite; }

std::vector<TimeServer> DateTimeManager::BuildTimeServers() {
  std::vector<TimeServer> servers;
  for (const char* host : kTimeServers) servers.push_back({host, 13});
  return servers;
}

void DateTimeManager::ResetSettings() {
  requestsTimeoutMs = 5000;
  webSiteUrl = BuildWebSite();
  timeServers = BuildTimeServers();
}

engine::Routine DateTimeManager::GetDateTimeFromNet(Callback callback) {
  DateTime date = MinValue();
  co_await GetDateFromWebSite(date);
  if (date == MinValue()) co_await GetFastestDaytimeDate(date);
  std::optional<DateTime> result;
  // The inner failure value is turned into an empty optional here, so callers never see year 1.
  if (date != MinValue()) result = date;
  if (callback) callback(result);
}

engine::Routine DateTimeManager::GetDateFromWebSite(DateTime& result) {
  result = MinValue();
  engine::HttpRequestOptions options;
  options.url = webSiteUrl;
  options.timeout = Timeout();
  options.connectTimeout = Timeout();
  options.maxBodyBytes = kMaxPageBytes;
  options.logFailure = false;  // the lookup logs nothing
  const std::shared_ptr<engine::HttpRequest> request = engine::Http::Get(std::move(options));
  while (!request->isDone()) co_await engine::WaitForEndOfFrame();
  if (!request->result().ok()) co_return;
  // Only the header matters; the page body is ignored.
  const auto header = engine::FindHeader(request->result(), "date");
  if (!header) co_return;
  if (const auto utc = NetDateFormat::ParseHttpDate(*header)) result = NetDateFormat::ToLocal(*utc);
}

// Tries servers one after another in random order and keeps the first answer that parses; speeds
// are not compared.
engine::Routine DateTimeManager::GetFastestDaytimeDate(DateTime& result) {
  result = MinValue();
  // Shuffles a copy, which keeps the setting's order and stays valid if the setting changes while
  // the routine waits.
  std::vector<TimeServer> order = timeServers;
  std::mt19937 random{std::random_device{}()};
  std::shuffle(order.begin(), order.end(), random);
  // Ten servers are cut to five, three stay three, and an empty list leaves MinValue().
  order.resize(std::min(order.size(), kServersTried));
  for (const TimeServer& server : order) {
    engine::TcpRequestOptions options;
    options.host = server.host;
    options.port = server.port;
    options.connectTimeout = Timeout();
    options.readTimeout = Timeout();
    options.maxBytes = kMaxDaytimeBytes;
    options.logFailure = false;
    const auto task = engine::TcpClient::Query(std::move(options));
    while (!task->isCompleted()) co_await engine::WaitForEndOfFrame();
    if (task->isFaulted() || !task->result().ok) continue;
    if (const auto utc = NetDateFormat::ParseDaytimeAnswer(task->result().data)) {
      result = NetDateFormat::ToLocal(*utc);
      co_return;
    }
  }
}
