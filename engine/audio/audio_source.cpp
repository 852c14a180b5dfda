/*
 * Drives one engine voice for the clip and one more per one-shot, all created on demand. Bind
 * attaches the source to the current system on first use, and Push sends settings when they differ
 * from the last ones sent, held in pushed_. Each frame the system calls Push, advances the device
 * and then calls Tick, which counts down delayed plays. Observe copies the engine's state into
 * members, so isPlaying, time and timeSamples answer from that copy and are as fresh as the last
 * Observe.
 */
#include "engine/audio/audio_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {

AudioSource::~AudioSource() { Unbind(); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Unbind(); }

AudioEngine& AudioSource::Bind() {
  if (!system_) {
    system_ = &Current<AudioSystem>();
    system_->Attach(*this);
    // The voice is created with the same settings that pushed_ records, so a Push right after Bind
    // finds nothing to send.
    pushed_ = Wanted();
    voice_ = system_->engine().CreateVoice(pushed_);
  }
  return system_->engine();
}

// The voices go while the engine is still reachable; Forget then clears system_. That makes a
// second call return at once, as when the destructor follows OnDestroy.
void AudioSource::Unbind() {
  if (!system_) return;
  AudioEngine& engine = system_->engine();
  engine.DestroyVoice(voice_);
  for (const OneShot& shot : oneShots_) engine.DestroyVoice(shot.id);
  system_->Detach(*this);
  Forget();
}

// Must not call the engine or Detach: the AudioSystem destructor runs this while looping over its
// source list. With system_ null, the next Bind attaches to whichever system is current then.
void AudioSource::Forget() {
  system_ = nullptr;
  voice_ = {};
  pushed_ = {};
  oneShots_.clear();
  delay_ = -1.0;
  startTime_ = 0.0;
  paused_ = false;
  voicePlaying_ = false;
  position_ = 0.0;
  seconds_ = 0.0;
}

bool AudioSource::CanPlay(std::string_view call) const {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning(fmt::format("AUDIO: {}: {} on a disabled or inactive source is ignored", ToString(), call),
                    this);
  return false;
}

VoiceSettings AudioSource::Wanted() const {
  return VoiceSettings{.clip = clip,
                       .group = outputAudioMixerGroup,
                       .volume = volume,
                       .pitch = pitch,
                       .loop = loop,
                       .mute = mute,
                       .ignoreListenerPause = ignoreListenerPause,
                       .ignoreListenerVolume = ignoreListenerVolume};
}

// Starts from pushed_ rather than the live fields, so one-shots match what the clip's voice was
// last given. A source volume of 0.5 and a scale of 0.4 give 0.2. Looping is forced off so that
// the shot can end.
VoiceSettings AudioSource::OneShotSettings(const OneShot& shot) const {
  VoiceSettings settings = pushed_;
  settings.clip = shot.clip;
  settings.volume *= shot.volumeScale;
  settings.loop = false;
  return settings;
}

void AudioSource::Push(AudioEngine& engine) {
  VoiceSettings wanted = Wanted();
  if (wanted == pushed_) return;
  if (wanted.clip != pushed_.clip) startTime_ = 0.0;  // a new clip starts from its beginning
  engine.Configure(voice_, wanted);
  pushed_ = std::move(wanted);
  // One-shots inherit volume, pitch, group and the other settings, so a change must reach them
  // too.
  for (const OneShot& shot : oneShots_) engine.Configure(shot.id, OneShotSettings(shot));
}

void AudioSource::StartClip(AudioEngine& engine, double offset) {
  engine.Play(voice_);
  // A start time is used once: it is cleared here, so the following play begins at zero unless
  // another seek sets it.
  double at = startTime_;
  startTime_ = 0.0;
  if (offset > 0.0)
    if (std::optional<Voice> v = engine.Find(voice_)) at += offset * v->settings.pitch;
  if (at > 0.0) engine.SetTime(voice_, at);
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  AudioEngine& engine = Bind();
  Push(engine);
  delay_ = -1.0;
  paused_ = false;
  // The pause flag covers the clip and the one-shots together, so clearing it must resume paused
  // shots as well.
  for (const OneShot& shot : oneShots_) engine.Unpause(shot.id);
  StartClip(engine, 0.0);
  Observe(engine);
}

