/*
 * Funnels the Debug calls and failed asserts through Emit into the current context's Logger, which
 * builds one LogMessage and raises messageReceived. Subscribers run before the logging call
 * returns, and an exception from one of them reaches the caller.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include "engine/core/current.h"

namespace engine {

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Log";
}

void Logger::Write(LogType type, std::string text, const Object* context) {
  // The context is turned into text here, so the message keeps no pointer to the object.
  LogMessage message{std::move(text), context ? DescribeContext(*context) : std::string(), type};
  messageReceived.Invoke(message);
}

namespace {
void Emit(LogType type, std::string_view text, const Object* context) {
  Current<Logger>().Write(type, std::string(text), context);
}
}  // namespace

void Debug::Log(std::string_view text, const Object* context) { Emit(LogType::Log, text, context); }
void Debug::LogWarning(std::string_view text, const Object* context) { Emit(LogType::Warning, text, context); }
void Debug::LogError(std::string_view text, const Object* context) { Emit(LogType::Error, text, context); }
void Debug::LogException(const std::exception& e, const Object* context) {
  Emit(LogType::Exception, e.what(), context);
}
void Debug::LogException(std::string_view what, const Object* context) {
  Emit(LogType::Exception, what, context);
}

void AssertFailed(std::string_view message, const char* file, int line) {
  // The message is an argument, not the format string, so braces in it are printed as they are.
  Emit(LogType::Assert, fmt::format("ASSERT: {} ({}:{})", message, file, line), nullptr);
}

}  // namespace engine
