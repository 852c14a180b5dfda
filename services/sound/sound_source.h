// SoundSource: one pooled player of the framework's sound service, on an object of its own with
// one audio source. From InitAndPlay until its completion it is active and follows the switches:
// Sfx and Music play at the item's volume only while Common and their own type are on. A
// non-looping play completes once its clip has played (real time, so a stopped time scale
// never holds a source) and the audio is silent. A completion or stop ends any fade, so a
// reused source never inherits one. Main thread. Shown by tests/sound_service_test.cpp.
#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "services/sound/sound_item.h"
#include "services/sound/sound_settings.h"

namespace Quor_common::SoundsService {

class SoundSource final : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> _audioSource;  // the template's audio source

  const std::string& Id() const { return _sndItem.Id; }
  const std::string& SoundTag() const { return _sndTag; }
  SoundType GetSoundType() const { return _sndType; }
  const std::function<void()>& ExternalCallback() const { return _externalCallback; }
  // The level relative to the item's volume (0 for an item of volume 0).
  float CurrentVolume() const;
  void SetCurrentVolume(float value);

  void InitAndPlay(const SoundItem& sndItem, SoundType sndType, std::string tag, bool isLoop,
                   std::function<void(SoundSource&)> callback, std::function<void()> externalCallback);
  // Stops the audio and completes the play.
  void Stop();
  void ChangeVolume(float newVolume) { SetCurrentVolume(newVolume); }
  void ChangeVolumeSmoothly(float newVolume, float time, std::function<void()> callback = {});
  // Fades to 0, stops, runs callback, then completes the play so the source returns to the pool.
  void StopSmoothly(float time, std::function<void()> callback = {});
  void SetSoundSettings(ISoundSettings* soundSettings) { _soundSettings = soundSettings; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetVol();
  void Complete();
  engine::Routine WatchEnd();

  ISoundSettings* _soundSettings = nullptr;
  SoundItem _sndItem;
  SoundType _sndType = SoundType::Sfx;
  std::string _sndTag;
  float _currentVolume = 1.f;  // the item's volume, 0..1
  std::function<void(SoundSource&)> _callback;
  std::function<void()> _externalCallback;
  SoundSettingsEvent::Token settingsToken_ = 0;
  engine::Coroutine watch_;
  engine::Tween fade_;
};

}  // namespace Quor_common::SoundsService
