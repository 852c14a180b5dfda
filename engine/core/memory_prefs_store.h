// MemoryPrefsStore: a PrefsStore that lives in memory only (tests, and the process default
// when no context installed a store). Same contract as every PrefsStore (a float that is not
// finite is refused with a logged error); nothing persists. Shown by tests/prefs_store_contract_test.cpp.
#pragma once

#include "engine/core/detail/prefs_map.h"
#include "engine/core/prefs_store.h"

namespace engine {

class MemoryPrefsStore final : public PrefsStore {
 public:
  void SetInt(std::string_view key, int value) override { values_.SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override {
    if (detail::AcceptFloat(key, value)) values_.SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    values_.SetString(key, value);
  }

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;

  bool HasKey(std::string_view key) const override { return values_.Has(key); }
  void DeleteKey(std::string_view key) override { values_.Erase(key); }
  void DeleteAll() override { values_.Clear(); }
  void Save() override {}
  std::vector<std::string> Keys() const override { return values_.SortedKeys(); }

 private:
  detail::PrefsMap values_;
};

}  // namespace engine
