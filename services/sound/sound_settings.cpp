/*
 * Keeps an on/off state per sound type, stores the states as a JSON object in the preferences and
 * tells the handlers about each one set. Init loads the stored object, fills in missing types as
 * on and passes the result through SetState, so a handler has to be added before Init to hear the
 * starting states. The handler list is changed and invoked under one lock.
 */
#include "services/sound/sound_settings.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace Quor_common::SoundsService {

SoundSettingsEvent::Token SoundSettings::AddOnChangeSoundSettings(std::function<void(SoundType, bool)> handler) {
  std::lock_guard lock(handlersLock_);
  return OnChangeSoundSettings.Add(std::move(handler));
}

void SoundSettings::RemoveOnChangeSoundSettings(SoundSettingsEvent::Token token) {
  std::lock_guard lock(handlersLock_);
  OnChangeSoundSettings.Remove(token);
}

void SoundSettings::SetState(SoundType type, bool state) {
  // The new state is stored before the handlers run, so GetStateOf already returns it inside them.
  // Setting an unchanged state still notifies and saves.
  auto it = std::find_if(_soundTypesStates.begin(), _soundTypesStates.end(),
                         [type](const auto& entry) { return entry.first == type; });
  if (it == _soundTypesStates.end())
    _soundTypesStates.emplace_back(type, state);
  else
    it->second = state;
  {
    std::lock_guard lock(handlersLock_);
    OnChangeSoundSettings.Invoke(type, state);
  }
  Save();
}

bool SoundSettings::GetStateOf(SoundType type) const {
  for (const auto& [t, state] : _soundTypesStates)
    if (t == type) return state;
  return true;
}

void SoundSettings::Init() {
  _soundTypesStates.clear();
  if (engine::Prefs::HasKey(SOUND_SETTINGS_PREFS_KEY)) {
    const std::string text = engine::Prefs::GetString(SOUND_SETTINGS_PREFS_KEY);
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (doc.is_object()) {
      for (const auto& [name, value] : doc.items()) {
        std::optional<SoundType> type = SoundTypeFromName(name);
        // Unknown names and values that are not booleans are skipped. From {"Music": false, "Sfx":
        // 1} only Music is taken, and Sfx counts as on.
        if (type && value.is_boolean()) _soundTypesStates.emplace_back(*type, value.get<bool>());
      }
    } else {
      engine::Debug::LogError(std::string("SOUND: the stored ") + SOUND_SETTINGS_PREFS_KEY + " is no switch map (" + text +
                              "); every sound type is switched on");
    }
  }
  for (SoundType type : kAllSoundTypes)
    if (std::none_of(_soundTypesStates.begin(), _soundTypesStates.end(),
                     [type](const auto& entry) { return entry.first == type; }))
      _soundTypesStates.emplace_back(type, true);
  // Loops over a copy, since SetState works on _soundTypesStates itself and calls handlers that
  // may set states too.
  const auto copy = _soundTypesStates;
  for (const auto& [type, state] : copy) SetState(type, state);
}

void SoundSettings::Save() const {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [type, state] : _soundTypesStates) doc[std::string(NameOf(type))] = state;
  const std::string text = doc.dump();
  engine::Prefs::SetString(SOUND_SETTINGS_PREFS_KEY, text);
  engine::Debug::Log(text);
}

}  // namespace Quor_common::SoundsService
