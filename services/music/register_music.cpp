/*
 * Makes MusicPlayer and its play list reachable by name; MusicService is no component and gets no
 * entry here.
 */
#include "services/music/register_music.h"

#include "engine/core/reflect/type_registry.h"
#include "services/music/music_service.h"

void RegisterMusicComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  registry.Add<Sounds::MusicController::MusicPlayer>("MusicPlayer")
      .Field("_playList", &Sounds::MusicController::MusicPlayer::_playList);
}
