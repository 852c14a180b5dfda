// Options: the player's four settings as observable values over the preference store, made on
// the first read of `inst` and kept for the life of the app (ResetInstance between runs). A
// value is written only when it changes, or by SaveForce. Main thread.
// Shown by tests/options_test.cpp.
#pragma once

#include <memory>

#include "foundation/observable/observable_value.h"

class Options {
 public:
  struct Config {
    float mute = 0;
    float musicVolume = 0.5f;
    float soundsVolume = 0.5f;
    bool useAccelerometer = true;
  };

  ObservableValue<float> mute;              // 1: muted, 0: sound on
  ObservableValue<float> musicVolume;       // linear 0..1
  ObservableValue<float> soundsVolume;      // linear 0..1
  ObservableValue<bool> useAccelerometer;  // tilt in the puzzles that offer it

  static Options& inst();
  // Drops the instance; the next read makes a new one from the store.
  static void ResetInstance();

  Config GetConfig() const;
  // Sets mute, music, sounds and tilt in this order; with save, then SaveForce.
  void SetConfig(const Config& config, bool save);
  // Writes music, sounds, mute and tilt now, changed or not.
  void SaveForce();

 private:
  Options();

  static std::unique_ptr<Options>& instance();
};
