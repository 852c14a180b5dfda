// PlaySound: named sets of clips played at random, optionally on a small pool of copies of the
// set's own source used in turn, optionally never repeating the last clip. A non-empty idName
// registers the component app-wide (first one wins). Initialises on its first frame or first
// call. Main thread. Shown by tests/play_sound_test.cpp.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class PlaySound : public engine::Behaviour {
 public:
  struct RandClipInfo {
    std::string name;                                  // exact, case-sensitive
    bool rollByZero = false;                           // never pick the clip that played last
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    engine::Ref<engine::AudioSource> source;           // the set's own source; none: the component's
    int pullSize = 1;                                  // sources used in turn, own source included
    std::vector<engine::Ref<engine::AudioSource>> sourcePull;  // built at initialisation
    int sourceNum = 0;                                 // pool index used next

    bool HasPool() const { return pullSize > 1 && static_cast<bool>(source); }
  };

  std::string idName;                        // registry id; empty: not registered
  engine::Ref<engine::AudioSource> source;   // for sets without a source of their own
  std::vector<RandClipInfo> randSounds;
  bool isInited = false;

  void Init();
  void PlayRand(const std::string& name);
  bool IsPlaying(const std::string& name);
  void Stop();

  static PlaySound* GetById(std::string_view idName);
  static void ResetRegistry() { all().clear(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  RandClipInfo* Find(std::string_view name);
  static void CopySettings(const engine::AudioSource& from, engine::AudioSource& to);
  static std::map<std::string, engine::Ref<PlaySound>, std::less<>>& all();
};
