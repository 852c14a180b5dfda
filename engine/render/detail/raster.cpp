/*
 * Fills one quad row by row. RasterItem settles the mask mode, limits the quad's bounding box to
 * the clip rect and target, and finds for each row where the edges cross the line of pixel
 * centres. The span between goes to a loop picked once per item, or to MaskSpan when the item
 * writes the mask. Textured spans step a fixed-point texel position and split into a middle that
 * needs no clamping and two ends that do. Items that test the mask see only what is already marked
 * in the target's buffer, so masks must be rastered before them.
 */
#include "engine/render/detail/raster.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace engine::detail {

namespace {

// Picks bytes 0 and 2 of a pixel, leaving 8 spare bits above each, so one 32-bit multiplication
// handles two channels.
constexpr std::uint32_t kLanes = 0x00FF00FFu;

// t / 255 rounded, for two 16-bit lanes at once (each lane at most 255 * 255).
[[gnu::always_inline]] inline std::uint32_t Div255Lanes(std::uint32_t t) {
  // Adding 128 to each lane makes the division round to nearest. For 255 * 255 = 65025 the sum is
  // 65153, adding its high byte 254 gives 65407, and the shift leaves 255; no lane reaches 65536,
  // so nothing carries into its neighbour.
  t += 0x00800080u;
  return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

// Source over an opaque-or-not destination: colour src*a + dst*(1-a), alpha a + dstA*(1-a).
[[gnu::always_inline]] inline std::uint32_t Blend(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  const std::uint32_t inv = 255 - a;
  // The weights a and inv add up to 255, so a lane never exceeds the 255 * 255 that Div255Lanes
  // accepts.
  const std::uint32_t rb = (src & kLanes) * a + (dst & kLanes) * inv;
  // The alpha lane takes 255 in place of the source's alpha, which yields a + dstA * (1 - a). With
  // a = 128 over an opaque pixel that is 255 * 128 + 255 * 127, which divides back to 255, so
  // opaque stays opaque.
  const std::uint32_t ag = (((src >> 8) & 0xFFu) | 0x00FF0000u) * a + ((dst >> 8) & kLanes) * inv;
  return Div255Lanes(rb) | (Div255Lanes(ag) << 8);
}

// a + (b - a) * w / 256 per channel, w in 0..255.
[[gnu::always_inline]] inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  // Weights that add up to 256 turn the division into a shift, and the largest lane, 255 * 256 =
  // 65280, still fits in 16 bits.
  const std::uint32_t iw = 256 - w;
  const std::uint32_t rb = (((a & kLanes) * iw + (b & kLanes) * w) >> 8) & kLanes;
  const std::uint32_t ag = ((((a >> 8) & kLanes) * iw + ((b >> 8) & kLanes) * w) >> 8) & kLanes;
  return rb | (ag << 8);
}

struct Tint {
  // One is 256 rather than 255 so that the shift by 8 in ApplyTint returns a channel unchanged:
  // 255 * 256 >> 8 is 255.
  std::uint32_t r, g, b, a;  // 0..256, 256 = unchanged
  bool identity;
};

[[gnu::always_inline]] inline std::uint32_t ApplyTint(std::uint32_t p, const Tint& t) {
  return ((p & 0xFFu) * t.r >> 8) | (((p >> 8) & 0xFFu) * t.g >> 8) << 8 | (((p >> 16) & 0xFFu) * t.b >> 8) << 16 |
         ((p >> 24) * t.a >> 8) << 24;
}

std::uint32_t ToTintChannel(float c) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(c, 0.f, 1.f) * 256.f));
}

// Texel-space position in 16.16 fixed point, stepped along a span.
struct TexelStep {
  std::int64_t x, y, dx, dy;
};

struct TextureView {
  const std::uint32_t* pixels;
  int width, height;
};

[[gnu::always_inline]] inline int ClampIndex(std::int64_t v, int size) {
  return v < 0 ? 0 : (v >= size ? size - 1 : static_cast<int>(v));
}

