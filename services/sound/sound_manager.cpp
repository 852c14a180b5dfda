/*
 * Plays clips on AudioSource components attached to one persistent object and reuses them. Play
 * looks up the clip's list, refuses when too many copies are busy, and otherwise takes a free
 * source from that list, the idle pool, another clip's list or, last, a new component. A finished
 * sound is not moved: its source stays in the clip's list and counts as free until it is reused or
 * released. Update holds and resumes sources as the time scale reaches or leaves 0, and a scene
 * unload releases the marked ones.
 */
#include "services/sound/sound_manager.h"

#include <algorithm>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "services/settings/mixer_opt_listener.h"

using engine::AudioClip;
using engine::AudioSource;

// A source whose AudioSource is gone also counts as free, while one held paused counts as busy
// although its audio is not playing.
bool SoundManager::Source::IsPlayed() const {
  AudioSource* audio = source.get();
  return !paused && !(audio && audio->isPlaying());
}

SoundManager::~SoundManager() = default;

SoundManager* SoundManager::Instance() {
  if (SoundManager* registered = instance_.get()) return registered;
  if (auto* found = engine::FindObjectOfType<SoundManager>()) {
    found->Register();
    return found;
  }
  return engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
}

void SoundManager::Awake() {
  if (!instance_ || instance_.get() == this) Register();
}

void SoundManager::Register() {
  instance_ = this;
  engine::DontDestroyOnLoad(&transform().root()->gameObject());
  // Register can run twice for one object, from Instance() and from Awake; the token check keeps
  // the handler from being added a second time.
  if (!unloadToken_)
    unloadToken_ = engine::SceneManager::sceneUnloaded().Add([this](engine::Scene) { OnSceneUnloaded(); });
}

void SoundManager::OnDestroy() {
  if (unloadToken_) engine::SceneManager::sceneUnloaded().Remove(*unloadToken_);
  unloadToken_.reset();
}

std::int64_t SoundManager::Play(std::shared_ptr<AudioClip> clip) { return Play(Params(std::move(clip))); }

std::int64_t SoundManager::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
  Params params(std::move(clip));
  params.volume = volume;
  params.loop = loop;
  return Play(params);
}

std::int64_t SoundManager::Play(const Params& params) {
  if (!params.clip) return Source::INVALID_ID;
  std::vector<Source>* list = ListOf(params.clip);
  if (!list) list = &dictSources_.emplace_back(params.clip, std::vector<Source>{}).second;

  // With the limit at 3, a third copy starts while two are busy and a fourth is refused while
  // three are. Finished copies still in the list do not count.
  const auto busy = std::count_if(list->begin(), list->end(), [](const Source& s) { return !s.IsPlayed(); });
  if (busy >= params.maxDuplicates.value_or(maxSoundDuplicates)) return Source::INVALID_ID;

  auto free = std::find_if(list->begin(), list->end(), [](const Source& s) { return s.IsPlayed(); });
  // TakeSource may erase from another clip's list, but not from this one, which has no free source
  // at this point. It adds no entry to dictSources_, so list stays valid.
  Source* source = free != list->end() ? &*free : &list->emplace_back(TakeSource());

  AudioSource* audio = source->source.get();
  if (!audio) return Source::INVALID_ID;
  // Sources made before the settings' mixer existed join its group on their next play.
  if (!audio->outputAudioMixerGroup) audio->outputAudioMixerGroup = MixerOptListener::EffectsGroup();
  audio->volume = params.volume;
  audio->clip = params.clip;
  audio->loop = params.loop;
  source->pauseOnZeroTimeScale = params.pauseOnZeroTimescale;
  source->clearOnSceneUnloaded = params.clearOnSceneUnloaded;
  source->id_ = ++Source::lastSourceId_;

  audio->Play();
  source->paused = false;
  // Update acts only when the frozen state changes, so a sound started during a freeze has to be
  // paused here; the paused flag lets the next change resume it.
  if (params.pauseOnZeroTimescale && engine::Time::timeScale() == 0.f) {
    audio->Pause();
    source->paused = true;
  }
  return source->id_;
}

