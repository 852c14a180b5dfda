// MusicService: the background-music player, a plain object bound as itself; Construct keeps
// the sound service it plays through. It has no play list yet.
// Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>

#include "services/sound/sound_service.h"

namespace QuorSubmodules::QuorCommon::Sounds::MusicController {

class MusicService final {
 public:
  void Construct(std::shared_ptr<Sounds::SoundService> soundService) { _soundService = std::move(soundService); }

 private:
  std::shared_ptr<Sounds::SoundService> _soundService;
};

}  // namespace QuorSubmodules::QuorCommon::Sounds::MusicController
