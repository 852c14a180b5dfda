// AudioListener: the ear of the scene, put on the camera (it has no fields), and the static
// front of the current AudioSystem's listener: a pause that freezes every voice and a volume
// (0..1) over every voice, except sources that ignore them. The statics need no listener
// component. Shown by tests/audio_source_test.cpp.
#pragma once

#include "engine/core/component.h"

namespace engine {

class AudioListener final : public Behaviour {
 public:
  static bool pause();
  static void SetPause(bool paused);
  static float volume();
  static void SetVolume(float volume);  // clamped to 0..1; NaN gives 0
};

}  // namespace engine
