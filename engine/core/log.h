// The engine log: every message goes to the subscribers in subscription order (the app adds a
// stderr sink, tests capture). Texts are kept exactly as given; engine lines carry a short
// prefix such as "SCENE:". Shown by log_test.cpp.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/fwd.h"
#include "engine/core/multicast.h"
#include "engine/math/fwd.h"

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view LogTypeName(LogType type);

struct LogMessage {
  std::string text;
  std::string stack;  // context and origin, as far as known
  LogType type = LogType::Log;
};

// One log per engine context.
class Logger {
 public:
  Multicast<const LogMessage&> messageReceived;

  void Write(LogType type, std::string text, const Object* context = nullptr);
};

// Static front of the current context's logger.
struct Debug {
  static void Log(std::string_view text, const Object* context = nullptr);
  static void LogWarning(std::string_view text, const Object* context = nullptr);
  static void LogError(std::string_view text, const Object* context = nullptr);
  static void LogException(const std::exception& e, const Object* context = nullptr);
  static void LogException(std::string_view what, const Object* context = nullptr);
  // A development line for `duration` seconds of game time (0: this frame); see debug_lines.h.
  static void DrawLine(const Vector3& from, const Vector3& to, const Color& color, float duration = 0);
};

// Programmer errors: logged as an assert with the message; callers then return safely.
void AssertFailed(std::string_view message, const char* file, int line);

}  // namespace engine

#define ENGINE_ASSERT(cond, msg) \
  ((cond) ? true : (::engine::AssertFailed((msg), __FILE__, __LINE__), false))
