/*
 * Keeps one answer per permission under its short name, so full and short spellings meet in the
 * same entry. Requests only queue; Poll decides them, turns Ask into Granted and runs the
 * callbacks. HasPermission reads the same answers, so a grant made in Poll is visible to it from
 * then on.
 */
#include "engine/platform/android_permissions.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/core/current.h"
#include "engine/core/guarded_call.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kFullPrefix = "android.permission.";
constexpr std::string_view kSettingPrefix = "permission.";

std::string ShortName(std::string_view name) {
  if (name.substr(0, kFullPrefix.size()) == kFullPrefix) name.remove_prefix(kFullPrefix.size());
  return std::string(name);
}

std::optional<PermissionAnswer> ParseAnswer(std::string_view value) {
  if (value == "granted") return PermissionAnswer::Granted;
  if (value == "denied") return PermissionAnswer::Denied;
  if (value == "ask") return PermissionAnswer::Ask;
  return std::nullopt;
}

}  // namespace

AndroidPermissions::AndroidPermissions(int sdkLevel) : sdkLevel_(sdkLevel) {}

AndroidPermissions AndroidPermissions::FromSettings(const DeviceSettings& settings, int sdkLevel) {
  AndroidPermissions permissions(sdkLevel);
  for (const auto& [key, value] : settings.values()) {
    if (key.compare(0, kSettingPrefix.size(), kSettingPrefix) != 0) continue;
    std::string name = ShortName(std::string_view(key).substr(kSettingPrefix.size()));
    std::optional<PermissionAnswer> answer = ParseAnswer(value);
    if (name.empty() || !answer) {
      Debug::LogWarning("PERMISSIONS: unreadable setting " + key + "=" + value + "; ignored");
      continue;
    }
    permissions.SetAnswer(name, *answer);
  }
  return permissions;
}

// A stored answer wins over the API-level default, so a setting can deny POST_NOTIFICATIONS even
// at level 32, where it would otherwise count as granted.
PermissionAnswer AndroidPermissions::AnswerOf(const std::string& key) const {
  auto it = answers_.find(key);
  if (it != answers_.end()) return it->second;
  if (sdkLevel_ < 33 && key == ShortName(kPostNotifications)) return PermissionAnswer::Granted;
  return PermissionAnswer::Denied;
}

bool AndroidPermissions::HasPermission(std::string_view name) const {
  return AnswerOf(ShortName(name)) == PermissionAnswer::Granted;
}

void AndroidPermissions::RequestPermission(std::string name, Callback onResult) {
  // A name that is empty once the prefix is removed is dropped here, and its callback never runs.
  if (!ENGINE_ASSERT(!ShortName(name).empty(), "PERMISSIONS: request without a permission name")) return;
  pending_.push_back({std::move(name), std::move(onResult)});
}

void AndroidPermissions::SetAnswer(std::string_view name, PermissionAnswer answer) {
  answers_[ShortName(name)] = answer;
}

void AndroidPermissions::Poll() {
  // Taking the queue out first lets a callback call RequestPermission without changing the vector
  // being looped over.
  std::vector<Request> due = std::exchange(pending_, {});
  for (Request& r : due) {
    std::string key = ShortName(r.name);
    // The grant is stored before the callback runs, so HasPermission already returns true inside
    // it, and a second request for the same name in this batch is granted too.
    if (AnswerOf(key) == PermissionAnswer::Ask) answers_[key] = PermissionAnswer::Granted;
    bool granted = AnswerOf(key) == PermissionAnswer::Granted;
    Debug::Log("PERMISSIONS: " + r.name + (granted ? " granted" : " denied"));
    if (!r.onResult) continue;
    // The callback receives the name as the caller wrote it, not the short key.
    CallGuarded([&] { r.onResult(r.name, granted); },
                [&] { return "PERMISSIONS: unknown exception in the result callback of " + r.name; });
  }
}

template <>
AndroidPermissions& DefaultInstance<AndroidPermissions>() {
  static AndroidPermissions permissions;
  return permissions;
}

}  // namespace engine
