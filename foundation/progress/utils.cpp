/*
 * Stores progress values under a joined key in engine::Prefs and lists scene names found on disk.
 * The setters and getters build their key with the same helper, so a value is found again only
 * with a prefix and name that join to the same text. The listing walks "Assets" with error codes
 * in place of exceptions and reports problems to the log. The remaining methods pass straight
 * through to PlonUtils.
 */
#include "foundation/progress/utils.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace Custom {

namespace {

constexpr std::string_view kSceneFileExtension = ".scene.json";

// The prefix comes first: "CHECKPOINT_" and "Door" give "CHECKPOINT_Door". Changing the order or
// adding a separator would orphan values that are already stored.
std::string Key(std::string_view prefix, std::string_view name) {
  std::string key(prefix);
  key += name;
  return key;
}

}  // namespace

void Utils::SetProgressFlag(std::string_view flagName, std::string_view prefix, bool flag) {
  engine::Prefs::SetInt(Key(prefix, flagName), flag ? 1 : 0);
}

// Flags share the int storage of SetProgress, so a stored 5 or -3 also reads as true.
bool Utils::GetProgressFlag(std::string_view flagName, std::string_view prefix, bool defaultValue) {
  // One lookup: a missing flag reads as the default.
  return engine::Prefs::GetInt(Key(prefix, flagName), defaultValue ? 1 : 0) != 0;
}

void Utils::SetProgress(std::string_view flagName, std::string_view prefix, int progress) {
  engine::Prefs::SetInt(Key(prefix, flagName), progress);
}

int Utils::GetProgress(std::string_view flagName, std::string_view prefix, int defaultProgress) {
  const std::string key = Key(prefix, flagName);
  // Presence decides, not the value: a stored 0 is returned as 0 even when the default is 7.
  if (!engine::Prefs::HasKey(key)) return defaultProgress;
  return engine::Prefs::GetInt(key);
}

void Utils::SetProgressF(std::string_view flagName, std::string_view prefix, float progress) {
  engine::Prefs::SetFloat(Key(prefix, flagName), progress);
}

float Utils::GetProgressF(std::string_view flagName, std::string_view prefix, float defaultProgress) {
  const std::string key = Key(prefix, flagName);
  if (!engine::Prefs::HasKey(key)) return defaultProgress;
  return engine::Prefs::GetFloat(key);
}

void Utils::SetProgressState(std::string_view stateKey, std::string_view prefix, std::string_view stateVal) {
  engine::Prefs::SetString(Key(prefix, stateKey), stateVal);
}

// `stateVal` is overwritten on both paths, so nothing the caller had in it survives. The return
// value separates a stored empty text from a missing key.
bool Utils::GetProgressState(std::string_view stateKey, std::string_view prefix,
                             std::optional<std::string>& stateVal) {
  const std::string key = Key(prefix, stateKey);
  if (!engine::Prefs::HasKey(key)) {
    stateVal.reset();
    return false;
  }
  stateVal = engine::Prefs::GetString(key);
  return true;
}

std::vector<std::string> Utils::GetAllScenesNames() {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  const fs::path folder = "Assets";
  // With an error code this returns false instead of throwing, so a missing folder and one that
  // cannot be examined both end here.
  if (!fs::is_directory(folder, error)) {
    engine::Debug::LogError("Utils: no folder \"Assets\" in " + fs::current_path(error).string() +
                            ", no scene names");
    return names;
  }
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  // The error is tested before the iterator is used, which also covers a failure to open the
  // folder above. increment(error) replaces ++, which would report a failure by throwing.
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string file = it->path().filename().string();
    // The strict comparison leaves out a file named just ".scene.json", which would give an empty
    // name. "Scene10.scene.json" has 18 characters, and removing the 11 of the extension leaves
    // "Scene10". Equal file names in two folders are listed twice, since the folder is dropped.
    if (file.size() > kSceneFileExtension.size() && file.ends_with(kSceneFileExtension))
      names.push_back(file.substr(0, file.size() - kSceneFileExtension.size()));
  }
  // A listing that breaks off is logged, but the names gathered up to then are still returned, so
  // a non-empty result may be incomplete.
  if (error) engine::Debug::LogError("Utils: listing \"Assets\" stopped: " + error.message());
  return names;
}

// The callback arrives by value and is moved on, which spares a second copy; the comparison and
// the change are left to PlonUtils.
void Utils::ControllActive(engine::GameObject* obj, bool value, SimpleFunc onValueDifferent) {
  PlonUtils::ControllActive(obj, value, std::move(onValueDifferent));
}

void Utils::ControllEnabled(engine::Behaviour* comp, bool value, SimpleFunc onValueDifferent) {
  PlonUtils::ControllEnabled(comp, value, std::move(onValueDifferent));
}

void Utils::ControllAnimBool(engine::Animator* anim, const std::string& boolName, bool value,
                             SimpleFunc onValueDifferent) {
  PlonUtils::ControllAnimBool(anim, boolName, value, std::move(onValueDifferent));
}

}  // namespace Custom
