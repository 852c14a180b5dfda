/*
 * Reads the stored record on construction, settles whether this is a first launch, and writes the
 * outcome back at once. Later saves come through the callback given to the record.
 */
#include "services/progress_record/player_progress_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace Quor_common::Progress {

PlayerProgressService::PlayerProgressService() {
  bool loaded = false;
  if (engine::Prefs::HasKey(PLAYER_PROGRESS_PREFS_KEY)) {
    try {
      // A member the record lacks keeps its default; a record that is no object is unreadable.
      const auto j = nlohmann::json::parse(engine::Prefs::GetString(PLAYER_PROGRESS_PREFS_KEY));
      if (j.is_object()) {
        // get<bool> throws on a value of another type, such as "no", so the record then counts as
        // unreadable.
        if (j.contains("IsFirstLaunch")) _playerProgress.IsFirstLaunch = j.at("IsFirstLaunch").get<bool>();
        loaded = true;
      }
    } catch (const nlohmann::json::exception&) {
      loaded = false;
    }
    if (!loaded)
      engine::Debug::LogError(std::string("PlayerProgressService: the record under \"") + PLAYER_PROGRESS_PREFS_KEY +
                              "\" is unreadable; a new record starts");
  }
  if (loaded) {
    // Overrides even a stored true, which is what the first launch itself wrote.
    _playerProgress.IsFirstLaunch = false;
  } else {
    _playerProgress = {};
    _playerProgress.SetDefaultData();
  }
  // Must follow the assignment of {} above, which would clear the callback.
  _playerProgress.Init([this] { Save(); });
  Save();
}

void PlayerProgressService::Save() {
  engine::Prefs::SetString(PLAYER_PROGRESS_PREFS_KEY, nlohmann::json{{"IsFirstLaunch", _playerProgress.IsFirstLaunch}}.dump());
  OnPlayerProgressUpdated.Invoke();
}

}  // namespace Quor_common::Progress
