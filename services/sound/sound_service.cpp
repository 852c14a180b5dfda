/*
 * Plays configured sounds on SoundSource objects that move between two lists: Play takes one from
 * the front of the pool and puts it in the active list, and OnSourceComplete moves it back, runs
 * the caller's callback and deactivates the object unless it is playing again. The stop and query
 * methods work on the active list alone. Muting is kept as a list of holders per sound type, so
 * that the user's switch, an app pause and a lost focus can overlap without one undoing another.
 */
#include "services/sound/sound_service.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace QuorSubmodules::QuorCommon::Sounds {

using ExternalCmds::ExternalRecieveCmdId;
using Quor_common::SoundsService::SoundConfigManager;

void SoundService::Awake() {
  // Subscribed before Init, because Init reports each starting state through this handler; that is
  // how switches saved as off reach _soundLockers and the listener.
  settingsToken_ =
      _soundSettings.AddOnChangeSoundSettings([this](SoundType type, bool state) { SoundStateChangedHandler(type, state); });
  _soundSettings.Init();
  _soundItems = SoundConfigManager::Load();
  for (SoundItem& item : _soundItems) item.LoadAudioClip();
  for (int i = 0; i < 4; ++i) _soundSourcesPool.push_back(MakePooledSource());
}

void SoundService::OnDestroy() { _soundSettings.RemoveOnChangeSoundSettings(settingsToken_); }

SoundSource* SoundService::MakePooledSource() {
  engine::GameObject* object = nullptr;
  // The template is used only when its root object itself carries a SoundSource, which the code
  // after the branches relies on. Otherwise a plain object is built; the error is logged at most
  // once, and only when a template was set.
  if (_soundSourcePrefab && _soundSourcePrefab->root() && _soundSourcePrefab->root()->GetComponent<SoundSource>()) {
    object = engine::Instantiate(*_soundSourcePrefab, &transform());
  } else {
    if (_soundSourcePrefab && !prefabReported_)
      engine::Debug::LogError("SoundService: _soundSourcePrefab holds no template carrying a SoundSource; plain sources are made",
                              this);
    prefabReported_ = true;
    object = engine::GameObject::Create("SoundSource");
    object->SetActive(false);
    object->transform().SetParent(&transform(), false);
    object->AddComponent<SoundSource>()->_audioSource = object->AddComponent<engine::AudioSource>();
  }
  object->SetActive(false);
  SoundSource* source = object->GetComponent<SoundSource>();
  if (engine::AudioSource* audio = source->_audioSource.get()) audio->playOnAwake = false;
  source->SetSoundSettings(&_soundSettings);
  return source;
}

void SoundService::Play(const std::string& id, SoundType soundType, const std::string& soundTag, bool isLoop,
                        std::function<void()> callback) {
  if (id.empty()) return;
  auto item = std::find_if(_soundItems.begin(), _soundItems.end(), [&id](const SoundItem& i) { return i.Id == id; });
  if (item == _soundItems.end() || !item->AudioClip) return;
  engine::Debug::Log("SoundService: playing " + id);
  if (_soundSourcesPool.empty()) _soundSourcesPool.push_back(MakePooledSource());
  SoundSource* source = _soundSourcesPool.front();
  _soundSourcesPool.erase(_soundSourcesPool.begin());
  // Listed as active before it starts, since OnSourceComplete ignores a source it does not find
  // there; a sound that completes inside InitAndPlay would otherwise not return to the pool.
  _activeSoundSources.push_back(source);
  source->gameObject().SetActive(true);
  source->InitAndPlay(*item, soundType, soundTag, isLoop, [this](SoundSource& s) { OnSourceComplete(s); },
                      std::move(callback));
}

void SoundService::OnSourceComplete(SoundSource& source) {
  auto it = std::find(_activeSoundSources.begin(), _activeSoundSources.end(), &source);
  // A completion for a source already back in the pool ends here, so it is not pooled twice and
  // the callback does not run again.
  if (it == _activeSoundSources.end()) return;
  _activeSoundSources.erase(it);
  // Pooled before the callback runs, so that a play started there can use it: with four sources,
  // all active, the one that ends is alone in the pool and is taken again at once.
  _soundSourcesPool.push_back(&source);
  if (const auto& external = source.ExternalCallback()) {
    // Copied because such a play may replace the callback stored in the source while it is still
    // running.
    const auto callback = external;
    callback();
  }
  // The external callback may have started a new play on this very source.
  if (std::find(_activeSoundSources.begin(), _activeSoundSources.end(), &source) == _activeSoundSources.end())
    source.gameObject().SetActive(false);
}

