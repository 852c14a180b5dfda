/*
 * Pins down the observable behaviour of the colour types: parsing and writing HTML strings,
 * conversion to bytes, HSV in both directions, and per-channel arithmetic. Most tests walk a table
 * of inputs and print the failing entry, so a new case usually needs just one more row.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/tests/print.h"

namespace engine {
namespace {

// Short forms double each digit, so #abcd means aa, bb, cc, dd. Without alpha digits the colour is
// opaque, and names match in any letter case.
TEST(ColorUtility, ParsesHexAndNames) {
  struct Case {
    std::string text;
    Color expected;
  };
  const std::vector<Case> cases = {
      {"#FF0000", Color::red()},
      {"#f00", Color::red()},
      {"#00FF0080", {0, 1, 0, 128 / 255.f}},
      {"#abcd", {0xaa / 255.f, 0xbb / 255.f, 0xcc / 255.f, 0xdd / 255.f}},
      {"#123456", {0x12 / 255.f, 0x34 / 255.f, 0x56 / 255.f, 1}},
      {"red", Color::red()},
      {"ReD", Color::red()},
      {"orange", {1, 165 / 255.f, 0, 1}},
      {"grey", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
  };
  for (const Case& c : cases) {
    Color color;
    EXPECT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
    EXPECT_EQ(color, c.expected) << c.text;
  }
}

// Covers wrong digit counts, a missing #, non-hex digits and names that match only in part. "#FF
// 000" and "#-12345" have six characters after the #, so a length check alone would let them
// through. Starting from cyan shows that a failed parse writes nothing.
TEST(ColorUtility, RejectsMalformedAndLeavesColorUnchanged) {
  const std::vector<std::string> cases = {
      "", "#", "FF0000", "#GG0000", "#FF000", "#FF0000F", "#FF0000FF00", "redd", " red",
      "#FF 000", "#-12345",
  };
  for (const std::string& text : cases) {
    Color color = Color::cyan();
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << text;
    EXPECT_EQ(color, Color::cyan()) << text;
  }
}

TEST(ColorUtility, WritesUpperCaseHexClamped) {
  // 0.5 * 255 is 127.5 and rounds up to 128, hex 80; 0.2 gives 51, hex 33. The 2 and -1 are
  // clamped to FF and 00.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1, 0.5f, 0}), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({2, -1, 0.2f, 0.5f}), "FF003380");
  Color parsed;
  ASSERT_TRUE(ColorUtility::TryParseHtmlString("#0a1b2c3d", parsed));
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(parsed), "0A1B2C3D");
}

TEST(Color32, ConvertsClampedAndRoundedToNearest) {
  // The pair 0.998 and 0.999 separates rounding from truncation: they scale to 254.49 and 254.745,
  // giving 254 and 255.
  const std::vector<std::pair<float, std::uint8_t>> cases = {
      {0, 0}, {1, 255}, {0.5f, 128}, {1.2f, 255}, {-0.1f, 0}, {0.998f, 254}, {0.999f, 255},
      {0.2f, 51},
  };
  for (const auto& [channel, byte] : cases) {
    const Color32 c = Color{channel, 0, 0, channel}.ToColor32();
    EXPECT_EQ(c.r, byte) << channel;
    EXPECT_EQ(c.a, byte) << channel;
  }
  const Color back = Color32{51, 0, 255, 255};
  EXPECT_EQ(back, (Color{0.2f, 0, 1, 1}));
  EXPECT_EQ(Color32(Color::white()), (Color32{255, 255, 255, 255}));
}

TEST(Color, HsvKnownValues) {
  struct Case {
    float h, s, v;
    Color rgb;
  };
  // Hue is a fraction of a full turn, not degrees. In the last row the largest channel is 0.8 and
  // the smallest 0.8 * (1 - 0.5) = 0.4; hue 0.75 lies halfway from blue to magenta, so red is 0.6.
  const std::vector<Case> cases = {
      {0, 1, 1, Color::red()},
      {1 / 3.f, 1, 1, Color::green()},
      {2 / 3.f, 1, 1, Color::blue()},
      {1, 1, 1, Color::red()},  // hue wraps
      {1 / 6.f, 1, 1, {1, 1, 0, 1}},
      {0.5f, 0, 0.4f, {0.4f, 0.4f, 0.4f, 1}},
      {0.75f, 0.5f, 0.8f, {0.6f, 0.4f, 0.8f, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb) << c.h;
}

TEST(Color, HsvRoundTrip) {
  // The third colour has red largest and blue above green, which puts its hue just below a full
  // turn, where a plain formula goes negative. Greys, black and white have no hue of their own.
  const std::vector<Color> cases = {
      {0.2f, 0.4f, 0.6f}, {0.9f, 0.1f, 0.1f}, {0.9f, 0.1f, 0.15f}, {0.1f, 0.9f, 0.3f},
      {0.3f, 0.3f, 0.3f}, {0, 0, 0},          {1, 1, 1},           {0.5f, 0, 1},
  };
  for (const Color& rgb : cases) {
    // Starting at -1 makes an unwritten hue fail the range check below.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(rgb, h, s, v);
    EXPECT_GE(h, 0);
    EXPECT_LT(h, 1);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), rgb) << rgb.r << " " << rgb.g << " " << rgb.b;
  }
  float h, s, v;
  Color::RGBToHSV(Color::gray(), h, s, v);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(s, 0);
  EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST(Color, LerpClampsAndOperatorsWorkPerChannel) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
  EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  // Gray's channels are 0.5, so t = 2 doubles the step from black and lands on white; clamping
  // would stop at gray.
  EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::gray(), 2), Color::white());
  EXPECT_EQ(Color::red() * Color(0.5f, 1, 1, 0.5f), (Color{0.5f, 0, 0, 0.5f}));
  EXPECT_EQ(Color(1, 1, 1), Color::white());
}

}  // namespace
}  // namespace engine
