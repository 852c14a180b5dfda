// KeptPrefsStore: hands a context a store that the program keeps, so an in-memory store of a
// --fresh run outlives a scripted restart. Every call goes to the kept store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefs_store.h"

namespace quest_app {

class KeptPrefsStore final : public engine::PrefsStore {
 public:
  explicit KeptPrefsStore(engine::PrefsStore& kept) : kept_(kept) {}

  void SetInt(std::string_view key, int value) override { kept_.SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { kept_.SetFloat(key, value); }
  void SetString(std::string_view key, std::string_view value) override { kept_.SetString(key, value); }
  int GetInt(std::string_view key, int defaultValue = 0) const override { return kept_.GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue = 0.f) const override {
    return kept_.GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override {
    return kept_.GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return kept_.HasKey(key); }
  void DeleteKey(std::string_view key) override { kept_.DeleteKey(key); }
  void DeleteAll() override { kept_.DeleteAll(); }
  void Save() override { kept_.Save(); }
  std::vector<std::string> Keys() const override { return kept_.Keys(); }

 private:
  engine::PrefsStore& kept_;
};

}  // namespace quest_app