std::vector<SoundManager::Source>* SoundManager::ListOf(const std::shared_ptr<AudioClip>& clip) {
  for (auto& [key, list] : dictSources_)
    if (key == clip) return &list;
  return nullptr;
}

SoundManager::Source SoundManager::TakeSource() {
  // Idle sources go first; ToIdle disabled them, so they need enabling again.
  if (!idleSources_.empty()) {
    Source source = std::move(idleSources_.back());
    idleSources_.pop_back();
    if (AudioSource* audio = source.source.get()) audio->SetEnabled(true);
    return source;
  }
  // A source held paused is still busy: taking it would lose that sound.
  for (auto& [clip, list] : dictSources_) {
    auto free = std::find_if(list.begin(), list.end(), [](const Source& s) { return s.IsPlayed(); });
    if (free != list.end()) {
      Source source = std::move(*free);
      list.erase(free);
      return source;
    }
  }
  return MakeSource();
}

SoundManager::Source SoundManager::MakeSource() {
  Source source;
  AudioSource* audio = gameObject().AddComponent<AudioSource>();
  audio->playOnAwake = false;
  audio->outputAudioMixerGroup = MixerOptListener::EffectsGroup();
  source.source = audio;
  return source;
}

void SoundManager::Release(std::vector<Source>& list, std::size_t index) {
  Source source = std::move(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  ToIdle(std::move(source));
}

void SoundManager::ToIdle(Source source) {
  if (AudioSource* audio = source.source.get()) {
    audio->Stop();
    audio->clip = nullptr;
    audio->SetEnabled(false);
  }
  source.paused = false;
  source.id_ = Source::INVALID_ID;
  idleSources_.push_back(std::move(source));
}

bool SoundManager::Stop(std::int64_t sourceId) {
  if (sourceId == Source::INVALID_ID) return false;
  // An ended sound keeps its id until its source is reused or released, so stopping it still
  // returns true.
  for (auto& [clip, list] : dictSources_) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].id_ == sourceId) {
        Release(list, i);
        return true;
      }
    }
  }
  return false;
}

void SoundManager::StopAll(const std::shared_ptr<AudioClip>& clip) {
  if (std::vector<Source>* list = ListOf(clip))
    while (!list->empty()) Release(*list, 0);
}

// Without clear the sources stay in their clips' lists, stopped and free, and keep their ids. With
// clear they move to the idle pool and the clip entries go too.
void SoundManager::StopAllSounds(bool clear) {
  for (auto& [clip, list] : dictSources_) {
    for (Source& source : list) {
      if (AudioSource* audio = source.source.get()) audio->Stop();
      source.paused = false;
    }
  }
  if (!clear) return;
  for (auto& [clip, list] : dictSources_)
    while (!list.empty()) Release(list, 0);
  dictSources_.clear();
}

void SoundManager::Update() {
  const bool frozen = engine::Time::timeScale() == 0.f;
  if (frozen == sourcesPausedByTimescale_) return;
  sourcesPausedByTimescale_ = frozen;
  for (auto& [clip, list] : dictSources_) {
    for (Source& source : list) {
      // Ended sounds are skipped, so a freeze does not mark them as held and therefore busy. A
      // held source is busy, so it passes this test and can be resumed.
      if (!source.pauseOnZeroTimeScale || source.IsPlayed()) continue;
      AudioSource* audio = source.source.get();
      if (frozen && !source.paused) {
        source.paused = true;
        if (audio) audio->Pause();
      } else if (!frozen && source.paused) {
        source.paused = false;
        if (audio) audio->UnPause();
      }
    }
  }
}

void SoundManager::OnSceneUnloaded() {
  for (auto& [clip, list] : dictSources_) {
    // Release erases at i and shifts the next source into its place, so i advances only when
    // nothing was released.
    for (std::size_t i = 0; i < list.size();) {
      if (list[i].clearOnSceneUnloaded)
        Release(list, i);
      else
        ++i;
    }
  }
  std::erase_if(dictSources_, [](const ClipSources& entry) { return entry.second.empty(); });
}
