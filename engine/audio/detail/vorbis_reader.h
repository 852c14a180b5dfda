// Ogg Vorbis reader over stb_vorbis: the whole stream decoded to interleaved floats.
// Internal; shown by tests/audio_clip_test.cpp.
#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/detail/decoded_pcm.h"

namespace engine::detail {

DecodedPcm ReadVorbis(std::span<const std::uint8_t> bytes);

}  // namespace engine::detail
