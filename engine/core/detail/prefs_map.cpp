/*
 * Holds the map's slot lookup, string writes, erasure and sorted listing, plus the finite check
 * for floats. The setters do not run that check, so it belongs before SetFloat.
 */
#include "engine/core/detail/prefs_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine::detail {

bool AcceptFloat(std::string_view key, float value) {
  if (std::isfinite(value)) return true;
  Debug::LogError(fmt::format("PREFS: refused key '{}': the float {} is not finite", key, value));
  return false;
}

PrefsValue& PrefsMap::Slot(std::string_view key) {
  auto it = values_.find(key);
  // A new slot starts as int 0 until the calling setter assigns its value.
  if (it == values_.end()) it = values_.emplace(std::string(key), PrefsValue()).first;
  return it->second;
}

void PrefsMap::SetString(std::string_view key, std::string_view value) {
  PrefsValue& slot = Slot(key);
  // Assigning to a string already held can reuse its buffer; a slot of another type is switched to
  // string.
  if (auto* s = std::get_if<std::string>(&slot))
    s->assign(value);
  else
    slot.emplace<std::string>(value);
}

void PrefsMap::Erase(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

std::vector<std::string> PrefsMap::SortedKeys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace engine::detail
