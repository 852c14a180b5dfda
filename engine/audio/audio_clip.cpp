/*
 * Turns WAV or Ogg data, or samples made in code, into clips. FromWav, FromOgg and FromFile pass a
 * reader's result to FromDecoded, which logs a failure or builds the clip; Create checks its own
 * arguments instead. Both routes end in the one constructor, which divides by the channel count,
 * so that must be nonzero by then.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/detail/vorbis_reader.h"
#include "engine/audio/detail/wav_reader.h"
#include "engine/core/log.h"

namespace engine {
namespace {

void LogDecodeError(std::string_view where, std::string_view reason) {
  Debug::LogError(fmt::format("AUDIO: cannot decode {}: {}", where, reason));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromDecoded(detail::DecodedPcm&& pcm, std::string name,
                                                  std::string_view where) {
  // Tested first, because the frame count below divides by channels, which has to be valid only
  // when decoding succeeded.
  if (!pcm.error.empty()) {
    LogDecodeError(where, pcm.error);
    return nullptr;
  }
  // The constructor narrows the frame count to int, so larger counts must stop here. Six stereo
  // samples are three frames.
  if (pcm.samples.size() / static_cast<std::size_t>(pcm.channels) > static_cast<std::size_t>(INT_MAX)) {
    LogDecodeError(where, "too many frames");
    return nullptr;
  }
  return std::make_shared<AudioClip>(Key(), std::move(name), pcm.channels, pcm.frequency, std::move(pcm.samples));
}

// Members initialise in declaration order, so samples_ reads pcm's size before pcm_ moves the data
// away. Declaring pcm_ first would break the count.
AudioClip::AudioClip(Key, std::string name, int channels, int frequency, std::vector<float> pcm)
    : samples_(static_cast<int>(pcm.size() / static_cast<std::size_t>(channels))),
      channels_(channels),
      frequency_(frequency),
      pcm_(std::move(pcm)) {
  SetIdentity(std::move(name), {});
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency,
                                             std::vector<float> samples) {
  // The product is taken in size_t, so a large frame count does not overflow int. Two stereo
  // frames need exactly four values.
  if (!ENGINE_ASSERT(channels == 1 || channels == 2, "AudioClip::Create: channels must be 1 or 2") ||
      !ENGINE_ASSERT(frequency > 0, "AudioClip::Create: frequency must be positive") ||
      !ENGINE_ASSERT(frames >= 0 && samples.size() == static_cast<std::size_t>(frames) *
                                                          static_cast<std::size_t>(channels),
                     "AudioClip::Create: samples must hold frames * channels values"))
    return nullptr;
  // A single NaN would survive summing and clamping in the mixer and spoil that output sample for
  // every voice.
  for (float& s : samples)
    if (!std::isfinite(s)) s = 0.f;
  return std::make_shared<AudioClip>(Key(), std::move(name), channels, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes, const std::string& name) {
  return FromDecoded(detail::ReadWav(bytes), name, name);
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::span<const std::uint8_t> bytes, const std::string& name) {
  return FromDecoded(detail::ReadVorbis(bytes), name, name);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path, std::string_view where) {
  if (where.empty()) where = path;
  std::filesystem::path file(path);
  std::string extension = file.extension().string();
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension != ".wav" && extension != ".ogg") {
    LogDecodeError(where, fmt::format("unknown extension '{}'", extension));
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogDecodeError(where, "cannot open the file");
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    LogDecodeError(where, "cannot read the file");
    return nullptr;
  }
  detail::DecodedPcm pcm = extension == ".wav" ? detail::ReadWav(bytes) : detail::ReadVorbis(bytes);
  return FromDecoded(std::move(pcm), file.stem().string(), where);
}

}  // namespace engine
