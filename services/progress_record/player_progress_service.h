// The player record: PlayerProgress (whether this is the first launch) kept as compact JSON
// under "Com.Player.Progress". The service loads it when created (a later creation reads
// IsFirstLaunch false), or makes and saves a new one, and saves it whenever the record asks,
// raising OnPlayerProgressUpdated after each save. Not bound in this game. Main thread.
// Shown by tests/player_progress_service_test.cpp.
#pragma once

#include <functional>
#include <string>

#include "engine/core/multicast.h"

namespace QuorSubmodules_Data::QuorCommon::Progress {

class PlayerProgress {
 public:
  bool IsFirstLaunch = true;

  void Init(std::function<void()> saveCallback) { _saveCallback = std::move(saveCallback); }
  // Defaults of a new record; none in this version.
  void SetDefaultData() {}
  void Save() {
    if (_saveCallback) _saveCallback();
  }

 private:
  std::function<void()> _saveCallback;  // not saved
};

}  // namespace QuorSubmodules_Data::QuorCommon::Progress

namespace Quor_common::Progress {

class PlayerProgressService {
 public:
  static constexpr const char* PLAYER_PROGRESS_PREFS_KEY = "Com.Player.Progress";

  PlayerProgressService();

  QuorSubmodules_Data::QuorCommon::Progress::PlayerProgress& PlayerProgress() { return _playerProgress; }
  void Save();

  engine::Multicast<> OnPlayerProgressUpdated;

 private:
  QuorSubmodules_Data::QuorCommon::Progress::PlayerProgress _playerProgress;
};

}  // namespace Quor_common::Progress
