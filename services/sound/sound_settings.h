// ISoundSettings / SoundSettings: the per-type switches of the framework's player, kept as JSON
// under "Common.SoundSettings" ({"Sfx":true,"Music":true,"Voice":true,"Common":true}); every
// change is stored, logged and raised. Adding and removing handlers may come from any thread.
// Shown by tests/sound_service_test.cpp.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/multicast.h"
#include "services/sound/sound_type.h"

namespace Quor_common::SoundsService {

using SoundSettingsEvent = engine::Multicast<SoundType, bool>;

class ISoundSettings {
 public:
  virtual ~ISoundSettings() = default;
  virtual SoundSettingsEvent::Token AddOnChangeSoundSettings(std::function<void(SoundType, bool)> handler) = 0;
  virtual void RemoveOnChangeSoundSettings(SoundSettingsEvent::Token token) = 0;
  virtual void SetState(SoundType type, bool state) = 0;
  virtual bool GetStateOf(SoundType type) const = 0;
};

class SoundSettings final : public ISoundSettings {
 public:
  static constexpr const char* SOUND_SETTINGS_PREFS_KEY = "Common.SoundSettings";

  SoundSettingsEvent::Token AddOnChangeSoundSettings(std::function<void(SoundType, bool)> handler) override;
  void RemoveOnChangeSoundSettings(SoundSettingsEvent::Token token) override;
  void SetState(SoundType type, bool state) override;
  // A type that the stored map lacks reads as switched on.
  bool GetStateOf(SoundType type) const override;

  // Loads the stored switches (every type on when none are stored), then sets each again in
  // map order, so every switch is raised and stored once; a type the stored map lacks is added
  // switched on, and a stored text that is no such map is logged and replaced.
  void Init();
  const std::vector<std::pair<SoundType, bool>>& states() const { return _soundTypesStates; }

 private:
  void Save() const;

  std::vector<std::pair<SoundType, bool>> _soundTypesStates;  // in map order
  SoundSettingsEvent OnChangeSoundSettings;
  mutable std::recursive_mutex handlersLock_;
};

}  // namespace Quor_common::SoundsService
