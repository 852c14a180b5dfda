/*
 * Turns HTML colour text into a Color and back through Color32, so both directions work in whole
 * bytes. Text that starts with '#' goes only to the hex parser, and other text is looked up in the
 * name table; either path leaves an empty optional on failure. Writing goes through ToColor32, so
 * channels outside [0, 1] are clamped before they become hex.
 */
#include <array>
#include <cstdio>
#include <initializer_list>
#include <optional>

#include "engine/math/color.h"

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  Color32 value;
};

// These bytes are separate from the Color constants: "green" here is (0, 128, 0), while
// Color::green() has a full green channel, as "lime" does here.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},
    {"blue", {0, 0, 255, 255}},       {"darkblue", {0, 0, 160, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},   {"lime", {0, 255, 0, 255}},
    {"fuchsia", {255, 0, 255, 255}},  {"white", {255, 255, 255, 255}},
    {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},   {"black", {0, 0, 0, 255}},
    {"orange", {255, 165, 0, 255}},   {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},     {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},    {"navy", {0, 0, 128, 255}},
    {"teal", {0, 128, 128, 255}},     {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Returns -1 for a character that is not a hex digit, which makes ParseHex reject the whole text.
int HexDigit(char c) {
  c = Lower(c);
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Digits after '#': 3 or 4 single digits (each doubled), or 6 or 8 digit pairs.
std::optional<Color32> ParseHex(std::string_view digits) {
  const std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const std::size_t width = n <= 4 ? 1 : 2;
  // Alpha starts at 255, so forms with three channels come out opaque.
  std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
  for (std::size_t c = 0; c * width < n; ++c) {
    int value = 0;
    for (std::size_t k = 0; k < width; ++k) {
      const int d = HexDigit(digits[c * width + k]);
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    // A single digit times 17 equals that digit written twice: "F80" gives 255, 136 and 0, as
    // "FF8800" does.
    channels[c] = static_cast<std::uint8_t>(width == 1 ? value * 17 : value);
  }
  return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::string Hex(std::initializer_list<std::uint8_t> bytes) {
  std::string out;
  for (std::uint8_t b : bytes) {
    // Room for two hex digits and the terminating null.
    char buffer[3];
    std::snprintf(buffer, sizeof buffer, "%02X", b);
    out += buffer;
  }
  return out;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
  std::optional<Color32> parsed;
  if (!text.empty() && text.front() == '#') {
    parsed = ParseHex(text.substr(1));
  } else {
    // The names in the table are unique, so running on after a match cannot change the result.
    for (const NamedColor& named : kNamedColors) {
      if (EqualsIgnoreCase(text, named.name)) parsed = named.value;
    }
  }
  if (!parsed) return false;
  color = *parsed;
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
  const Color32 c = color.ToColor32();
  return Hex({c.r, c.g, c.b});
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
  const Color32 c = color.ToColor32();
  return Hex({c.r, c.g, c.b, c.a});
}

}  // namespace engine
