// Color (float RGBA, a = 1 unless given), Color32 (bytes) and ColorUtility (HTML strings).
// Color == is approximate (difference shorter than 1e-5); Color -> Color32 clamps to [0, 1]
// and rounds to the nearest byte. Value types, any thread. Shown by tests/color_test.cpp.
#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/fwd.h"

namespace engine {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 235.f / 255.f, 4.f / 255.f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  constexpr float& operator[](int i) {
    assert(i >= 0 && i <= 3);
    return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i <= 3);
    return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
  }

  // Perceived brightness (Rec. 601 weights), alpha ignored.
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float maxColorComponent() const {
    return r > g ? (r > b ? r : b) : (g > b ? g : b);
  }
  Color32 ToColor32() const;

  static Color Lerp(Color a, Color b, float t);  // t clamped to [0, 1]
  static constexpr Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
  // Hue, saturation and value in [0, 1] (hue wraps) to an opaque colour.
  static Color HSVToRGB(float h, float s, float v);
  // Inverse of HSVToRGB: h in [0, 1), s and v in [0, 1] for colours in range; alpha ignored.
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, Color c) { return c * s; }
constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }

// Approximate: the RGBA difference is shorter than 1e-5.
constexpr bool operator==(Color x, Color y) {
  const Color d = x - y;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
      : r(r), g(g), b(b), a(a) {}
  Color32(Color c) : Color32(c.ToColor32()) {}  // implicit: clamped and rounded
  constexpr operator Color() const {            // implicit: each byte / 255
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }

  friend constexpr bool operator==(Color32, Color32) = default;
};

struct ColorUtility {
  // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, any case) or a colour name such as
  // "red", "orange" or "teal" (any case). On failure returns false and leaves color unchanged.
  static bool TryParseHtmlString(std::string_view text, Color& color);
  // Upper-case hex without '#': "RRGGBB" and "RRGGBBAA".
  static std::string ToHtmlStringRGB(Color color);
  static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
