/*
 * Checks how clips are built from WAV bytes, Ogg Vorbis bytes, files and raw samples. Tables of
 * small in-memory files go through the AudioClip factories, and the resulting shape and samples
 * are compared with expected values. The refusal tables expect a null clip and exactly one log
 * line with the reason. A LogCapture is made inside each table round, so messages from one case
 * cannot leak into the next.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/audio/tests/vorbis_bytes.h"
#include "engine/audio/tests/wav_bytes.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using testing::Bytes;
using testing::Chunk;
using testing::DataChunk;
using testing::ExtensibleFmtChunk;
using testing::FmtChunk;
using testing::Riff;

// Gives a float's bit pattern as an integer, so float samples fit in the same list as integer
// ones. Widening from unsigned keeps it non-negative: -0.75f gives 0xBF400000.
std::int64_t FloatBits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// Overwrites the little-endian RIFF size at bytes 4 to 7. The bytes are taken by value, so the
// caller's file stays as it was.
Bytes WithRiffSize(Bytes b, std::uint32_t size) {
  for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
  return b;
}

// One WAV file and the clip it should become; samples holds interleaved values, so its length is
// frames times channels.
struct WavCase {
  const char* label;
  Bytes bytes;
  int channels;
  int frequency;
  std::vector<float> samples;
};

// The expected values spell out the scaling: 8-bit divides by 128 after removing the offset,
// 16-bit by 32768, 24-bit by 8388608. The table also covers chunk order, padding and a data chunk
// with nothing in it.
TEST(AudioClipWav, DecodesEverySampleFormat) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<WavCase> cases = {
      {"8-bit mono", Riff({FmtChunk(1, 1, 8000, 8), DataChunk({0, 128, 255, 192}, 1)}), 1, 8000,
       {-1.f, 0.f, 127.f / 128.f, 0.5f}},
      {"16-bit stereo", Riff({FmtChunk(1, 2, 44100, 16), DataChunk({-32768, 32767, 0, 16384}, 2)}), 2, 44100,
       {-1.f, 32767.f / 32768.f, 0.f, 0.5f}},
      {"24-bit mono", Riff({FmtChunk(1, 1, 48000, 24), DataChunk({0x800000, 0x400000, 0xC00000, 0x000001}, 3)}),
       1, 48000, {-1.f, 0.5f, -0.5f, 1.f / 8388608.f}},
      {"32-bit mono", Riff({FmtChunk(1, 1, 22050, 32), DataChunk({-2147483648LL, 1 << 30}, 4)}), 1, 22050,
       {-1.f, 0.5f}},
      {"float stereo, NaN silenced",
       Riff({FmtChunk(3, 2, 32000, 32), DataChunk({FloatBits(0.25f), FloatBits(-0.75f), FloatBits(nan), 0}, 4)}),
       2, 32000, {0.25f, -0.75f, 0.f, 0.f}},
      {"extensible 16-bit", Riff({ExtensibleFmtChunk(1, 1, 16000, 16), DataChunk({-16384}, 2)}), 1, 16000,
       {-0.5f}},
      {"unknown odd chunks skipped with their pad byte",
       Riff({Chunk{"LIST", {1, 2, 3}}, FmtChunk(1, 1, 8000, 8), Chunk{"junk", {9}}, DataChunk({0, 128, 255}, 1),
             Chunk{"id3 ", {7, 7, 7}}}),
       1, 8000, {-1.f, 0.f, 127.f / 128.f}},
      {"data before fmt", Riff({DataChunk({255}, 1), FmtChunk(1, 1, 8000, 8)}), 1, 8000, {127.f / 128.f}},
      {"empty data", Riff({FmtChunk(1, 2, 8000, 16), DataChunk({}, 2)}), 2, 8000, {}},
  };
  for (const WavCase& c : cases) {
    SCOPED_TRACE(c.label);
    engine::testing::LogCapture log;
    std::shared_ptr<AudioClip> clip = AudioClip::FromWav(c.bytes, "clip");
    // Shows the decoder's own reason when a case fails, and stops before the null clip is used.
    ASSERT_TRUE(clip) << (log.Errors().empty() ? "" : log.Errors()[0]);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.frequency);
    // samples() counts frames per channel: four floats in stereo are 2.
    EXPECT_EQ(clip->samples(), static_cast<int>(c.samples.size()) / c.channels);
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(clip->samples()) / static_cast<float>(c.frequency));
    // Exact equality works because the divisors are powers of two, so these quotients have no
    // rounding error.
    EXPECT_EQ(std::vector<float>(clip->pcm().begin(), clip->pcm().end()), c.samples);
    EXPECT_TRUE(log.Errors().empty());
  }
}

// One file that must be refused; reason is the text after the clip name in the log line.
struct BrokenCase {
  const char* label;
  Bytes bytes;
  std::string reason;
};

TEST(AudioClipWav, RefusesBrokenFilesWithOneError) {
  // This file has 52 bytes, so its RIFF size is 44. The data chunk's size field starts at byte 40
  // and its samples at byte 44.
  Bytes good = Riff({FmtChunk(1, 1, 8000, 16), DataChunk({1, 2, 3, 4}, 2)});
  // Drops 3 bytes but leaves the RIFF size alone, so the header still promises 52.
  Bytes cut(good.begin(), good.end() - 3);
  Bytes longData = good;
  longData[40] = 200;  // data chunk claims 200 bytes inside a 44-byte file
  // The cases follow the order of the reader's checks: file header, chunk walk, missing chunks,
  // format, frame size. With a RIFF size of 40 the file ends at byte 48, which leaves 4 bytes for
  // a data chunk of 8.
  std::vector<BrokenCase> cases = {
      {"empty", {}, "not a RIFF WAVE file"},
      {"not RIFF", Bytes(64, 'x'), "not a RIFF WAVE file"},
      {"cut short", cut, "truncated: RIFF size says 52 bytes, the file has 49"},
      {"data chunk past the end", longData, "chunk 'data' of 200 bytes runs past the end of the file"},
      {"chunk past the RIFF size", WithRiffSize(good, 40), "chunk 'data' of 8 bytes runs past the end of the file"},
      {"no fmt", Riff({DataChunk({1}, 2)}), "no fmt chunk"},
      {"no data", Riff({FmtChunk(1, 1, 8000, 16)}), "no data chunk"},
      {"short fmt", Riff({Chunk{"fmt ", {1, 0, 1, 0}}, DataChunk({1}, 2)}), "fmt chunk of 4 bytes is too short"},
      {"three channels", Riff({FmtChunk(1, 3, 8000, 16), DataChunk({1, 2, 3}, 2)}),
       "3 channels, only mono and stereo are played"},
      {"rate zero", Riff({FmtChunk(1, 1, 0, 16), DataChunk({1}, 2)}), "sample rate 0 is out of range"},
      {"12-bit", Riff({FmtChunk(1, 1, 8000, 12), DataChunk({1}, 2)}), "unsupported sample format 1 with 12 bits"},
      {"ADPCM", Riff({FmtChunk(2, 1, 8000, 4), DataChunk({1}, 1)}), "unsupported sample format 2 with 4 bits"},
      {"64-bit float", Riff({FmtChunk(3, 1, 8000, 64), DataChunk({1}, 8)}),
       "unsupported sample format 3 with 64 bits"},
      {"bad block align", [] {
         Bytes b = Riff({FmtChunk(1, 2, 8000, 16), DataChunk({1, 2}, 2)});
         // Byte 32 is the low byte of the block align field, 12 bytes into the fmt body that
         // starts at byte 20.
         b[32] = 3;
         return b;
       }(),
       "block align 3 does not match 2 channels of 16 bits"},
      {"partial frame", Riff({FmtChunk(1, 2, 8000, 16), DataChunk({1, 2, 3}, 2)}),
       "data size 6 is not a whole number of 4-byte frames"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.label);
    engine::testing::LogCapture log;
    EXPECT_EQ(AudioClip::FromWav(c.bytes, "door.wav"), nullptr);
    // Comparing the whole list also fails the test if a second error is logged.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"AUDIO: cannot decode door.wav: " + c.reason});
  }
}

TEST(AudioClipOgg, DecodesChannelsRateAndLength) {
  // sounding has one flag per channel, so its length is the channel count and a false entry asks
  // for a silent channel.
  struct Case {
    std::vector<bool> sounding;
    int frequency;
    int frames;
  };
  for (const Case& c : {Case{{true}, 22050, 700}, Case{{true, false}, 44100, 896}, Case{{false, true}, 8000, 5}}) {
    SCOPED_TRACE(::testing::PrintToString(c.sounding));
    engine::testing::LogCapture log;
    Bytes ogg = testing::VorbisStream({.sounding = c.sounding, .frequency = c.frequency, .frames = c.frames});
    std::shared_ptr<AudioClip> clip = AudioClip::FromOgg(ogg, "tone");
    ASSERT_TRUE(clip) << (log.Errors().empty() ? "" : log.Errors()[0]);
    int channels = static_cast<int>(c.sounding.size());
    EXPECT_EQ(clip->channels(), channels);
    EXPECT_EQ(clip->frequency(), c.frequency);
    // The length must be exact even for a 5-frame stream; extra decoded frames at the end would
    // fail here.
    EXPECT_EQ(clip->samples(), c.frames);
    std::vector<float> peak(c.sounding.size(), 0.f);
    // The samples are interleaved, so i modulo the channel count is the channel that sample i
    // belongs to.
    for (std::size_t i = 0; i < clip->pcm().size(); ++i)
      peak[i % peak.size()] = std::max(peak[i % peak.size()], std::abs(clip->pcm()[i]));
    // The silent channel must be exactly zero, which also catches left and right being swapped.
    for (int ch = 0; ch < channels; ++ch) EXPECT_EQ(peak[ch] > 0.f, c.sounding[ch]) << "channel " << ch;
    EXPECT_TRUE(log.Errors().empty());
  }
}

TEST(AudioClipOgg, RefusesBrokenStreamsWithOneError) {
  Bytes good = testing::VorbisStream({});
  Bytes flipped = good;
  // One flipped bit ten bytes before the end leaves the length and page layout alone, so the page
  // checksum has to catch it.
  flipped[good.size() - 10] ^= 0x10;
  Bytes noEnd = good;
  std::size_t lastPage = good.size();
  while (lastPage-- > 0)
    if (std::memcmp(good.data() + lastPage, "OggS", 4) == 0) break;
  // Cutting exactly where the last page starts leaves whole pages, so the missing end-of-stream
  // page is the one thing to report.
  noEnd.resize(lastPage);
  // Errors inside a page name the offset where that page starts, not where the bytes run out or
  // differ; lastPage is therefore the expected number for both the cut and the damaged stream.
  std::vector<BrokenCase> cases = {
      {"empty", {}, "empty file"},
      {"garbage", Bytes(100, 0x5a), "no Ogg page at byte 0"},
      {"wav bytes", Riff({FmtChunk(1, 1, 8000, 8), DataChunk({1}, 1)}), "no Ogg page at byte 0"},
      {"cut mid-page", Bytes(good.begin(), good.end() - 5), "truncated page at byte " + std::to_string(lastPage)},
      {"cut at a page end", noEnd, "truncated: no end-of-stream page"},
      {"damaged byte", flipped, "bad checksum in page at byte " + std::to_string(lastPage)},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.label);
    engine::testing::LogCapture log;
    EXPECT_EQ(AudioClip::FromOgg(c.bytes, "music.ogg"), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"AUDIO: cannot decode music.ogg: " + c.reason});
  }
}

// Gives each test a folder of its own for real files, created before the test and removed with its
// contents after it.
class AudioClipFile : public ::testing::Test {
 protected:
  std::string Write(const std::string& file, const Bytes& bytes) {
    std::filesystem::path path = dir_ / file;
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before a decoder opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // One folder per test: ctest runs them in parallel processes.
  std::filesystem::path dir_ = std::filesystem::path(::testing::TempDir()) /
                               (std::string("audio_clip_file_") +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(AudioClipFile, PicksTheDecoderByExtensionAndNamesTheClipAfterTheFile) {
  engine::testing::LogCapture log;
  std::shared_ptr<AudioClip> wav =
      AudioClip::FromFile(Write("door.wav", Riff({FmtChunk(1, 1, 8000, 8), DataChunk({128}, 1)})));
  // The upper-case extension must still pick the Ogg decoder.
  std::shared_ptr<AudioClip> ogg = AudioClip::FromFile(Write("Theme.OGG", testing::VorbisStream({})));
  ASSERT_TRUE(wav);
  ASSERT_TRUE(ogg);
  EXPECT_EQ(wav->name(), "door");
  EXPECT_EQ(wav->frequency(), 8000);
  // The clip name drops the folder and extension but keeps the case of the file name.
  EXPECT_EQ(ogg->name(), "Theme");
  EXPECT_EQ(ogg->frequency(), 22050);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AudioClipFile, NamesThePathWhenItCannotDecode) {
  // Valid Ogg data under a .wav name must fail: the extension picks the decoder, and the content
  // is not used to find another one.
  std::string wrongKind = Write("song.wav", testing::VorbisStream({}));
  std::string unknown = Write("song.mp3", Bytes(10, 0));
  std::string missing = (dir_ / "missing.ogg").string();
  engine::testing::LogCapture log;
  EXPECT_EQ(AudioClip::FromFile(wrongKind), nullptr);
  EXPECT_EQ(AudioClip::FromFile(unknown), nullptr);
  EXPECT_EQ(AudioClip::FromFile(missing), nullptr);
  // Errors come in call order and carry the full path, unlike the short name given to a decoded
  // clip.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "AUDIO: cannot decode " + wrongKind + ": not a RIFF WAVE file",
                              "AUDIO: cannot decode " + unknown + ": unknown extension '.mp3'",
                              "AUDIO: cannot decode " + missing + ": cannot open the file",
                          }));
}

TEST(AudioClip, CreateChecksItsShape) {
  engine::testing::LogCapture log;
  // Two frames of two channels need four floats. The infinity is accepted but stored as 0, as in
  // the WAV reader.
  std::shared_ptr<AudioClip> tone =
      AudioClip::Create("tone", 2, 2, 100, {0.5f, -0.5f, std::numeric_limits<float>::infinity(), 1.f});
  ASSERT_TRUE(tone);
  EXPECT_EQ(tone->samples(), 2);
  // 2 frames at 100 Hz last 0.02 seconds.
  EXPECT_FLOAT_EQ(tone->length(), 0.02f);
  EXPECT_EQ(std::vector<float>(tone->pcm().begin(), tone->pcm().end()), (std::vector<float>{0.5f, -0.5f, 0.f, 1.f}));
  EXPECT_TRUE(log.Errors().empty());

  // Three bad shapes: three channels, a rate of zero, and one sample where two mono frames need
  // two.
  EXPECT_EQ(AudioClip::Create("x", 1, 3, 100, {0, 0, 0}), nullptr);
  EXPECT_EQ(AudioClip::Create("x", 1, 1, 0, {0}), nullptr);
  EXPECT_EQ(AudioClip::Create("x", 2, 1, 100, {0}), nullptr);
  // A bad shape is reported as an assert rather than an error, once per call.
  EXPECT_EQ(log.Texts(LogType::Assert).size(), 3u);
}

}  // namespace
}  // namespace engine
