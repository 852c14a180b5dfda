// PrefsStore: the preference store behind Prefs. Each key holds one int, float or string;
// setting a key with another type replaces it, and reading a missing key or a key of another
// type gives the caller's default (no conversion). Main thread only.
// Shown by tests/prefs_store_contract_test.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/current.h"

namespace engine {

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Every set is already durable when it returns; kept for callers that flush explicitly.
  virtual void Save() = 0;
  // All keys in byte order, for tools.
  virtual std::vector<std::string> Keys() const = 0;
};

// A process-wide in-memory store, used when no context installed one (defined in prefs.cpp).
template <>
PrefsStore& DefaultInstance<PrefsStore>();

}  // namespace engine
