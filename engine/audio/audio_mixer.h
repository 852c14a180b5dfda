// AudioMixer: a mixer asset (Resources .mixer.json) of nested groups with volumes in decibels,
// and exposed parameters that let game code set a group's volume by name. Built from JSON; the
// tree is fixed after load. Group volumes are atomics: the main thread sets them, the audio
// thread reads EffectiveGain. Groups keep their mixer alive. Shown by tests/audio_mixer_test.cpp.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/object.h"

namespace engine {

class AudioMixerGroup : public Object {
 public:
  std::string name() const override { return name_; }
  const std::string& path() const { return path_; }  // "Master/snd"
  const AudioMixerGroup* parent() const { return parent_; }  // nullptr for a root
  float volume() const { return volume_.load(std::memory_order_relaxed); }  // dB
  // Product of 10^(dB/20) over this group and its ancestors. Any thread.
  float EffectiveGain() const;

 private:
  friend class AudioMixer;
  AudioMixerGroup(std::string name, std::string path, const AudioMixerGroup* parent, float volume);

  std::string name_;
  std::string path_;
  const AudioMixerGroup* parent_;
  std::atomic<float> volume_;
};

class AudioMixer final : public Asset, public std::enable_shared_from_this<AudioMixer> {
 public:
  static constexpr float kMinDecibel = -80.f;
  static constexpr float kMaxDecibel = 20.f;

  // {"groups": [{"name": "Master", "volume": 0, "children": [{"name": "snd"}, {"name": "mus"}]}],
  //  "exposed": [{"name": "VolSnd", "group": "snd", "param": "volume"}]}
  // "volume" is in dB (default 0); "group" is a group's name or path ("Master/snd"); "param"
  // may be left out, "volume" is the only one. Errors are logged as "AUDIO: mixer <name>: ...";
  // a broken group or exposed parameter is skipped and the rest works; text that is no mixer
  // at all gives nullptr.
  static std::shared_ptr<AudioMixer> FromJson(std::string_view json, std::string name);

  // 20*log10 of the volume clamped to [0.0001, 1]: 0 gives -80 dB, 1 gives 0 dB.
  static float LinearToDecibel(float volume);
  static float DecibelToLinear(float decibel);

  // Sets an exposed parameter, clamped to [-80, 20] dB. Unknown name: false, nothing changes.
  bool SetFloat(std::string_view name, float decibel);
  // Reads an exposed parameter in dB. Unknown name: false, decibel untouched.
  bool GetFloat(std::string_view name, float& decibel) const;

  // Groups whose path contains subPath, in depth-first order.
  std::vector<std::shared_ptr<const AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
  // The first group, depth-first, whose path or name is nameOrPath; nullptr when none is.
  std::shared_ptr<const AudioMixerGroup> FindGroup(std::string_view nameOrPath) const;

 private:
  struct Key {  // built by FromJson only
    explicit Key() = default;
  };

 public:
  AudioMixer(Key, std::string name);

 private:
  class Loader;

  AudioMixerGroup* Lookup(std::string_view nameOrPath) const;

  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // depth-first
  std::vector<std::pair<std::string, AudioMixerGroup*>> exposed_;
};

}  // namespace engine
