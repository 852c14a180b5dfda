/*
 * Keeps voices in a table of reusable slots and mixes or advances them under one mutex. Add fills
 * a slot and hands out its id, Lookup turns the id back into a voice, and DestroyVoice or
 * CollectFinished puts the slot on freeSlots_ for the next Add. With a mixing device, Mix plays
 * the voices and ReleaseFinished frees ended one-shots; without one, Advance covers both. Settings
 * own references to clips and groups, so calls that discard them hold them until the mutex is
 * released.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace engine {
namespace {

// NaN needs its own case because std::clamp would return it unchanged; a NaN volume becomes
// silence.
float ClampOrLow(float value, float low, float high) {
  return std::isnan(value) ? low : std::clamp(value, low, high);
}

VoiceSettings Clamped(VoiceSettings settings) {
  settings.volume = ClampOrLow(settings.volume, 0.f, 1.f);
  settings.pitch = ClampOrLow(settings.pitch, 0.f, Voice::kMaxPitch);
  return settings;
}

}  // namespace

// The generation tells a reused slot from its former voice: after {1, 1} is destroyed and slot 1
// is filled again, the new id is {1, 2} and the old one finds nothing. The pointer is good only
// while the lock is held, since a later Add may grow slots_ and move the voices.
Voice* AudioEngine::Lookup(VoiceId id) {
  if (id.slot == 0 || id.slot > slots_.size()) return nullptr;
  Slot& slot = slots_[id.slot - 1];
  return slot.used && slot.generation == id.generation ? &slot.voice : nullptr;
}

VoiceId AudioEngine::Add(Voice voice) {
  std::uint32_t index;
  if (freeSlots_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Slot& slot = slots_[index];
  slot.voice = std::move(voice);
  slot.used = true;
  // Raised on each use and left alone when the slot is freed; resetting it would make old ids
  // valid again.
  ++slot.generation;
  return VoiceId{index + 1, slot.generation};
}

bool AudioEngine::Frozen(const Voice& voice) const {
  return listenerPaused_ && !voice.settings.ignoreListenerPause;
}

void AudioEngine::CollectFinished(std::vector<VoiceSettings>& released) {
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    // Tests playing alone, which Pause leaves set, so a paused one-shot keeps its slot.
    if (!slot.used || !slot.voice.oneShot || slot.voice.playing) continue;
    released.push_back(std::move(slot.voice.settings));
    slot.voice = Voice();
    slot.used = false;
    freeSlots_.push_back(i);
  }
}

VoiceId AudioEngine::CreateVoice(const VoiceSettings& settings) {
  Voice voice;
  voice.settings = Clamped(settings);
  std::lock_guard lock(mutex_);
  return Add(std::move(voice));
}

bool AudioEngine::DestroyVoice(VoiceId id) {
  // Locals are destroyed in reverse order, so this must stay declared above the lock. Otherwise
  // the last reference to a clip could be freed while the audio thread waits for the mutex.
  VoiceSettings released;  // dropped after the lock
  std::lock_guard lock(mutex_);
  Voice* voice = Lookup(id);
  if (!voice) return false;
  released = std::move(voice->settings);
  *voice = Voice();
  slots_[id.slot - 1].used = false;
  freeSlots_.push_back(id.slot - 1);
  return true;
}

VoiceId AudioEngine::PlayOneShot(const VoiceSettings& settings) {
  if (!settings.clip) return VoiceId{};
  Voice voice;
  voice.settings = Clamped(settings);
  voice.settings.loop = false;
  voice.oneShot = true;
  // Started before Add, because a one-shot found in the table without playing set counts as
  // finished and would be collected.
  voice.Play();
  std::lock_guard lock(mutex_);
  return Add(std::move(voice));
}

bool AudioEngine::Configure(VoiceId id, const VoiceSettings& settings) {
  VoiceSettings next = Clamped(settings);
  std::lock_guard lock(mutex_);
  Voice* voice = Lookup(id);
  if (!voice) return false;
  // Compared before the swap, which moves the old clip into next. With the same clip the voice
  // keeps its position, so volume or pitch can change while it plays.
  bool newClip = voice->settings.clip != next.clip;
  std::swap(voice->settings, next);  // the old settings die after the lock
  if (newClip) {
    voice->Stop();
    voice->ended = false;
  }
  return true;
}

bool AudioEngine::Play(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* voice = Lookup(id);
  if (voice) voice->Play();
  return voice != nullptr;
}

bool AudioEngine::Stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* voice = Lookup(id);
  if (voice) voice->Stop();
  return voice != nullptr;
}

bool AudioEngine::Pause(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* voice = Lookup(id);
  // A stopped voice does not become paused.
  if (voice) voice->paused = voice->playing;
  return voice != nullptr;
}

bool AudioEngine::Unpause(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* voice = Lookup(id);
  if (voice) voice->paused = false;
  return voice != nullptr;
}

bool AudioEngine::SetTime(VoiceId id, double seconds) {
  std::lock_guard lock(mutex_);
  Voice* voice = Lookup(id);
  if (!voice) return false;
  const AudioClip* clip = voice->settings.clip.get();
  // Position counts clip frames: 0.5 seconds at 44100 per second is frame 22050. A negative or
  // non-finite time, or a voice without a clip, gives 0; a time past the end is not cut here.
  double frames = clip ? seconds * clip->frequency() : 0.0;
  voice->position = std::isfinite(frames) && frames > 0.0 ? frames : 0.0;
  return true;
}

std::optional<Voice> AudioEngine::Find(VoiceId id) const {
  std::lock_guard lock(mutex_);
  // Lookup is not const because other callers change the voice; here it is only read, and copied
  // before the lock is released.
  Voice* voice = const_cast<AudioEngine*>(this)->Lookup(id);
  if (!voice) return std::nullopt;
  return *voice;
}

int AudioEngine::voiceCount() const {
  std::lock_guard lock(mutex_);
  // Each slot is either in use or listed once in freeSlots_, so five slots with two free means
  // three voices.
  return static_cast<int>(slots_.size() - freeSlots_.size());
}

void AudioEngine::SetListenerVolume(float volume) {
  std::lock_guard lock(mutex_);
  listenerVolume_ = ClampOrLow(volume, 0.f, 1.f);
}

float AudioEngine::listenerVolume() const {
  std::lock_guard lock(mutex_);
  return listenerVolume_;
}

void AudioEngine::SetListenerPaused(bool paused) {
  std::lock_guard lock(mutex_);
  listenerPaused_ = paused;
}

bool AudioEngine::listenerPaused() const {
  std::lock_guard lock(mutex_);
  return listenerPaused_;
}

void AudioEngine::Mix(float* out, int frames, int channels, int rate) {
  if (!out || frames <= 0 || channels <= 0) return;
  // Widened before multiplying, so the product is not computed in int; 256 stereo frames span 512
  // floats.
  float* end = out + static_cast<std::ptrdiff_t>(frames) * channels;
  std::fill(out, end, 0.f);
  {
    std::lock_guard lock(mutex_);
    for (Slot& slot : slots_) {
      // A frozen voice is skipped entirely, so its position stays put and it resumes where it
      // stopped.
      if (!slot.used || !slot.voice.isPlaying() || Frozen(slot.voice)) continue;
      const VoiceSettings& settings = slot.voice.settings;
      const AudioMixerGroup* group = settings.group.get();
      // The factors multiply: volume 0.5, listener volume 0.5 and a group gain of 1 give 0.25.
      float gain = settings.volume * (settings.ignoreListenerVolume ? 1.f : listenerVolume_) *
                   (group ? group->EffectiveGain() : 1.f);
      slot.voice.MixInto(out, frames, channels, rate, gain);
    }
  }
  // Clamped once after all voices are summed: 0.8 and 0.7 make 1.5, cut to 1. This touches only
  // the caller's buffer, so it needs no lock.
  for (float* s = out; s != end; ++s) *s = std::clamp(*s, -1.f, 1.f);
}

void AudioEngine::Advance(double seconds) {
  std::vector<VoiceSettings> released;  // dropped after the lock
  std::lock_guard lock(mutex_);
  // A zero, negative or non-finite step moves nothing, but finished one-shots are still collected
  // below.
  if (std::isfinite(seconds) && seconds > 0.0)
    for (Slot& slot : slots_)
      if (slot.used && !Frozen(slot.voice)) slot.voice.Advance(seconds);
  CollectFinished(released);
}

void AudioEngine::ReleaseFinished() {
  std::vector<VoiceSettings> released;  // dropped after the lock
  std::lock_guard lock(mutex_);
  CollectFinished(released);
}

}  // namespace engine
