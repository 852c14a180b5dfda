// SoundItem: one configured sound (id, volume 0..1, clip path below "Sounds/"); SoundConfigManager
// reads the list from the JSON array "Sounds/SoundCfg", guarded: a missing or unreadable resource
// gives an empty list and logs nothing. Shown by tests/sound_service_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Quor_common::SoundsService {

struct SoundItem {
  std::string Id;                                 // looked up by exact comparison
  float Volume = 1.f;                             // 0..1
  std::string FilePath;                           // below the resource folder "Sounds"
  std::shared_ptr<engine::AudioClip> AudioClip;   // none when the path names no clip

  // Loads AudioClip from "Sounds/" + FilePath.
  void LoadAudioClip();
};

class SoundConfigManager {
 public:
  SoundConfigManager() = delete;
  static constexpr const char* CFG_FILE_PATH = "Sounds/SoundCfg";

  static std::vector<SoundItem> Load();
};

}  // namespace Quor_common::SoundsService