// Clamped sampling repeats the edge texels; unclamped is for spans known to stay inside.
template <bool Bilinear, bool Clamped>
[[gnu::always_inline]] inline std::uint32_t Sample(const TextureView& t, std::int64_t x, std::int64_t y) {
  auto index = [](std::int64_t v, int size) {
    if constexpr (Clamped) return ClampIndex(v, size);
    (void)size;
    return static_cast<int>(v);
  };
  if constexpr (Bilinear) {
    // Moves the origin to the first texel's centre, so position 1.5 becomes 1.0 and reads texel 1
    // with no share of its neighbour.
    x -= 0x8000;  // texel centres
    y -= 0x8000;
    // The shift rounds down, also below zero: -0.25 gives index -1 with weight 192, and clamping
    // then turns both neighbours into texel 0.
    const std::int64_t ix = x >> 16, iy = y >> 16;
    const auto wx = static_cast<std::uint32_t>((x >> 8) & 0xFF);
    const auto wy = static_cast<std::uint32_t>((y >> 8) & 0xFF);
    const int x0 = index(ix, t.width), x1 = index(ix + 1, t.width);
    const std::uint32_t* r0 = t.pixels + static_cast<std::size_t>(index(iy, t.height)) * t.width;
    const std::uint32_t* r1 = t.pixels + static_cast<std::size_t>(index(iy + 1, t.height)) * t.width;
    return Lerp(Lerp(r0[x0], r0[x1], wx), Lerp(r1[x0], r1[x1], wx), wy);
  } else {
    return t.pixels[static_cast<std::size_t>(index(y >> 16, t.height)) * t.width + index(x >> 16, t.width)];
  }
}

// The pixels [first, end) of a span of `count` where lo <= v + i * d < hi.
void InsideRange(std::int64_t v, std::int64_t d, std::int64_t lo, std::int64_t hi, int count, int& first, int& end) {
  // Exact integer test, used below to correct what the floating-point division rounds wrongly.
  auto in = [&](int i) {
    const std::int64_t x = v + d * i;
    return x >= lo && x < hi;
  };
  // Without a step the position never changes, so the whole span is inside or none of it, and the
  // division below is avoided.
  if (d == 0) {
    first = 0;
    end = in(0) ? count : 0;
    return;
  }
  const double a = static_cast<double>(lo - v) / static_cast<double>(d);
  const double b = static_cast<double>(hi - v) / static_cast<double>(d);
  // With a negative step the position falls, so hi bounds the start and lo the end. For v = 10, d
  // = -3 and the range 0 to 8, first is 1 and end is 4, covering the positions 7, 4 and 1.
  const double f = d > 0 ? std::ceil(a) : std::floor(b) + 1;
  const double e = d > 0 ? std::ceil(b) : std::floor(a) + 1;
  // Clamped before the cast, because converting a double outside int's range is undefined.
  first = static_cast<int>(std::clamp(f, 0.0, static_cast<double>(count)));
  end = static_cast<int>(std::clamp(e, 0.0, static_cast<double>(count)));
  while (first < end && !in(first)) ++first;  // rounding may be off by one
  while (end > first && !in(end - 1)) --end;
}

// The part of a span whose samples need no clamping.
template <bool Bilinear>
void UnclampedRange(const TextureView& t, const TexelStep& s, int count, int& first, int& end) {
  const std::int64_t offset = Bilinear ? 0x8000 : 0;
  // Bilinear sampling also reads the next texel, so its limit is one lower: with width 4 the index
  // reaches at most 2 and its neighbour 3. A texture one texel wide gets an empty range and is
  // clamped throughout.
  const std::int64_t maxX = (static_cast<std::int64_t>(t.width) - (Bilinear ? 1 : 0)) << 16;
  const std::int64_t maxY = (static_cast<std::int64_t>(t.height) - (Bilinear ? 1 : 0)) << 16;
  int fx = 0, ex = 0, fy = 0, ey = 0;
  InsideRange(s.x - offset, s.dx, 0, maxX, count, fx, ex);
  InsideRange(s.y - offset, s.dy, 0, maxY, count, fy, ey);
  first = std::max(fx, fy);
  // When the x and y ranges do not overlap, end is raised to first, so the three parts in
  // TexturedSpan keep counts of zero or more that add up to the span.
  end = std::max(first, std::min(ex, ey));
}

