// AudioSource: plays its clip (and one-shots) on voices of the current AudioSystem, through its
// mixer group or, without one, straight to the listener. Plays on enable when playOnAwake;
// disabling stops it, destroying frees its voices. Field changes reach the voices every frame
// and at each play or seek; 3D and effect fields are kept, not simulated. Main thread only.
// Shown by tests/audio_source_test.cpp.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_mixer_group_field.h"
#include "engine/audio/fwd.h"
#include "engine/core/component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource final : public Behaviour {
 public:
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<const AudioMixerGroup> outputAudioMixerGroup;  // null: bypasses the mixer
  float volume = 1.f;         // linear gain, 0..1
  float pitch = 1.f;          // playback speed, 0..3
  bool loop = false;
  bool mute = false;          // plays on, silently
  bool playOnAwake = true;    // plays on every enable
  int priority = 128;         // 0 (most important) .. 256; kept only
  float panStereo = 0.f;      // -1 left .. 1 right; kept only
  float spatialBlend = 0.f;   // 0 flat .. 1 positional; kept only
  float reverbZoneMix = 1.f;  // 0..1.1; kept only
  float dopplerLevel = 1.f;   // 0..5; kept only
  float spread = 0.f;         // degrees, 0..360; kept only
  float minDistance = 1.f;    // world units; kept only
  float maxDistance = 500.f;  // world units; kept only
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;  // kept only
  bool bypassEffects = false;          // kept only
  bool bypassListenerEffects = false;  // kept only
  bool bypassReverbZones = false;      // kept only
  bool ignoreListenerPause = false;    // plays on while AudioListener is paused
  bool ignoreListenerVolume = false;   // not scaled by AudioListener's volume

  // Play, PlayDelayed and PlayOneShot on a disabled or inactive source log a warning and do
  // nothing. Play restarts the clip from the start, or from a time set while stopped.
  void Play();
  void PlayDelayed(float seconds);  // real seconds; 0 or less plays now
  void Stop();                      // the clip and the one-shots, rewinding
  void Pause();
  void UnPause();
  // Plays clip once alongside the source's own, scaled by volumeScale; Stop and Pause reach it.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);

  // The clip, a one-shot or a delayed play is under way and not paused.
  bool isPlaying() const;
  float time() const;  // seconds into the clip
  void SetTime(float seconds);  // clamped to the clip
  int timeSamples() const;  // frames into the clip
  void SetTimeSamples(int frames);
  // The voice of the clip; none before first use and after destruction.
  VoiceId voice() const { return voice_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  struct OneShot {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    float volumeScale = 1.f;
    bool playing = false;  // observed, not paused
  };

  AudioEngine& Bind();  // attaches to the current system on first use
  void Unbind();        // frees the voices and detaches
  void Forget();        // the system ended and took the voices with it
  bool CanPlay(std::string_view call) const;
  VoiceSettings Wanted() const;
  VoiceSettings OneShotSettings(const OneShot& shot) const;
  void Push(AudioEngine& engine);                 // changed fields to the voices
  void Tick(AudioEngine& engine, double seconds);  // after the device moved on
  void StartClip(AudioEngine& engine, double offset);  // offset seconds in
  void Observe(AudioEngine& engine);

  AudioSystem* system_ = nullptr;
  VoiceId voice_;
  VoiceSettings pushed_;
  std::vector<OneShot> oneShots_;
  double delay_ = -1.0;      // real seconds until a delayed play starts; negative: none
  double startTime_ = 0.0;   // seconds into the clip where the next play starts
  bool paused_ = false;
  bool voicePlaying_ = false;  // observed, not paused
  double position_ = 0.0;    // observed, clip frames
  double seconds_ = 0.0;     // observed, seconds into the clip
};

}  // namespace engine
