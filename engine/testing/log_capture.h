// LogCapture: records every message of the current logger while it lives; tests compare the
// exact texts. Shown by engine/core/tests/log_test.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogMessage>& messages() const { return messages_; }
  std::vector<std::string> Texts() const;
  std::vector<std::string> Texts(LogType type) const;
  // Errors, asserts and exceptions.
  std::vector<std::string> Errors() const;
  bool Contains(std::string_view text) const;
  void Clear() { messages_.clear(); }

 private:
  Logger* logger_;
  Multicast<const LogMessage&>::Token token_;
  std::vector<LogMessage> messages_;
};

}  // namespace engine::testing