// The mode is a template argument, so the test is settled at compile time; with None the mask is
// not read and may be null.
template <MaskMode M>
[[gnu::always_inline]] inline bool Passes(const std::uint8_t* mask, int i) {
  if constexpr (M == MaskMode::VisibleInside) return mask[i] != 0;
  if constexpr (M == MaskMode::VisibleOutside) return mask[i] == 0;
  return true;
}

template <bool Bilinear, bool Clamped, MaskMode M>
[[gnu::always_inline]] inline void TexturedLoop(std::uint32_t* dst, const std::uint8_t* mask, int count,
                                                const TextureView& tex, TexelStep s, const Tint& tint) {
  for (int i = 0; i < count; ++i, s.x += s.dx, s.y += s.dy) {
    // A masked-out pixel still advances the texel position, since the loop header does the
    // stepping.
    if (!Passes<M>(mask, i)) continue;
    std::uint32_t p = Sample<Bilinear, Clamped>(tex, s.x, s.y);
    if (!tint.identity) p = ApplyTint(p, tint);
    dst[i] = Blend(p, dst[i]);
  }
}

template <bool Bilinear, MaskMode M>
void TexturedSpan(std::uint32_t* dst, const std::uint8_t* mask, int count, const TextureView& tex, TexelStep s,
                  const Tint& tint) {
  int first = 0, end = 0;
  UnclampedRange<Bilinear>(tex, s, count, first, end);
  // Integer steps make this jump land exactly where repeated addition would, so no seam shows
  // between the parts.
  auto at = [&s](int i) { return TexelStep{s.x + s.dx * i, s.y + s.dy * i, s.dx, s.dy}; };
  TexturedLoop<Bilinear, true, M>(dst, mask, first, tex, s, tint);
  // The mask is null when the target has none, and a null pointer must not be offset.
  TexturedLoop<Bilinear, false, M>(dst + first, mask ? mask + first : nullptr, end - first, tex, at(first), tint);
  TexturedLoop<Bilinear, true, M>(dst + end, mask ? mask + end : nullptr, count - end, tex, at(end), tint);
}

template <MaskMode M>
void SolidSpan(std::uint32_t* dst, const std::uint8_t* mask, int count, std::uint32_t color) {
  // Blend would return an opaque colour unchanged, so without a mask test the span can simply be
  // filled.
  if constexpr (M == MaskMode::None) {
    if ((color >> 24) == 255) {
      std::fill(dst, dst + count, color);
      return;
    }
  }
  for (int i = 0; i < count; ++i)
    if (Passes<M>(mask, i)) dst[i] = Blend(color, dst[i]);
}

// Marks pixels and never clears them, so overlapping masks join. Without a texture the whole span
// is marked; with one the alpha must be strictly above the cutoff, so even a cutoff of 0 leaves
// out fully transparent texels.
template <bool Bilinear>
void MaskSpan(std::uint8_t* mask, int count, const TextureView* tex, TexelStep s, std::uint32_t cutoff) {
  for (int i = 0; i < count; ++i, s.x += s.dx, s.y += s.dy)
    if (!tex || (Sample<Bilinear, true>(*tex, s.x, s.y) >> 24) > cutoff) mask[i] = 1;
}

using TexturedFn = void (*)(std::uint32_t*, const std::uint8_t*, int, const TextureView&, TexelStep, const Tint&);
using SolidFn = void (*)(std::uint32_t*, const std::uint8_t*, int, std::uint32_t);

template <bool Bilinear>
TexturedFn PickTextured(MaskMode m) {
  switch (m) {
    case MaskMode::VisibleInside:
      return &TexturedSpan<Bilinear, MaskMode::VisibleInside>;
    case MaskMode::VisibleOutside:
      return &TexturedSpan<Bilinear, MaskMode::VisibleOutside>;
    // WriteMask also lands here, but RasterItem sends such items to MaskSpan and does not call the
    // function picked.
    default:
      return &TexturedSpan<Bilinear, MaskMode::None>;
  }
}

