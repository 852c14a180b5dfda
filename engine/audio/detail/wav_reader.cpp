/*
 * Turns a RIFF WAVE image held in memory into interleaved floats, or into a result that carries an
 * error text. ReadWav walks the chunk list once and keeps views of the first fmt and the first
 * data chunk, so the two may come in either order. After the walk ReadFormat checks the header,
 * and ReadSample then converts the data one sample at a time. The byte helpers check no bounds, so
 * their callers must prove the length first.
 */
#include "engine/audio/detail/wav_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

namespace engine::detail {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kMaxFrequency = 768000;

using Bytes = std::span<const std::uint8_t>;

// WAVE fields are little-endian; building them from single bytes gives the same value on any host
// and at unaligned offsets.
std::uint16_t U16(Bytes b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(Bytes b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// Compares exactly four bytes, so tag needs four characters; "fmt " counts its trailing space.
bool HasTag(Bytes b, std::size_t at, std::string_view tag) {
  return std::memcmp(b.data() + at, tag.data(), 4) == 0;
}
// A chunk id fit for a log line, whatever bytes it holds.
std::string PrintableTag(Bytes b, std::size_t at) {
  std::string tag;
  for (std::size_t i = 0; i < 4; ++i) {
    char c = static_cast<char>(b[at + i]);
    tag += (c >= 0x20 && c < 0x7f) ? c : '?';
  }
  return tag;
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int frequency = 0;
  int blockAlign = 0;
  int bits = 0;
};

// Fills format from a fmt chunk; returns the reason when it cannot be played.
std::string ReadFormat(Bytes chunk, Format& format) {
  // The fixed fields read below end at byte 15.
  if (chunk.size() < 16) return fmt::format("fmt chunk of {} bytes is too short", chunk.size());
  format.tag = U16(chunk, 0);
  if (format.tag == kFormatExtensible) {
    if (chunk.size() < 40) return "extensible fmt chunk is too short";
    // In the extensible layout the real format tag is the first two bytes of the sub-format id at
    // offset 24.
    format.tag = U16(chunk, 24);
  }
  format.channels = U16(chunk, 2);
  std::uint32_t frequency = U32(chunk, 4);
  format.blockAlign = U16(chunk, 12);
  format.bits = U16(chunk, 14);
  if (format.channels != 1 && format.channels != 2)
    return fmt::format("{} channels, only mono and stereo are played", format.channels);
  // Checked while still unsigned; the upper limit also keeps the cast to int in range.
  if (frequency == 0 || frequency > kMaxFrequency)
    return fmt::format("sample rate {} is out of range", frequency);
  format.frequency = static_cast<int>(frequency);
  bool pcm = format.tag == kFormatPcm &&
             (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
  bool ieee = format.tag == kFormatFloat && format.bits == 32;
  if (!pcm && !ieee)
    return fmt::format("unsupported sample format {} with {} bits", format.tag, format.bits);
  // Two channels of 16 bits need 4. Passing this check also means blockAlign is at least 1, so
  // ReadWav can take a remainder by it.
  if (format.blockAlign != format.channels * format.bits / 8)
    return fmt::format("block align {} does not match {} channels of {} bits", format.blockAlign,
                       format.channels, format.bits);
  return {};
}

float ReadSample(Bytes b, std::size_t at, const Format& format) {
  switch (format.bits) {
    // 8-bit samples are unsigned around 128: 0 gives -1 and 255 gives 127/128.
    case 8: return (static_cast<float>(b[at]) - 128.f) / 128.f;
    case 16: return static_cast<float>(static_cast<std::int16_t>(U16(b, at))) / 32768.f;
    case 24: {
      std::uint32_t raw = static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
                          (static_cast<std::uint32_t>(b[at + 2]) << 16);
      // Moving the sample to the top and shifting back copies its sign bit down: 0xC00000 becomes
      // -4194304, which scales to -0.5.
      std::int32_t value = static_cast<std::int32_t>(raw << 8) >> 8;
      return static_cast<float>(value) / 8388608.f;
    }
    default: break;
  }
  std::uint32_t raw = U32(b, at);
  if (format.tag == kFormatFloat) {
    float value;
    std::memcpy(&value, &raw, sizeof value);
    // A NaN or infinity would spread through everything it is added to, so it becomes silence.
    return std::isfinite(value) ? value : 0.f;
  }
  return static_cast<float>(static_cast<std::int32_t>(raw)) / 2147483648.f;
}

}  // namespace

DecodedPcm ReadWav(Bytes bytes) {
  DecodedPcm out;
  // Each failure happens before samples is resized, so a failed result has an error and no
  // samples.
  auto fail = [&out](std::string why) {
    out.error = std::move(why);
    return out;
  };
  if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE"))
    return fail("not a RIFF WAVE file");
  // The RIFF size leaves out the first 8 bytes. The sum is 64-bit so a size near 4 GiB cannot
  // wrap; bytes beyond end are ignored.
  std::uint64_t end = 8ull + U32(bytes, 4);
  if (end > bytes.size())
    return fail(fmt::format("truncated: RIFF size says {} bytes, the file has {}", end, bytes.size()));

  std::optional<Bytes> formatChunk, dataChunk;
  std::uint64_t pos = 12;
  while (pos + 8 <= end) {
    std::uint64_t size = U32(bytes, pos + 4);
    std::uint64_t body = pos + 8;
    // Compared by subtraction, as the loop condition guarantees body <= end.
    if (size > end - body)
      return fail(fmt::format("chunk '{}' of {} bytes runs past the end of the file",
                              PrintableTag(bytes, pos), size));
    Bytes chunk = bytes.subspan(body, size);
    if (HasTag(bytes, pos, "fmt ") && !formatChunk) formatChunk = chunk;
    if (HasTag(bytes, pos, "data") && !dataChunk) dataChunk = chunk;
    // A missing last pad byte is tolerated: pos lands one past end and the loop stops.
    pos = body + size + (size & 1);  // odd chunks carry a pad byte
  }
  if (!formatChunk) return fail("no fmt chunk");
  if (!dataChunk) return fail("no data chunk");

  Format format;
  if (std::string why = ReadFormat(*formatChunk, format); !why.empty()) return fail(why);
  Bytes data = *dataChunk;
  if (data.size() % static_cast<std::size_t>(format.blockAlign) != 0)
    return fail(fmt::format("data size {} is not a whole number of {}-byte frames", data.size(),
                            format.blockAlign));

  std::size_t bytesPerSample = static_cast<std::size_t>(format.bits / 8);
  // Counts single-channel samples, not frames: 8 bytes of 16-bit stereo give 4. Empty data gives 0
  // and still succeeds.
  std::size_t count = data.size() / bytesPerSample;
  out.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) out.samples[i] = ReadSample(data, i * bytesPerSample, format);
  out.channels = format.channels;
  out.frequency = format.frequency;
  return out;
}

}  // namespace engine::detail
