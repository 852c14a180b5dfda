// AudioClip: an asset of decoded PCM (interleaved floats, 1 or 2 channels, any rate), loaded
// from Resources as .wav or .ogg (audio_loaders.h). Decoders return nullptr on bad data and log
// one "AUDIO: cannot decode <where>: <reason>" error. Samples never change after creation, so
// the audio thread may read them without a lock. Shown by tests/audio_clip_test.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

namespace detail {
struct DecodedPcm;
}  // namespace detail

class AudioClip final : public Asset {
 public:
  // A clip from code (tones, tests). samples holds frames * channels values; channels is 1 or
  // 2 and frequency positive, or this asserts and returns nullptr. Non-finite samples become 0.
  static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels,
                                           int frequency, std::vector<float> samples);

  // RIFF WAVE: PCM 8/16/24/32-bit integer or 32-bit float, mono or stereo.
  static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes,
                                            const std::string& name);
  // Ogg Vorbis, mono or stereo.
  static std::shared_ptr<AudioClip> FromOgg(std::span<const std::uint8_t> bytes,
                                            const std::string& name);
  // Reads a .wav or .ogg file (extension case ignored); the clip is named after the file stem.
  // Errors name where, or the path when where is empty.
  static std::shared_ptr<AudioClip> FromFile(const std::string& path, std::string_view where = {});

  float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }  // seconds
  int samples() const { return samples_; }  // frames
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // frames per second
  std::span<const float> pcm() const { return pcm_; }  // interleaved, samples() * channels()

 private:
  struct Key {  // only the factories above build clips; their data is checked there
    explicit Key() = default;
  };

 public:
  AudioClip(Key, std::string name, int channels, int frequency, std::vector<float> pcm);

 private:
  // The clip, or nullptr with one error naming where.
  static std::shared_ptr<AudioClip> FromDecoded(detail::DecodedPcm&& pcm, std::string name,
                                                std::string_view where);

  int samples_;
  int channels_;
  int frequency_;
  std::vector<float> pcm_;
};

}  // namespace engine
