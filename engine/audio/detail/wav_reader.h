// RIFF WAVE reader: PCM 8/16/24/32-bit integer and 32-bit float, mono or stereo.
// Every chunk size is checked against the buffer, odd chunks skip their pad byte and unknown
// chunks are skipped. Internal; shown by tests/audio_clip_test.cpp.
#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/detail/decoded_pcm.h"

namespace engine::detail {

DecodedPcm ReadWav(std::span<const std::uint8_t> bytes);

}  // namespace engine::detail
