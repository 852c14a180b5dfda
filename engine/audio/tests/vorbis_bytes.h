// Writes a small but real Ogg Vorbis stream for decoder tests: 256-frame blocks whose channels
// either sound (a flat floor times a residue of ones, so non-zero) or are unused (silent).
// Like an encoder's output, the last page's granule position trims the final block.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::testing {

struct VorbisStreamDef {
  std::vector<bool> sounding = {true};  // one entry per channel
  int frequency = 22050;
  int frames = 700;  // positive; the last 128-frame block is cut to fit
};

std::vector<std::uint8_t> VorbisStream(const VorbisStreamDef& def);

}  // namespace engine::testing
