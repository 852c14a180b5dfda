// MusicService: the background-music player: one track of its play list at a time, looped,
// through the sound service as Music tagged "music"; every stop of the current track starts
// another, never the previous id while the list offers another. MusicPlayer hands its scene's
// play list over on its first frame. Main thread. Shown by tests/music_service_test.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "services/sound/sound_service.h"

namespace QuorSubmodules::QuorCommon::Sounds::MusicController {

class MusicService final {
 public:
  static constexpr const char* MUSIC_TAG = "music";

  void Construct(std::shared_ptr<Sounds::SoundService> soundService) { _soundService = std::move(soundService); }

  // Keeps the list (the caller's object); the current track goes on when the list holds it.
  void UpdatePlayList(std::shared_ptr<const std::vector<std::string>> newPlayList);
  void PlayNextTrack();
  // Stops the track, which starts the next one; `time` is not used.
  void StopForced(float time);

  const std::optional<std::string>& previousTrack() const { return _previousTrack; }

 private:
  std::shared_ptr<Sounds::SoundService> _soundService;
  std::shared_ptr<const std::vector<std::string>> _playList;
  std::optional<std::string> _previousTrack = std::string();  // "" before the first track
  bool starting_ = false;
};

class MusicPlayer final : public engine::Behaviour {
 public:
  std::vector<std::string> _playList;  // sound ids of "Sounds/SoundCfg"

  void Construct(std::shared_ptr<MusicService> musicService) { _musicService = std::move(musicService); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::shared_ptr<MusicService> _musicService;
};

}  // namespace QuorSubmodules::QuorCommon::Sounds::MusicController