void AudioSource::PlayDelayed(float seconds) {
  if (!(seconds > 0.f)) return Play();  // NaN too
  if (!CanPlay("PlayDelayed")) return;
  AudioEngine& engine = Bind();
  Push(engine);
  // Silences an earlier play during the wait. startTime_ is left alone, so a seek made while
  // stopped still applies when the delay runs out.
  engine.Stop(voice_);
  delay_ = seconds;
  paused_ = false;
  Observe(engine);
}

void AudioSource::Stop() {
  // Reset before the system check, so the state is clean even on a source that was never bound.
  delay_ = -1.0;
  startTime_ = 0.0;
  paused_ = false;
  if (!system_) return;
  AudioEngine& engine = system_->engine();
  engine.Stop(voice_);
  for (const OneShot& shot : oneShots_) engine.DestroyVoice(shot.id);  // a stopped one-shot is done
  oneShots_.clear();
  Observe(engine);
}

void AudioSource::Pause() {
  if (!system_) return;
  AudioEngine& engine = system_->engine();
  // Tick also reads this flag, so a pending delay stops counting until UnPause or Play.
  paused_ = true;
  engine.Pause(voice_);
  for (const OneShot& shot : oneShots_) engine.Pause(shot.id);
  Observe(engine);
}

void AudioSource::UnPause() {
  if (!system_) return;
  AudioEngine& engine = system_->engine();
  paused_ = false;
  engine.Unpause(voice_);
  for (const OneShot& shot : oneShots_) engine.Unpause(shot.id);
  Observe(engine);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shotClip, float volumeScale) {
  if (!shotClip) {
    Debug::LogWarning(fmt::format("AUDIO: {}: PlayOneShot without a clip is ignored", ToString()), this);
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  AudioEngine& engine = Bind();
  Push(engine);
  OneShot shot{.clip = std::move(shotClip), .volumeScale = volumeScale};
  shot.id = engine.PlayOneShot(OneShotSettings(shot));
  // A null id means that no voice was started, and the shot is dropped. Otherwise it is marked as
  // playing at once, so isPlaying is true before the next Observe.
  shot.playing = static_cast<bool>(shot.id);
  if (shot.playing) oneShots_.push_back(std::move(shot));
}

bool AudioSource::isPlaying() const {
  if (delay_ >= 0.0 && !paused_) return true;
  if (voicePlaying_) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& shot) { return shot.playing; });
}

float AudioSource::time() const { return static_cast<float>(seconds_); }

int AudioSource::timeSamples() const { return static_cast<int>(position_); }

void AudioSource::SetTime(float seconds) {
  if (!clip) return;
  AudioEngine& engine = Bind();
  Push(engine);
  // NaN is caught first because std::clamp would pass it on to the engine.
  double at = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, double{clip->length()});
  std::optional<Voice> v = engine.Find(voice_);
  // A playing voice is moved directly and needs no stored start. Otherwise the time is kept for
  // the next StartClip.
  startTime_ = v && v->playing ? 0.0 : at;
  engine.SetTime(voice_, at);
  Observe(engine);
}

void AudioSource::SetTimeSamples(int frames) {
  // Divides as double before narrowing: 22050 frames at 44100 per second give 0.5 s.
  if (clip) SetTime(static_cast<float>(static_cast<double>(frames) / clip->frequency()));
}

void AudioSource::Tick(AudioEngine& engine, double seconds) {
  bool frozen = paused_ || (engine.listenerPaused() && !pushed_.ignoreListenerPause);
  if (delay_ >= 0.0 && !frozen) {
    delay_ -= seconds;
    if (delay_ <= 0.0) {
      // The overshoot past the due moment is handed on so that the start does not slip to the
      // frame boundary. A delay of 0.03 s in a 0.05 s frame leaves -0.02, so the clip starts 0.02
      // s in, times pitch.
      double late = -delay_;
      delay_ = -1.0;
      StartClip(engine, late);
    }
  }
  Observe(engine);
}

void AudioSource::Observe(AudioEngine& engine) {
  std::optional<Voice> v = engine.Find(voice_);
  voicePlaying_ = v && v->isPlaying();
  position_ = v ? v->position : 0.0;
  seconds_ = v ? v->time() : 0.0;
  // The predicate does two jobs: it removes finished shots and refreshes the playing flag of those
  // that stay.
  std::erase_if(oneShots_, [&engine](OneShot& shot) {
    std::optional<Voice> s = engine.Find(shot.id);
    if (!s || !s->playing) return true;  // ended or stopped; the engine frees it
    shot.playing = s->isPlaying();
    return false;
  });
}

}  // namespace engine
