// Builds RIFF WAVE files in memory for decoder tests: chunks are written as given (odd ones
// padded), so a test can add unknown chunks, reorder them or patch sizes afterwards.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine::testing {

using Bytes = std::vector<std::uint8_t>;

inline void PutLE(Bytes& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

struct Chunk {
  std::string id;  // four characters
  Bytes body;
};

inline Chunk FmtChunk(std::uint16_t tag, int channels, int rate, int bits) {
  Bytes b;
  PutLE(b, tag, 2);
  PutLE(b, static_cast<std::uint64_t>(channels), 2);
  PutLE(b, static_cast<std::uint64_t>(rate), 4);
  PutLE(b, static_cast<std::uint64_t>(rate * channels * bits / 8), 4);
  PutLE(b, static_cast<std::uint64_t>(channels * bits / 8), 2);
  PutLE(b, static_cast<std::uint64_t>(bits), 2);
  return {"fmt ", b};
}

// WAVE_FORMAT_EXTENSIBLE wrapping tag as its sub-format.
inline Chunk ExtensibleFmtChunk(std::uint16_t tag, int channels, int rate, int bits) {
  Chunk c = FmtChunk(0xFFFE, channels, rate, bits);
  PutLE(c.body, 22, 2);  // extension size
  PutLE(c.body, static_cast<std::uint64_t>(bits), 2);
  PutLE(c.body, channels == 1 ? 0x4 : 0x3, 4);
  PutLE(c.body, tag, 2);
  for (std::uint8_t b : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
    c.body.push_back(b);
  return c;
}

// Little-endian samples of the given width.
inline Chunk DataChunk(std::initializer_list<std::int64_t> samples, int bytesPerSample) {
  Bytes b;
  for (std::int64_t s : samples) PutLE(b, static_cast<std::uint64_t>(s), bytesPerSample);
  return {"data", b};
}

inline Bytes Riff(std::initializer_list<Chunk> chunks) {
  Bytes body;
  for (const Chunk& c : chunks) {
    body.insert(body.end(), c.id.begin(), c.id.end());
    PutLE(body, c.body.size(), 4);
    body.insert(body.end(), c.body.begin(), c.body.end());
    if (c.body.size() % 2) body.push_back(0);
  }
  Bytes out{'R', 'I', 'F', 'F'};
  PutLE(out, body.size() + 4, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace engine::testing
