#include "services/music/music_service.h"

#include <algorithm>

#include "foundation/general/list_extensions.h"
#include "services/general/scene_injection.h"

namespace QuorSubmodules::QuorCommon::Sounds::MusicController {

using Quor_common::General::Extentions::ListExtensions;

void MusicService::UpdatePlayList(std::shared_ptr<const std::vector<std::string>> newPlayList) {
  _playList = std::move(newPlayList);
  const std::vector<std::string> empty;
  const std::vector<std::string>& list = _playList ? *_playList : empty;
  if (_previousTrack && ListExtensions::IsOneOf(*_previousTrack, list)) return;
  // No track yet, the last list named none, or the last pick could not play: start one now.
  if (!_previousTrack || _previousTrack->empty() || !_soundService->IsPlayingByTag(MUSIC_TAG)) {
    PlayNextTrack();
    return;
  }
  _soundService->StopSoundsWithTag(MUSIC_TAG);
}

void MusicService::PlayNextTrack() {
  // The stop below completes the current track, whose callback comes back here: that nested
  // call only stops, so exactly one track starts.
  if (starting_) return;
  starting_ = true;
  _soundService->StopSoundsWithTag(MUSIC_TAG);
  starting_ = false;

  const std::vector<std::string> empty;
  const std::vector<std::string>& list = _playList ? *_playList : empty;
  std::vector<std::string> others;
  for (const std::string& id : list)
    if (!_previousTrack || id != *_previousTrack) others.push_back(id);
  const std::vector<std::string>& from = others.empty() ? list : others;
  if (from.empty()) {
    _previousTrack.reset();
    return;
  }
  _previousTrack = ListExtensions::GetRandomItem(&from);
  _soundService->Play(*_previousTrack, SoundType::Music, MUSIC_TAG, true, [this] { PlayNextTrack(); });
}

void MusicService::StopForced(float /*time*/) { _soundService->StopSoundsWithTag(MUSIC_TAG); }

void MusicPlayer::Awake() {
  if (!_musicService) General::Installers::InjectFromAppContainer(*this);
}

void MusicPlayer::Start() {
  if (_musicService) _musicService->UpdatePlayList(std::make_shared<const std::vector<std::string>>(_playList));
}

}  // namespace QuorSubmodules::QuorCommon::Sounds::MusicController
