// Prefs: static front of the current context's PrefsStore (Current<PrefsStore>()); without a
// context it uses a process-wide in-memory store. Same semantics as PrefsStore.
// Shown by tests/prefs_front_test.cpp.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/prefs_store.h"

namespace engine {

struct Prefs {
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
};

}  // namespace engine
