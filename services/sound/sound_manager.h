// SoundManager: the game's one-shot effect player. It pools audio sources on its own object per
// clip, plays at most maxSoundDuplicates copies of a clip at once, pauses its sources while the
// time scale is 0 and releases those marked for it at every scene unload. Each play gets its own
// id, so a stale id never stops a later sound. Main thread. Shown by tests/sound_manager_test.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"

class SoundManager : public engine::Behaviour {
 public:
  class Source {
   public:
    static constexpr std::int64_t INVALID_ID = 0;

    engine::Ref<engine::AudioSource> source;
    bool pauseOnZeroTimeScale = false;  // copied from the current play
    bool clearOnSceneUnloaded = true;   // copied from the current play
    bool paused = false;                // held paused by the player

    // The id of the source's current play; INVALID_ID once released.
    std::int64_t ID() const { return id_; }
    static std::int64_t LastSourceId() { return lastSourceId_; }
    static void ResetIds() { lastSourceId_ = 0; }
    // Free: not playing and not held paused.
    bool IsPlayed() const;

   private:
    friend class SoundManager;
    std::int64_t id_ = INVALID_ID;
    static inline std::int64_t lastSourceId_ = 0;
  };

  struct Params {
    explicit Params(std::shared_ptr<engine::AudioClip> c) : clip(std::move(c)) {}
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1.f;  // 0..1
    bool loop = false;
    bool pauseOnZeroTimescale = true;
    bool clearOnSceneUnloaded = true;
    std::optional<int> maxDuplicates;  // none: maxSoundDuplicates
  };

  using ClipSources = std::pair<std::shared_ptr<engine::AudioClip>, std::vector<Source>>;

  int maxSoundDuplicates = 3;  // copies of one clip playing at once

  ~SoundManager() override;

  // The registered player, else the first active one found (which registers), else a new
  // object "SoundManager".
  static SoundManager* Instance();
  static void ResetInstance() { instance_ = nullptr; }

  std::int64_t Play(std::shared_ptr<engine::AudioClip> clip);
  std::int64_t Play(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop);
  std::int64_t Play(const Params& params);
  // Stops the play with this id and releases its source; false when no play has the id.
  bool Stop(std::int64_t sourceId);
  void StopAll(const std::shared_ptr<engine::AudioClip>& clip);
  void StopAllSounds(bool clear);

  // Per clip, in first-play order, the sources last given to it.
  const std::vector<ClipSources>& dictSources() const { return dictSources_; }
  const std::vector<Source>& idleSources() const { return idleSources_; }
  bool sourcesPausedByTimescale() const { return sourcesPausedByTimescale_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Register();
  std::vector<Source>* ListOf(const std::shared_ptr<engine::AudioClip>& clip);
  Source TakeSource();
  Source MakeSource();
  void Release(std::vector<Source>& list, std::size_t index);
  void ToIdle(Source source);
  void OnSceneUnloaded();

  std::vector<ClipSources> dictSources_;
  std::vector<Source> idleSources_;
  bool sourcesPausedByTimescale_ = false;
  std::optional<engine::Multicast<engine::Scene>::Token> unloadToken_;

  static inline engine::Ref<SoundManager> instance_;
};
