/*
 * Decodes a complete Ogg Vorbis file held in memory into interleaved float samples. ReadVorbis
 * first has CheckPages verify the framing and checksum of each page, then opens the decoder,
 * checks the format and pulls samples in chunks until none are left. Failures travel as text in
 * the result's error field; callers must test that field, since channels and frequency may already
 * be filled in when decoding fails.
 */
#include "engine/audio/detail/vorbis_reader.h"

#include <fmt/format.h>

#include <array>
#include <climits>
#include <cstring>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine::detail {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Size of the fixed part of an Ogg page header. Its last byte, at offset 26, counts the entries of
// the segment table that follows.
constexpr std::size_t kPageHeader = 27;
constexpr std::uint8_t kEndOfStream = 0x04;

// Ogg's checksum handles the highest bit first, starts at zero and has no final inversion, so the
// common reflected CRC-32 routines give other results.
std::uint32_t OggCrc(Bytes page) {
  // The table holds the effect of each possible top byte after eight shifts, so the loop below
  // handles a byte per step. It is built once, on the first call.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    std::uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i];  // the CRC field counts as zero
    crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
  }
  return crc;
}

// The decoder trusts page framing and checksums; this walks every page first, so a cut or
// damaged file is refused instead of decoding the missing bytes as zeros.
std::string CheckPages(Bytes bytes) {
  if (bytes.empty()) return "empty file";
  std::size_t pos = 0;
  bool ended = false;
  while (pos < bytes.size()) {
    if (ended) return "data after the end-of-stream page";
    // The length test comes first so that memcmp and the read at offset 26 stay inside the buffer.
    if (bytes.size() - pos < kPageHeader || std::memcmp(bytes.data() + pos, "OggS", 4) != 0)
      return fmt::format("no Ogg page at byte {}", pos);
    std::size_t segments = bytes[pos + 26];
    if (bytes.size() - pos < kPageHeader + segments) return "truncated page header";
    std::size_t body = 0;
    // The body length is the sum of the segment table. Three entries of 255, 255 and 10 give 520
    // bytes, so the page takes 27 + 3 + 520 = 550. With at most 255 entries of at most 255, the
    // sum cannot overflow.
    for (std::size_t i = 0; i < segments; ++i) body += bytes[pos + kPageHeader + i];
    std::size_t size = kPageHeader + segments + body;
    if (bytes.size() - pos < size) return fmt::format("truncated page at byte {}", pos);
    Bytes page = bytes.subspan(pos, size);
    // The checksum is stored lowest byte first and assembled by shifts, so the host's byte order
    // does not matter. The casts keep the shift by 24 in unsigned arithmetic.
    std::uint32_t stored = static_cast<std::uint32_t>(page[22]) | (static_cast<std::uint32_t>(page[23]) << 8) |
                           (static_cast<std::uint32_t>(page[24]) << 16) |
                           (static_cast<std::uint32_t>(page[25]) << 24);
    if (OggCrc(page) != stored) return fmt::format("bad checksum in page at byte {}", pos);
    // Remembered for the next round: any bytes after this page are then refused, which also rules
    // out files with several streams chained together.
    ended = (page[5] & kEndOfStream) != 0;
    pos += size;
  }
  if (!ended) return "truncated: no end-of-stream page";
  return {};
}

std::string DescribeVorbisError(int code) {
  switch (code) {
    case VORBIS_outofmem: return "out of memory";
    case VORBIS_feature_not_supported: return "floor type 0 is not supported";
    case VORBIS_too_many_channels: return "too many channels";
    case VORBIS_unexpected_eof: return "truncated";
    case VORBIS_invalid_setup: return "invalid setup header";
    case VORBIS_invalid_stream: return "invalid stream";
    case VORBIS_missing_capture_pattern: return "not an Ogg stream";
    case VORBIS_invalid_first_page: return "invalid first page";
    case VORBIS_bad_packet_type: return "bad packet type";
    case VORBIS_ogg_skeleton_not_supported: return "Ogg skeleton streams are not supported";
    default: return fmt::format("decoder error {}", code);
  }
}

struct CloseVorbis {
  void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

}  // namespace

DecodedPcm ReadVorbis(Bytes bytes) {
  DecodedPcm out;
  // The decoder takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    out.error = "file too large";
    return out;
  }
  // Assigns the message and tests it in one statement; empty text means that the pages passed.
  if (out.error = CheckPages(bytes); !out.error.empty()) return out;
  int code = VORBIS__no_error;
  // The deleter closes the decoder on each return below, including the early ones for a bad
  // format.
  std::unique_ptr<stb_vorbis, CloseVorbis> vorbis(
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr));
  if (!vorbis) {
    out.error = DescribeVorbisError(code);
    return out;
  }
  stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  if (info.channels != 1 && info.channels != 2) {
    out.error = fmt::format("{} channels, only mono and stereo are played", info.channels);
    return out;
  }
  if (info.sample_rate == 0 || info.sample_rate > 768000) {
    out.error = fmt::format("sample rate {} is out of range", info.sample_rate);
    return out;
  }
  out.channels = info.channels;
  out.frequency = static_cast<int>(info.sample_rate);
  // Holds 4096 mono or 2048 stereo frames. The decoder is given the size in floats but returns
  // frames per channel, hence the multiplication by channels when copying.
  std::array<float, 4096> chunk;
  for (;;) {
    int frames = stb_vorbis_get_samples_float_interleaved(vorbis.get(), out.channels, chunk.data(),
                                                          static_cast<int>(chunk.size()));
    if (frames <= 0) break;
    out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + frames * out.channels);
  }
  // A normal end and a decoding failure both end the loop with no frames, so the error code tells
  // them apart. On failure the samples gathered so far are discarded, so no partial clip is
  // returned.
  if (int error = stb_vorbis_get_error(vorbis.get()); error != VORBIS__no_error) {
    out.error = DescribeVorbisError(error);
    out.samples.clear();
  }
  return out;
}

}  // namespace engine::detail
