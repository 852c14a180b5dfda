// SoundService: the framework's player of configured sounds ("Sounds/SoundCfg") by id, on pooled
// SoundSource objects (four at start, more on demand), with per-type switches (SoundSettings).
// The audio listener is silent while Common has a holder: the service (Common switched off),
// "Pause" (the app is paused), "Focus" (web builds only, focus lost). A component of its object
// template, kept for the app. Main thread. Shown by tests/sound_service_test.cpp.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "services/external_cmds/external_cmds_service.h"
#include "services/sound/sound_item.h"
#include "services/sound/sound_settings.h"
#include "services/sound/sound_source.h"

namespace QuorSubmodules::QuorCommon::Sounds {

using Quor_common::SoundsService::SoundItem;
using Quor_common::SoundsService::SoundSettings;
using Quor_common::SoundsService::SoundSource;
using Quor_common::SoundsService::SoundType;

class SoundService final : public engine::Behaviour {
 public:
  // An object or a text that holds a type silent.
  struct Holder {
    const void* object = nullptr;
    std::string text;
    bool operator==(const Holder&) const = default;
  };

  std::shared_ptr<engine::Template> _soundSourcePrefab;  // an inactive object carrying a SoundSource; none: plain sources

  void Construct(std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmdsService) {
    _externalCmdsService = std::move(externalCmdsService);
  }

  SoundSettings& Settings() { return _soundSettings; }
  // Plays the configured sound `id`; an unknown or empty id, or one without a clip, plays
  // nothing and `callback` never runs.
  void Play(const std::string& id, SoundType soundType, const std::string& soundTag = "", bool isLoop = false,
            std::function<void()> callback = {});
  // The sound "id" as a sound effect (for scene data).
  void PlaySfx(const std::string& id) { Play(id, SoundType::Sfx); }
  void Stop(const std::string& id);
  // Stops the first active source (in the order they were taken) with that tag.
  void StopSoundsWithTag(const std::string& soundTag);
  void StopSoundTypeOf(SoundType soundType);
  void StopAll();
  // Whether an active source matches.
  bool IsPlaying(const std::string& id) const;
  bool IsPlayingByTag(const std::string& soundTag) const;
  bool IsPlayingByType(SoundType soundType) const;

  const std::vector<SoundItem>& soundItems() const { return _soundItems; }
  const std::vector<SoundSource*>& activeSoundSources() const { return _activeSoundSources; }
  const std::vector<SoundSource*>& soundSourcesPool() const { return _soundSourcesPool; }
  const std::vector<Holder>& LockersOf(SoundType type) const { return _soundLockers.at(type); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  void SoundStateChangedHandler(SoundType type, bool newState);
  void OnExternalCmd(ExternalCmds::ExternalRecieveCmdId id, const std::string& text);
  void AddLocker(SoundType type, Holder holder);
  void RemoveLocker(SoundType type, const Holder& holder);
  void UpdateListenerVolume();
  SoundSource* MakePooledSource();
  void OnSourceComplete(SoundSource& source);
  template <class Pred>
  void StopMatching(Pred pred);

  std::vector<SoundItem> _soundItems;
  SoundSettings _soundSettings;
  std::vector<SoundSource*> _activeSoundSources;
  std::vector<SoundSource*> _soundSourcesPool;
  std::shared_ptr<ExternalCmds::IExternalCmdsService> _externalCmdsService;
  std::map<SoundType, std::vector<Holder>> _soundLockers{
      {SoundType::Sfx, {}}, {SoundType::Music, {}}, {SoundType::Voice, {}}, {SoundType::Common, {}}};
  Quor_common::SoundsService::SoundSettingsEvent::Token settingsToken_ = 0;
  bool prefabReported_ = false;
};

}  // namespace QuorSubmodules::QuorCommon::Sounds
