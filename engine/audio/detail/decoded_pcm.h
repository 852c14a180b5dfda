// DecodedPcm: what a file decoder hands to AudioClip, or the reason it failed.
// Internal to the audio module; shown by tests/audio_clip_test.cpp.
#pragma once

#include <string>
#include <vector>

namespace engine::detail {

struct DecodedPcm {
  int channels = 0;
  int frequency = 0;           // frames per second
  std::vector<float> samples;  // interleaved
  std::string error;           // empty on success, else why decoding failed
};

}  // namespace engine::detail
