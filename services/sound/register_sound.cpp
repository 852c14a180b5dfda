/*
 * Describes the sound components to the type registry, so that their fields and operations can be
 * reached by the string names given here. Each string is tied to a member pointer, which makes the
 * strings a contract with the data that uses them: a member can be renamed in C++ alone, a string
 * cannot. A reset hook at the end clears the static state behind the players.
 */
#include "services/sound/register_sound.h"

#include "engine/core/reflect/type_registry.h"
#include "services/sound/button_sound_control.h"
#include "services/sound/play_sound.h"
#include "services/sound/sound_manager.h"
#include "services/sound/sound_service.h"
#include "services/sound/sound_source.h"
#include "services/sound/sound_type.h"

void RegisterSoundComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  using Quor_common::SoundsService::SoundSource;
  using Sounds::SoundType;

  registry.Enum<SoundType>("SoundType", {{"Sfx", SoundType::Sfx},
                                         {"Music", SoundType::Music},
                                         {"Voice", SoundType::Voice},
                                         {"Common", SoundType::Common}});
  registry.Add<SoundSource>("SoundSource").Field("_audioSource", &SoundSource::_audioSource);
  registry.Add<Sounds::SoundService>("SoundService")
      .Field("_soundSourcePrefab", &Sounds::SoundService::_soundSourcePrefab)
      .Operation("PlaySfx", &Sounds::SoundService::PlaySfx)
      .Operation("Stop", &Sounds::SoundService::Stop)
      .Operation("StopSoundsWithTag", &Sounds::SoundService::StopSoundsWithTag)
      .Operation("StopAll", &Sounds::SoundService::StopAll);
  registry.Add<Sounds::ButtonSoundControl>("ButtonSoundControl")
      .Field("_soundType", &Sounds::ButtonSoundControl::_soundType)
      .Field("_mutedGameObject", &Sounds::ButtonSoundControl::_mutedGameObject)
      .Operation("Click", &Sounds::ButtonSoundControl::Click);
  registry.Add<SoundManager>("SoundManager")
      .Field("maxSoundDuplicates", &SoundManager::maxSoundDuplicates)
      .Operation("StopAllSounds", &SoundManager::StopAllSounds);
  // Lists just the settings of a set. sourcePull and sourceNum are working state of the pool and
  // stay out, as does PlaySound::isInited below.
  registry.Struct<PlaySound::RandClipInfo>("RandClipInfo")
      .Field("name", &PlaySound::RandClipInfo::name)
      .Field("rollByZero", &PlaySound::RandClipInfo::rollByZero)
      .Field("clips", &PlaySound::RandClipInfo::clips)
      .Field("source", &PlaySound::RandClipInfo::source)
      .Field("pullSize", &PlaySound::RandClipInfo::pullSize);
  registry.Add<PlaySound>("PlaySound")
      .Field("idName", &PlaySound::idName)
      .Field("source", &PlaySound::source)
      .Field("randSounds", &PlaySound::randSounds)
      .Operation("PlayRand", &PlaySound::PlayRand)
      .Operation("IsPlaying", &PlaySound::IsPlaying)
      .Operation("Stop", &PlaySound::Stop);
  // These are static members, which outlive the components that filled them. Once the id counter
  // is back at 0, the next successful play returns 1.
  registry.AddResetHook([] {
    SoundManager::ResetInstance();
    SoundManager::Source::ResetIds();
    PlaySound::ResetRegistry();
  });
}