SolidFn PickSolid(MaskMode m) {
  switch (m) {
    case MaskMode::VisibleInside:
      return &SolidSpan<MaskMode::VisibleInside>;
    case MaskMode::VisibleOutside:
      return &SolidSpan<MaskMode::VisibleOutside>;
    default:
      return &SolidSpan<MaskMode::None>;
  }
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

std::int64_t ToFixed(double v) {
  constexpr double kLimit = 1e9;  // texels; stepping a whole span stays inside 64 bits
  return static_cast<std::int64_t>(std::llround(std::clamp(v, -kLimit, kLimit) * 65536.0));
}

// Screen-to-texel mapping through corners 0, 1 and 3; false for a quad without area.
struct TexelMap {
  Vector2 origin;                       // corner 0, screen
  double t0x, t0y, dxx, dxy, dyx, dyy;  // texel at origin; d(texel)/d(screen x), d/d(screen y)
};

bool MakeTexelMap(const DrawItem& item, int w, int h, TexelMap& map) {
  const Vector2 c0 = item.corners[0];
  const Vector2 e1 = item.corners[1] - c0;
  const Vector2 e2 = item.corners[3] - c0;
  // Signed area of the parallelogram. A mirrored quad gives a negative value and maps just as
  // well; only a value near zero is refused, as the terms below divide by it.
  const double det = Cross(e1, e2);
  if (std::abs(det) < 1e-9) return false;
  auto texel = [w, h](Vector2 uv) {
    // v runs upwards while texel rows run downwards, so v = 1 maps to row 0.
    return Vector2{uv.x * static_cast<float>(w), (1.f - uv.y) * static_cast<float>(h)};
  };
  const Vector2 t0 = texel(item.uvs[0]);
  const Vector2 d1 = texel(item.uvs[1]) - t0;
  const Vector2 d3 = texel(item.uvs[3]) - t0;
  // a, b: the point's coordinates along e1 and e2.
  const double dadx = e2.y / det, dady = -e2.x / det, dbdx = -e1.y / det, dbdy = e1.x / det;
  map.origin = c0;
  map.t0x = t0.x;
  map.t0y = t0.y;
  // One pixel in x moves the point by dadx along e1 and dbdx along e2, worth d1 and d3 texels
  // each. A 4 texel wide image on an upright quad 8 pixels wide gives dxx = 0.5.
  map.dxx = d1.x * dadx + d3.x * dbdx;
  map.dxy = d1.y * dadx + d3.y * dbdx;
  map.dyx = d1.x * dady + d3.x * dbdy;
  map.dyy = d1.y * dady + d3.y * dbdy;
  return true;
}

// First pixel whose centre is at or right of edge `e` (far-off edges clamped).
int FirstPixel(double e) { return static_cast<int>(std::ceil(std::clamp(e, -1e9, 1e9) - 0.5)); }

}  // namespace

