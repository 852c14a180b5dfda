// The audio back end's core: voices playing clips through mixer groups; never depends on game
// objects or components, which drive it by VoiceId. Thread-safe: every call locks one mutex and
// Mix may run on the audio thread; voices are freed on the main thread only, so clips and mixers
// are never released by the audio thread. Shown by tests/audio_engine_test.cpp.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

struct VoiceId {
  std::uint32_t slot = 0;  // 1-based; 0 is no voice
  std::uint32_t generation = 0;

  explicit operator bool() const { return slot != 0; }
  bool operator==(const VoiceId&) const = default;
};

class AudioEngine {
 public:
  AudioEngine() = default;
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // A voice for a source: stopped until Play, kept until DestroyVoice.
  VoiceId CreateVoice(const VoiceSettings& settings = {});
  bool DestroyVoice(VoiceId id);
  // Plays settings once (loop ignored); the voice frees itself once it ends or is stopped.
  // Returns no voice when settings has no clip.
  VoiceId PlayOneShot(const VoiceSettings& settings);

  // Calls on a voice return false once it is gone (a one-shot that finished, a destroyed voice).
  // Volume and pitch are clamped to their ranges; a different clip stops and rewinds the voice.
  bool Configure(VoiceId id, const VoiceSettings& settings);
  bool Play(VoiceId id);  // from the start; a voice without a clip stays stopped
  bool Stop(VoiceId id);  // and rewinds
  bool Pause(VoiceId id);
  bool Unpause(VoiceId id);
  bool SetTime(VoiceId id, double seconds);
  // A copy of the voice as it is now; none once it is gone.
  std::optional<Voice> Find(VoiceId id) const;
  int voiceCount() const;

  // The listener: a volume over every voice (0..1) and a pause that freezes them all, except
  // voices whose settings ignore the listener volume or pause.
  void SetListenerVolume(float volume);
  float listenerVolume() const;
  void SetListenerPaused(bool paused);
  bool listenerPaused() const;

  // Fills out (interleaved, channels wide) with the sum of all voices, each scaled by its
  // volume, its group's gain and the listener volume, clamped to [-1, 1]. Any thread; never
  // logs, allocates or frees. Finished one-shots wait for ReleaseFinished.
  void Mix(float* out, int frames, int channels, int rate);
  // Main thread, without a mixing device: moves every voice on by seconds of real time, as
  // mixing would, then frees finished one-shots.
  void Advance(double seconds);
  // Main thread: frees one-shots that finished.
  void ReleaseFinished();

 private:
  struct Slot {
    Voice voice;
    std::uint32_t generation = 0;
    bool used = false;
  };

  Voice* Lookup(VoiceId id);  // with mutex_ held
  VoiceId Add(Voice voice);   // with mutex_ held
  bool Frozen(const Voice& voice) const;  // held by the listener pause; with mutex_ held
  // Frees finished one-shots into released, which the caller drops after unlocking.
  void CollectFinished(std::vector<VoiceSettings>& released);

  mutable std::mutex mutex_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;  // indices into slots_
  float listenerVolume_ = 1.f;
  bool listenerPaused_ = false;
};

}  // namespace engine
