// LogMessagesListener: captures every engine log message, while started, into one list for the
// whole app (unbounded; emptied only by a viewer's Clear) and raises OnMessageRecieved after each.
// Start and Stop are idempotent; a message logged while stopped is not kept. Main thread.
// Shown by tests/log_viewer_test.cpp.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/multicast.h"

class LogMessagesListener {
 public:
  struct Message {
    std::chrono::system_clock::time_point time;  // at capture
    engine::LogType logType = engine::LogType::Log;
    std::string condition;
    std::string stackTrace;

    // "<short date> <long time> <TYPE>\n<condition>\n<stack trace>", in the device's culture.
    std::string ToString() const;
  };

  LogMessagesListener() = delete;

  static inline std::vector<Message> messages;
  static inline engine::Multicast<> OnMessageRecieved;

  static bool Started() { return logger_ != nullptr; }
  static void Start();
  static void Stop();
  // Stops and forgets every message and subscriber (the engine's reset between runs).
  static void ResetStatics();

 private:
  static void Handle(const engine::LogMessage& message);

  static inline engine::Logger* logger_ = nullptr;  // the logger subscribed to, while started
  static inline engine::Multicast<const engine::LogMessage&>::Token token_ = 0;
};

// Date and time texts of the device's culture (en-US here): "12/27/2026" and "2:05:09 AM".
std::string ShortDateText(std::chrono::system_clock::time_point time);
std::string LongTimeText(std::chrono::system_clock::time_point time);