void RasterItem(const DrawItem& item, const RasterTarget& target) {
  MaskMode mode = item.mask;
  if (!target.mask) {  // no mask this frame: nothing is inside, everything outside
    if (mode == MaskMode::WriteMask || mode == MaskMode::VisibleInside) return;
    // Switching VisibleOutside to None picks the loops that leave the null mask alone.
    mode = MaskMode::None;
  }
  const bool writeMask = mode == MaskMode::WriteMask;
  const Color32 solid = item.color;
  // A mask item ignores its colour, so a fully transparent one still marks.
  if (!writeMask && solid.a == 0) return;
  const Texture* texture = item.texture.get();
  if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;

  float minX = item.corners[0].x, maxX = minX, minY = item.corners[0].y, maxY = minY;
  for (const Vector2& c : item.corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  if (!(minX <= maxX && minY <= maxY)) return;  // NaN corners
  double clipX0 = 0, clipY0 = 0, clipX1 = target.width, clipY1 = target.height;
  if (item.clip) {
    clipX0 = std::max(clipX0, static_cast<double>(item.clip->xMin()));
    clipY0 = std::max(clipY0, static_cast<double>(item.clip->yMin()));
    clipX1 = std::min(clipX1, static_cast<double>(item.clip->xMax()));
    clipY1 = std::min(clipY1, static_cast<double>(item.clip->yMax()));
  }
  // A pixel belongs to the quad when its centre does: edges at 2 and 5 give 2 up to but not
  // including 5. Quads that share an edge therefore neither overlap nor leave a gap.
  const int x0 = std::max(FirstPixel(std::max<double>(minX, clipX0)), 0);
  const int x1 = std::min(FirstPixel(std::min<double>(maxX, clipX1)), target.width);
  const int y0 = std::max(FirstPixel(std::max<double>(minY, clipY0)), 0);
  const int y1 = std::min(FirstPixel(std::min<double>(maxY, clipY1)), target.height);
  if (x0 >= x1 || y0 >= y1) return;

  TexelMap map{};
  TextureView view{};
  if (texture) {
    if (!MakeTexelMap(item, texture->width(), texture->height(), map)) return;
    view = {texture->data(), texture->width(), texture->height()};
  }
  const bool bilinear = texture && texture->filterMode == FilterMode::Bilinear;
  Tint tint{ToTintChannel(item.color.r), ToTintChannel(item.color.g), ToTintChannel(item.color.b),
            ToTintChannel(item.color.a), false};
  tint.identity = tint.r == 256 && tint.g == 256 && tint.b == 256 && tint.a == 256;
  const TexturedFn textured = !texture ? nullptr : (bilinear ? PickTextured<true>(mode) : PickTextured<false>(mode));
  const SolidFn solidFn = PickSolid(mode);
  const std::uint32_t solidColor = PackRGBA(solid);
  // A cutoff of 0.5 becomes 127, so alpha 128 marks the mask and 127 does not.
  const std::uint32_t cutoff = static_cast<std::uint32_t>(std::clamp(item.alphaCutoff, 0.f, 1.f) * 255.f);

  for (int y = y0; y < y1; ++y) {
    const double yc = y + 0.5;
    // Starts inverted, so a row that no edge crosses keeps left > right and is skipped.
    double left = maxX + 1.0, right = minX - 1.0;
    for (int i = 0; i < 4; ++i) {
      const Vector2 a = item.corners[i];
      const Vector2 b = item.corners[(i + 1) % 4];
      // An edge counts only when exactly one end is at or below the centre line. This skips
      // horizontal edges, which would divide by zero below, and treats a corner lying on the line
      // the same way for both its edges.
      if ((a.y <= yc) == (b.y <= yc)) continue;
      const double x = a.x + (yc - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (left > right) continue;
    const int xs = std::max(x0, FirstPixel(left));
    const int xe = std::min(x1, FirstPixel(right));
    if (xs >= xe) continue;
    // y counts from the bottom but rows are stored top first: with height 100, y = 0 is row 99.
    const std::size_t row = static_cast<std::size_t>(target.height - 1 - y) * target.width;
    std::uint32_t* dst = target.pixels + row + xs;
    std::uint8_t* mask = target.mask ? target.mask + row + xs : nullptr;
    TexelStep step{};
    if (texture) {
      const double px = xs + 0.5 - map.origin.x, py = yc - map.origin.y;
      // The start is computed afresh for each row, so the rounding of the fixed-point steps does
      // not build up down the quad.
      step = {ToFixed(map.t0x + map.dxx * px + map.dyx * py), ToFixed(map.t0y + map.dxy * px + map.dyy * py),
              ToFixed(map.dxx), ToFixed(map.dxy)};
    }
    if (writeMask) {
      if (bilinear)
        MaskSpan<true>(mask, xe - xs, texture ? &view : nullptr, step, cutoff);
      else
        MaskSpan<false>(mask, xe - xs, texture ? &view : nullptr, step, cutoff);
    } else if (texture) {
      textured(dst, mask, xe - xs, view, step, tint);
    } else {
      solidFn(dst, mask, xe - xs, solidColor);
    }
  }
}

}  // namespace engine::detail
