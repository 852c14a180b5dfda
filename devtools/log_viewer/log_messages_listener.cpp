/*
 * Collects engine log messages in a static list and tells subscribers of each addition; the text
 * helpers format a message in local time. Collection lasts from Start to Stop, which share one
 * subscription token.
 */
#include "devtools/log_viewer/log_messages_listener.h"

#include <cctype>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/current.h"

namespace {

std::tm LocalTime(std::chrono::system_clock::time_point time) {
  std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

}  // namespace

std::string ShortDateText(std::chrono::system_clock::time_point time) {
  std::tm t = LocalTime(time);
  return fmt::format("{}/{}/{}", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
}

std::string LongTimeText(std::chrono::system_clock::time_point time) {
  std::tm t = LocalTime(time);
  // Hours 0 and 12 both show as 12: 0:05 becomes 12:05 AM, and 13:05 becomes 1:05 PM.
  int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  return fmt::format("{}:{:02}:{:02} {}", hour, t.tm_min, t.tm_sec, t.tm_hour < 12 ? "AM" : "PM");
}

std::string LogMessagesListener::Message::ToString() const {
  std::string type(engine::LogTypeName(logType));
  // The cast is needed because toupper is undefined for negative char values.
  for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ShortDateText(time) + " " + LongTimeText(time) + " " + type + "\n" + condition + "\n" + stackTrace;
}

void LogMessagesListener::Start() {
  // A second subscription would overwrite the token and leave the first one impossible to remove.
  if (Started()) return;
  logger_ = &engine::Current<engine::Logger>();
  token_ = logger_->messageReceived.Add(&LogMessagesListener::Handle);
}

void LogMessagesListener::Stop() {
  if (!Started()) return;
  logger_->messageReceived.Remove(token_);
  logger_ = nullptr;
  token_ = 0;
}

void LogMessagesListener::ResetStatics() {
  Stop();
  messages.clear();
  OnMessageRecieved.Clear();
}

void LogMessagesListener::Handle(const engine::LogMessage& message) {
  if (!Started()) return;
  messages.push_back(Message{std::chrono::system_clock::now(), message.type, message.text, message.stack});
  // Invoked after the push, so handlers find the new message in the list.
  OnMessageRecieved.Invoke();
}