template <class Pred>
void SoundService::StopMatching(Pred pred) {
  // Collected first: a stop that completes through OnSourceComplete erases from the active list,
  // which would break a loop running over it.
  std::vector<SoundSource*> matching;
  for (SoundSource* s : _activeSoundSources)
    if (pred(*s)) matching.push_back(s);
  for (SoundSource* s : matching) s->Stop();
}

void SoundService::Stop(const std::string& id) {
  StopMatching([&id](const SoundSource& s) { return s.Id() == id; });
}

void SoundService::StopSoundsWithTag(const std::string& soundTag) {
  auto it = std::find_if(_activeSoundSources.begin(), _activeSoundSources.end(),
                         [&soundTag](const SoundSource* s) { return s->SoundTag() == soundTag; });
  if (it != _activeSoundSources.end()) (*it)->Stop();
}

void SoundService::StopSoundTypeOf(SoundType soundType) {
  StopMatching([soundType](const SoundSource& s) { return s.GetSoundType() == soundType; });
}

void SoundService::StopAll() {
  StopMatching([](const SoundSource&) { return true; });
}

bool SoundService::IsPlaying(const std::string& id) const {
  return std::any_of(_activeSoundSources.begin(), _activeSoundSources.end(),
                     [&id](const SoundSource* s) { return s->Id() == id; });
}

bool SoundService::IsPlayingByTag(const std::string& soundTag) const {
  return std::any_of(_activeSoundSources.begin(), _activeSoundSources.end(),
                     [&soundTag](const SoundSource* s) { return s->SoundTag() == soundTag; });
}

bool SoundService::IsPlayingByType(SoundType soundType) const {
  return std::any_of(_activeSoundSources.begin(), _activeSoundSources.end(),
                     [soundType](const SoundSource* s) { return s->GetSoundType() == soundType; });
}

void SoundService::SoundStateChangedHandler(SoundType type, bool newState) {
  // The service itself is the holder for the user's switch. Music switched off puts it in Music's
  // list and sets active Music sources to 0; the listener stays as it was, because its volume
  // depends on Common's list alone.
  if (newState)
    RemoveLocker(type, Holder{this, {}});
  else
    AddLocker(type, Holder{this, {}});
  for (SoundSource* s : _activeSoundSources)
    if (s->GetSoundType() == type) s->ChangeVolume(newState ? 1.f : 0.f);
  UpdateListenerVolume();
}

void SoundService::AddLocker(SoundType type, Holder holder) {
  std::vector<Holder>& holders = _soundLockers[type];
  // A holder is listed at most once, so two pauses in a row are undone by one resume.
  if (std::find(holders.begin(), holders.end(), holder) == holders.end()) holders.push_back(std::move(holder));
}

void SoundService::RemoveLocker(SoundType type, const Holder& holder) {
  std::erase(_soundLockers[type], holder);
}

void SoundService::UpdateListenerVolume() {
  // The volume returns to 1 only when the last Common holder leaves. With Common switched off and
  // the app paused, resuming removes "Pause" but the service remains, so the volume stays 0.
  engine::AudioListener::SetVolume(_soundLockers[SoundType::Common].empty() ? 1.f : 0.f);
}

void SoundService::OnApplicationPause(bool paused) {
  if (paused)
    AddLocker(SoundType::Common, Holder{nullptr, "Pause"});
  else
    RemoveLocker(SoundType::Common, Holder{nullptr, "Pause"});
  UpdateListenerVolume();
}

void SoundService::OnApplicationFocus(bool focused) {
  if (engine::Application::platform() != engine::RuntimePlatform::WebGLPlayer) return;
  if (focused)
    RemoveLocker(SoundType::Common, Holder{nullptr, "Focus"});
  else
    AddLocker(SoundType::Common, Holder{nullptr, "Focus"});
  UpdateListenerVolume();
}

// Present for web builds; nothing subscribes it.
void SoundService::OnExternalCmd(ExternalRecieveCmdId id, const std::string&) {
  const Holder page{_externalCmdsService.get(), {}};
  switch (id) {
    case ExternalRecieveCmdId::Focused: RemoveLocker(SoundType::Common, page); break;
    case ExternalRecieveCmdId::UnFocus: AddLocker(SoundType::Common, page); break;
    case ExternalRecieveCmdId::OnAdsInterstitialOpen:
    case ExternalRecieveCmdId::OnAdsRewardOpen: AddLocker(SoundType::Common, Holder{nullptr, "Ads"}); break;
    case ExternalRecieveCmdId::OnAdsInterstitialClose:
    case ExternalRecieveCmdId::OnAdsInterstitialFailed:
    case ExternalRecieveCmdId::OnAdsRewardClose:
    case ExternalRecieveCmdId::OnAdsRewardFailed: RemoveLocker(SoundType::Common, Holder{nullptr, "Ads"}); break;
    default: return;
  }
  UpdateListenerVolume();
}

}  // namespace QuorSubmodules::QuorCommon::Sounds
