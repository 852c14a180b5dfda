/*
 * Plays one sound item at a time and reports its end through a callback. InitAndPlay stores the
 * item, sets the volume and, for a play that does not loop, starts a watch; the watch, Stop and
 * StopSmoothly all end in Complete, which calls back. Volumes are written as the item's volume
 * times a relative level, so switches and fades work on the same 0 to 1 scale.
 */
#include "services/sound/sound_source.h"

#include <utility>

#include "engine/tween/tweens.h"

namespace Quor_common::SoundsService {

float SoundSource::CurrentVolume() const {
  engine::AudioSource* audio = _audioSource.get();
  // An item of volume 0 would mean dividing by zero; otherwise an item of 0.5 whose audio stands
  // at 0.25 gives 0.5.
  if (!audio || _currentVolume == 0.f) return 0.f;
  return audio->volume / _currentVolume;
}

void SoundSource::SetCurrentVolume(float value) {
  if (engine::AudioSource* audio = _audioSource.get()) audio->volume = _currentVolume * value;
}

void SoundSource::OnEnable() {
  if (!_soundSettings || settingsToken_) return;
  // The arguments are ignored because a change of Common matters as much as one of the source's
  // own type.
  settingsToken_ = _soundSettings->AddOnChangeSoundSettings([this](SoundType, bool) { SetVol(); });
}

void SoundSource::OnDisable() {
  if (_soundSettings && settingsToken_) _soundSettings->RemoveOnChangeSoundSettings(settingsToken_);
  settingsToken_ = 0;
}

void SoundSource::InitAndPlay(const SoundItem& sndItem, SoundType sndType, std::string tag, bool isLoop,
                              std::function<void(SoundSource&)> callback, std::function<void()> externalCallback) {
  _sndItem = sndItem;
  _sndType = sndType;
  _sndTag = std::move(tag);
  _callback = std::move(callback);
  _externalCallback = std::move(externalCallback);
  _currentVolume = sndItem.Volume;
  fade_.Kill();
  engine::AudioSource* audio = _audioSource.get();
  if (_sndItem.Id.empty() || !_sndItem.AudioClip || !audio) {
    // An item that cannot play still completes, so the owner gets its callback at once.
    Complete();
    return;
  }
  audio->clip = _sndItem.AudioClip;
  audio->loop = isLoop;
  SetVol();
  if (!isLoop) watch_ = StartCoroutine(WatchEnd());
  audio->Play();
}

void SoundSource::SetVol() {
  if (_sndType != SoundType::Sfx && _sndType != SoundType::Music) return;
  const bool allowed =
      !_soundSettings || (_soundSettings->GetStateOf(SoundType::Common) && _soundSettings->GetStateOf(_sndType));
  SetCurrentVolume(allowed ? 1.f : 0.f);
}

engine::Routine SoundSource::WatchEnd() {
  co_await engine::WaitForSecondsRealtime(_sndItem.AudioClip ? _sndItem.AudioClip->length() : 0.f);
  while (_audioSource && _audioSource->isPlaying()) co_await engine::WaitForEndOfFrame();
  Complete();
}

void SoundSource::Stop() {
  fade_.Kill();
  // A watch left running would complete the same play a second time.
  if (watch_) StopCoroutine(watch_);
  if (engine::AudioSource* audio = _audioSource.get()) audio->Stop();
  Complete();
}

void SoundSource::ChangeVolumeSmoothly(float newVolume, float time, std::function<void()> callback) {
  fade_.Kill();
  fade_ = engine::Tweens::To([this] { return CurrentVolume(); }, [this](float v) { SetCurrentVolume(v); }, newVolume, time)
              .SetTarget(this)
              .OnComplete(std::move(callback));
}

void SoundSource::StopSmoothly(float time, std::function<void()> callback) {
  ChangeVolumeSmoothly(0.f, time, [this, callback = std::move(callback)] {
    if (watch_) StopCoroutine(watch_);
    if (engine::AudioSource* audio = _audioSource.get()) audio->Stop();
    if (callback) callback();
    Complete();
  });
}

void SoundSource::Complete() {
  fade_.Kill();
  // The local copy keeps the function alive if the call leads back to InitAndPlay, which
  // overwrites _callback.
  if (auto callback = _callback) callback(*this);
}

}  // namespace Quor_common::SoundsService
