/*
 * Ties four observable settings to preference keys and owns the single object that holds them. The
 * constructor gives each value its load function, save function, key and default; GetConfig and
 * SetConfig move all four as one plain struct.
 */
#include "services/settings/options.h"

#include <string>

#include "engine/core/device.h"
#include "engine/core/prefs.h"

namespace {

float LoadFloat(const std::string& key) { return engine::Prefs::GetFloat(key); }
void SaveFloat(const std::string& key, float value) { engine::Prefs::SetFloat(key, value); }

}  // namespace

Options::Options()
    : mute(LoadFloat, SaveFloat, "OptionsMuteValue", 0.f),
      musicVolume(LoadFloat, SaveFloat, "OptionsMusicVol", 0.5f),
      soundsVolume(LoadFloat, SaveFloat, "OptionsSoundsVol", 0.5f),
      useAccelerometer(ObservableValue<bool>::GetBoolPref, ObservableValue<bool>::SetBoolPref,
                       "OptionsUseAccelerometer", engine::SystemInfo::supportsAccelerometer()) {}

// inst() and ResetInstance() share this static pointer. A reset leaves it null and the next inst()
// fills it with a new object, so a reference or a listener taken from the old one must not be
// relied on afterwards.
std::unique_ptr<Options>& Options::instance() {
  static std::unique_ptr<Options> options;
  return options;
}

Options& Options::inst() {
  std::unique_ptr<Options>& options = instance();
  if (!options) options.reset(new Options());
  return *options;
}

void Options::ResetInstance() { instance().reset(); }

Options::Config Options::GetConfig() const {
  return Config{mute.Value(), musicVolume.Value(), soundsVolume.Value(), useAccelerometer.Value()};
}

void Options::SetConfig(const Config& config, bool save) {
  mute.SetValue(config.mute);
  musicVolume.SetValue(config.musicVolume);
  soundsVolume.SetValue(config.soundsVolume);
  useAccelerometer.SetValue(config.useAccelerometer);
  if (save) SaveForce();
}

void Options::SaveForce() {
  musicVolume.Save();
  soundsVolume.Save();
  mute.Save();
  useAccelerometer.Save();
}
