/*
 * Converts colours between float and byte channels, blends them, and maps RGB to HSV and back by
 * splitting the hue circle into six sectors, with the largest channel deciding the sector on the
 * way to HSV.
 */
#include "engine/math/color.h"

#include "engine/math/mathf.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.f));
}

}  // namespace

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.f) return {v, v, v, 1};
  const float sector = Mathf::Repeat(h, 1.f) * 6.f;
  // Should the wrapped hue round up to 1, sector is 6; capped at 5 it gives f = 1 and q = p, the
  // same red as hue 0 for that s and v.
  const int i = Mathf::Min(static_cast<int>(sector), 5);
  const float f = sector - static_cast<float>(i);
  const float p = v * (1.f - s);
  const float q = v * (1.f - s * f);
  const float t = v * (1.f - s * (1.f - f));
  switch (i) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  const float max = rgb.maxColorComponent();
  const float min = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
  const float delta = max - min;
  v = max;
  s = max > 0.f ? delta / max : 0.f;
  if (delta <= 0.f) {
    h = 0.f;
    return;
  }
  float sector;
  if (max == rgb.r) {
    sector = (rgb.g - rgb.b) / delta;
  } else if (max == rgb.g) {
    sector = (rgb.b - rgb.r) / delta + 2.f;
  } else {
    sector = (rgb.r - rgb.g) / delta + 4.f;
  }
  h = sector / 6.f;
  // With red largest and blue above green the sector is negative: (1, 0, 0.5) gives -0.5, so h
  // goes from about -0.083 to 0.917.
  if (h < 0.f) h += 1.f;
  // A tiny negative h plus 1 can round to exactly 1, which has to become 0 to stay below 1.
  if (h >= 1.f) h -= 1.f;
}

}  // namespace engine
