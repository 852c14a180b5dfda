// DateTimeManager: the date and time from the network, in the device's local time: the "date"
// header of a web site over HTTP first, then the Daytime answers of time servers. The network
// work runs on the engine's background clients; the routine looks once per frame and calls back
// on the main thread; a failed lookup logs nothing. The hosts are settings.
// Shown by tests/date_time_manager_test.cpp.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"

struct TimeServer {
  std::string host;
  std::uint16_t port = 13;
};

class DateTimeManager {
 public:
  DateTimeManager() = delete;

  using DateTime = std::chrono::local_seconds;
  using Callback = std::function<void(std::optional<DateTime>)>;

  // The build's values, and putting them back.
  static std::string BuildWebSite();
  static std::vector<TimeServer> BuildTimeServers();
  static void ResetSettings();

  // Milliseconds: the HTTP request time-out, and the connect and read time-outs of each time server.
  static inline int requestsTimeoutMs = 5000;
  static inline std::string webSiteUrl = BuildWebSite();
  static inline std::vector<TimeServer> timeServers = BuildTimeServers();
  static constexpr std::size_t kServersTried = 5;


  // The failure value inside the queries: 0001-01-01 00:00:00.
  static constexpr DateTime MinValue() {
    return DateTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}.time_since_epoch()};
  }

  // Calls `callback` (may be none) once with the local date, or none when every source failed.
  static engine::Routine GetDateTimeFromNet(Callback callback);
  // Each sets `result` to the local date, or to MinValue() on failure. `result` must outlive the routine.
  static engine::Routine GetDateFromWebSite(DateTime& result);
  static engine::Routine GetFastestDaytimeDate(DateTime& result);
};
