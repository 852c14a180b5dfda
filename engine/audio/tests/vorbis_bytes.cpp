#include "engine/audio/tests/vorbis_bytes.h"

#include <string_view>

namespace engine::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Vorbis packs fields least significant bit first.
class BitWriter {
 public:
  void Put(std::uint64_t value, int bits) {  // bits <= 64
    for (int i = 0; i < bits; ++i) {
      if (used_ == 0) bytes_.push_back(0);
      bytes_.back() |= static_cast<std::uint8_t>(((value >> i) & 1u) << used_);
      used_ = (used_ + 1) % 8;
    }
  }
  void Text(std::string_view text) {
    for (char c : text) Put(static_cast<std::uint8_t>(c), 8);
  }
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
  int used_ = 0;
};

constexpr int kBlockBits = 8;  // 256-frame blocks, short and long alike
constexpr int kHalfBlock = 128;  // coefficients per block, and frames each block adds

Bytes Identification(const VorbisStreamDef& def) {
  BitWriter w;
  w.Put(1, 8);
  w.Text("vorbis");
  w.Put(0, 32);
  w.Put(def.sounding.size(), 8);
  w.Put(static_cast<std::uint64_t>(def.frequency), 32);
  for (int i = 0; i < 3; ++i) w.Put(0, 32);  // no bitrate hints
  w.Put(kBlockBits | (kBlockBits << 4), 8);
  w.Put(1, 8);
  return w.Take();
}

Bytes Comment() {
  BitWriter w;
  w.Put(3, 8);
  w.Text("vorbis");
  w.Put(4, 32);
  w.Text("test");
  w.Put(0, 32);
  w.Put(1, 8);
  return w.Take();
}

// Two-entry book of one-bit codes; with values, entry k stands for the number k.
void Codebook(BitWriter& w, bool values) {
  w.Put(0x564342, 24);
  w.Put(1, 16);  // dimensions
  w.Put(2, 24);  // entries
  w.Put(0, 1);   // unordered
  w.Put(0, 1);   // not sparse
  w.Put(0, 5);   // length 1
  w.Put(0, 5);
  w.Put(values ? 1 : 0, 4);
  if (!values) return;
  w.Put(0, 32);                        // minimum 0.0
  w.Put((788u << 21) | 1u, 32);        // delta 1.0
  w.Put(0, 4);                         // one bit per value
  w.Put(0, 1);                         // not cumulative
  w.Put(0, 1);                         // values 0 and 1
  w.Put(1, 1);
}

Bytes Setup() {
  BitWriter w;
  w.Put(5, 8);
  w.Text("vorbis");
  w.Put(1, 8);  // two codebooks: classes, then values
  Codebook(w, false);
  Codebook(w, true);
  w.Put(0, 6);
  w.Put(0, 16);  // no time transforms
  w.Put(0, 6);   // one floor, type 1, two posts spanning every coefficient
  w.Put(1, 16);
  w.Put(0, 5);
  w.Put(0, 2);   // multiplier 1
  w.Put(7, 4);   // range 128
  w.Put(0, 6);   // one residue, type 1, one partition of every coefficient
  w.Put(1, 16);
  w.Put(0, 24);
  w.Put(kHalfBlock, 24);
  w.Put(kHalfBlock - 1, 24);
  w.Put(0, 6);  // one class, book 0
  w.Put(0, 8);
  w.Put(1, 3);  // pass 0 uses book 1
  w.Put(0, 1);
  w.Put(1, 8);
  w.Put(0, 6);  // one mapping: one submap, no coupling
  w.Put(0, 16);
  w.Put(0, 1);
  w.Put(0, 1);
  w.Put(0, 2);
  w.Put(0, 8);
  w.Put(0, 8);
  w.Put(0, 8);
  w.Put(0, 6);  // one mode: short block, mapping 0
  w.Put(0, 1);
  w.Put(0, 16);
  w.Put(0, 16);
  w.Put(0, 8);
  w.Put(1, 1);
  return w.Take();
}

Bytes Audio(const VorbisStreamDef& def) {
  BitWriter w;
  w.Put(0, 1);
  for (bool sounding : def.sounding) {
    w.Put(sounding ? 1 : 0, 1);
    if (sounding) {
      w.Put(255, 8);  // loudest floor at both ends
      w.Put(255, 8);
    }
  }
  for (bool sounding : def.sounding)
    if (sounding) w.Put(0, 1);  // class 0
  for (bool sounding : def.sounding)
    if (sounding)
      for (int i = 0; i < kHalfBlock; ++i) w.Put(1, 1);
  return w.Take();
}

std::uint32_t Crc(const Bytes& page) {
  std::uint32_t crc = 0;
  for (std::uint8_t byte : page) {
    crc ^= static_cast<std::uint32_t>(byte) << 24;
    for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  return crc;
}

void Page(Bytes& out, const std::vector<Bytes>& packets, std::uint8_t flags, std::int64_t granule,
          std::uint32_t sequence) {
  Bytes lacing, body;
  for (const Bytes& p : packets) {
    std::size_t left = p.size();
    for (; left >= 255; left -= 255) lacing.push_back(255);
    lacing.push_back(static_cast<std::uint8_t>(left));
    body.insert(body.end(), p.begin(), p.end());
  }
  Bytes page{'O', 'g', 'g', 'S', 0, flags};
  for (int i = 0; i < 8; ++i) page.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(granule) >> (8 * i)));
  for (int i = 0; i < 4; ++i) page.push_back(static_cast<std::uint8_t>(0x5eed >> (8 * i)));
  for (int i = 0; i < 4; ++i) page.push_back(static_cast<std::uint8_t>(sequence >> (8 * i)));
  page.insert(page.end(), 4, 0);
  page.push_back(static_cast<std::uint8_t>(lacing.size()));
  page.insert(page.end(), lacing.begin(), lacing.end());
  page.insert(page.end(), body.begin(), body.end());
  std::uint32_t crc = Crc(page);
  for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
  out.insert(out.end(), page.begin(), page.end());
}

}  // namespace

std::vector<std::uint8_t> VorbisStream(const VorbisStreamDef& def) {
  Bytes out;
  Page(out, {Identification(def)}, 0x02, 0, 0);
  Page(out, {Comment(), Setup()}, 0x00, 0, 1);
  // The first block only primes the overlap; every later one adds half a block of frames.
  int blocks = (def.frames + kHalfBlock - 1) / kHalfBlock;
  Page(out, std::vector<Bytes>(static_cast<std::size_t>(blocks), Audio(def)), 0x00, (blocks - 1) * kHalfBlock, 2);
  Page(out, {Audio(def)}, 0x04, def.frames, 3);
  return out;
}

}  // namespace engine::testing
