/*
 * Plays random clips from named sets and keeps a registry of components by id. Init registers the
 * component and builds the source pools; it runs in Start or earlier, on the first PlayRand or
 * IsPlaying, so callers need not wait for Start. PlayRand chooses a source, then a clip, and
 * OnDestroy gives the id back.
 */
#include "services/sound/play_sound.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using engine::AudioSource;

std::map<std::string, engine::Ref<PlaySound>, std::less<>>& PlaySound::all() {
  static std::map<std::string, engine::Ref<PlaySound>, std::less<>> registry;
  return registry;
}

PlaySound* PlaySound::GetById(std::string_view idName) {
  auto it = all().find(idName);
  return it == all().end() ? nullptr : it->second.get();
}

void PlaySound::Start() {
  if (!isInited) Init();
}

void PlaySound::Init() {
  if (!idName.empty()) {
    auto it = all().find(idName);
    // The first live holder keeps the id. A duplicate is only warned about and still gets its
    // pools, so it can play but GetById does not find it.
    if (it != all().end() && it->second)
      engine::Debug::LogWarning("PlaySound with name '" + idName + "' is now registrated!");
    else
      all()[idName] = this;
  }
  for (RandClipInfo& set : randSounds) {
    if (set.pullSize <= 1 || !set.source) continue;
    AudioSource& own = *set.source;
    set.sourcePull = {set.source};
    // The set's own source is entry 0, so a pullSize of 3 adds two copies.
    for (int i = 1; i < set.pullSize; ++i) {
      AudioSource* copy = own.gameObject().AddComponent<AudioSource>();
      CopySettings(own, *copy);
      set.sourcePull.emplace_back(copy);
    }
  }
  isInited = true;
}

// The clip is left out because PlayRand assigns one before each Play.
void PlaySound::CopySettings(const AudioSource& from, AudioSource& to) {
  to.outputAudioMixerGroup = from.outputAudioMixerGroup;
  to.mute = from.mute;
  to.bypassEffects = from.bypassEffects;
  to.bypassListenerEffects = from.bypassListenerEffects;
  to.bypassReverbZones = from.bypassReverbZones;
  to.playOnAwake = from.playOnAwake;
  to.loop = from.loop;
  to.priority = from.priority;
  to.volume = from.volume;
  to.pitch = from.pitch;
  to.panStereo = from.panStereo;
  to.spatialBlend = from.spatialBlend;
  to.reverbZoneMix = from.reverbZoneMix;
  to.dopplerLevel = from.dopplerLevel;
  to.spread = from.spread;
  to.rolloffMode = from.rolloffMode;
  to.minDistance = from.minDistance;
  to.maxDistance = from.maxDistance;
}

PlaySound::RandClipInfo* PlaySound::Find(std::string_view name) {
  for (RandClipInfo& set : randSounds)
    if (set.name == name) return &set;
  return nullptr;
}

void PlaySound::PlayRand(const std::string& name) {
  if (!isInited) Init();
  RandClipInfo* set = Find(name);
  if (!set) return;
  AudioSource* target = set->source ? set->source.get() : source.get();
  if (set->HasPool() && !set->sourcePull.empty()) {
    target = set->sourcePull[static_cast<std::size_t>(set->sourceNum)].get();
    // Takes the sources in turn, so a new sound cuts off an older one only when its source comes
    // round again: with three, 0, 1, 2, 0.
    set->sourceNum = (set->sourceNum + 1) % static_cast<int>(set->sourcePull.size());
  }
  if (!target) return;

  const int first = set->rollByZero ? 1 : 0;
  const int count = static_cast<int>(set->clips.size());
  if (first >= count) {
    engine::Debug::LogWarning("SOUND: " + gameObject().name() + ": set '" + set->name + "' has too few clips to pick from",
                              this);
    return;
  }
  const int index = engine::Random::Range(first, count);
  if (target->isPlaying()) target->Stop();
  target->clip = set->clips[static_cast<std::size_t>(index)];
  target->Play();
  // The clip just played moves to slot 0, which the next pick skips, so it cannot repeat at once.
  // From {A, B, C} index 2 plays C and leaves {C, B, A}; the next pick is B or A.
  if (set->rollByZero) std::swap(set->clips[static_cast<std::size_t>(index)], set->clips[0]);
}

bool PlaySound::IsPlaying(const std::string& name) {
  if (!isInited) Init();
  RandClipInfo* set = Find(name);
  if (!set) return false;
  if (set->HasPool()) {
    for (const auto& pooled : set->sourcePull)
      if (pooled && pooled->isPlaying()) return true;
    return false;
  }
  AudioSource* target = set->source ? set->source.get() : source.get();
  if (!target || !target->isPlaying()) return false;
  // Without a pool the source may be shared with other sets, so it counts only while it holds one
  // of this set's clips.
  for (const auto& clip : set->clips)
    if (clip && clip == target->clip) return true;
  return false;
}

void PlaySound::Stop() {
  if (AudioSource* own = source.get()) own->Stop();
}

void PlaySound::OnDestroy() {
  if (idName.empty()) return;
  auto it = all().find(idName);
  // Only the registered component takes the entry away; a duplicate leaves it.
  if (it != all().end() && (!it->second || it->second.get() == this))
    all().erase(it);
  else
    engine::Debug::LogWarning("PlaySound with name '" + idName + "' is not registered now!");
}
