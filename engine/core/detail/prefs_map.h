// PrefsMap: the typed key/value map both preference stores read from (the SQLite store keeps
// it as the mirror of its file). Lookups take string_view without allocating; updating an
// existing key reuses its storage. Shown by tests/prefs_store_contract_test.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine::detail {

using PrefsValue = std::variant<int, float, std::string>;

// Deliberately not noexcept: the standard library then keeps each key's hash in its node, so a
// lookup compares hashes before strings and never hashes a neighbour's key again.
struct PrefsKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const {
    return std::hash<std::string_view>{}(key);
  }
};

// Whether a float may be stored: finite ones only (the store refuses others on read); a refused
// one is logged with its key.
bool AcceptFloat(std::string_view key, float value);

class PrefsMap {
 public:
  // The stored value, or the default when key is missing or holds another type.
  int GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
  }
  float GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
  }

  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }

  void SetInt(std::string_view key, int value) { Slot(key) = value; }
  void SetFloat(std::string_view key, float value) { Slot(key) = value; }
  void SetString(std::string_view key, std::string_view value);

  void Erase(std::string_view key);
  void Clear() { values_.clear(); }
  std::vector<std::string> SortedKeys() const;
  // Calls f(key, value) for every entry, in no particular order.
  template <class F>
  void ForEach(F f) const {
    for (const auto& [key, value] : values_) f(key, value);
  }

 private:
  template <class T>
  const T* Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
  }
  PrefsValue& Slot(std::string_view key);

  std::unordered_map<std::string, PrefsValue, PrefsKeyHash, std::equal_to<>> values_;
};

}  // namespace engine::detail
