/*
 * Subscribes to the logger that is current at construction and appends a copy of each message to a
 * list, which the query methods filter in arrival order. The subscription captures `this`, so the
 * object cannot be copied and has to unsubscribe before it goes.
 */
#include "engine/testing/log_capture.h"

#include "engine/core/current.h"

namespace engine::testing {

// Keeps the logger itself, because the token belongs to it and another may be current by
// destruction.
LogCapture::LogCapture() : logger_(&Current<Logger>()) {
  token_ = logger_->messageReceived.Add([this](const LogMessage& m) { messages_.push_back(m); });
}

LogCapture::~LogCapture() { logger_->messageReceived.Remove(token_); }

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (const LogMessage& m : messages_) out.push_back(m.text);
  return out;
}

std::vector<std::string> LogCapture::Texts(LogType type) const {
  std::vector<std::string> out;
  for (const LogMessage& m : messages_)
    if (m.type == type) out.push_back(m.text);
  return out;
}

std::vector<std::string> LogCapture::Errors() const {
  std::vector<std::string> out;
  for (const LogMessage& m : messages_)
    if (m.type == LogType::Error || m.type == LogType::Assert || m.type == LogType::Exception)
      out.push_back(m.text);
  return out;
}

// Compares whole texts; part of a message does not match.
bool LogCapture::Contains(std::string_view text) const {
  for (const LogMessage& m : messages_)
    if (m.text == text) return true;
  return false;
}

}  // namespace engine::testing
