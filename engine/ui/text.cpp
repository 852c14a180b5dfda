/*
 * Lays out a string in its rect and draws it as one textured quad. Layout works in pixels, with
 * the rect and font size multiplied by the canvas scale, and the result is divided by the scale
 * again for drawing. LayOut picks the pixel size and LinesAt breaks, measures and truncates the
 * lines at that size. AppendDrawItems keeps the composed texture until one of its inputs changes,
 * whereas the preferred sizes are computed on each call at scale 1.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic_draw_context.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Relies on TextAnchor counting left, centre, right within each row, so the remainder is the
// column: value 4 gives 1, the centre.
TextAlignment LineAlignment(TextAnchor anchor) {
  switch (static_cast<int>(anchor) % 3) {
    case 1: return TextAlignment::Center;
    case 2: return TextAlignment::Right;
    default: return TextAlignment::Left;
  }
}

// The last line adds its full height and those before it one step each: 3 lines of height 20 with
// step 24 take 2 * 24 + 20 = 68. The zero case keeps the unsigned lines - 1 from wrapping round.
int BlockHeight(std::size_t lines, int lineHeight, int step) {
  return lines == 0 ? 0 : static_cast<int>(lines - 1) * step + lineHeight;
}

}  // namespace

std::shared_ptr<Font> Text::ResolveFont() const {
  std::shared_ptr<Font> f = font ? font : Font::Default();
  // Cached measurements belong to one font, so a change of font empties them.
  if (f.get() != measuredFont_) {
    measurer_.Clear();
    measuredFont_ = f.get();
  }
  return f;
}

Text::Layout Text::LinesAt(const Font& f, int pixelSize, float width, float height, bool& fits) const {
  Layout l;
  l.pixelSize = std::clamp(pixelSize, 1, Font::kMaxPixelSize);
  // A wrap width of 0 means no wrapping.
  const int wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? static_cast<int>(std::floor(width)) : 0;
  l.lines = detail::WrapLines(text, wrap, f, l.pixelSize, measurer_);
  l.lineHeight = measurer_.LineHeight(f, l.pixelSize);
  l.step = static_cast<int>(std::lround(static_cast<float>(l.lineHeight) * lineSpacing));
  // Decided before truncation drops any lines; otherwise best fit would take a cut text for a
  // fitting one.
  fits = static_cast<float>(BlockHeight(l.lines.size(), l.lineHeight, l.step)) <= height;
  if (horizontalOverflow == HorizontalWrapMode::Overflow)
    for (const std::string& line : l.lines)
      if (static_cast<float>(measurer_.Width(f, line, l.pixelSize)) > width) fits = false;
  // May leave no lines at all when even the first is taller than the box.
  if (verticalOverflow == VerticalWrapMode::Truncate)
    while (!l.lines.empty() && static_cast<float>(BlockHeight(l.lines.size(), l.lineHeight, l.step)) > height)
      l.lines.pop_back();
  return l;
}

Text::Layout Text::LayOut(const Font& f, float scale, float width, float height) const {
  bool fits = false;
  if (!resizeTextForBestFit) return LinesAt(f, static_cast<int>(std::lround(fontSize * scale)), width, height, fits);
  int lo = std::max(1, static_cast<int>(std::lround(resizeTextMinSize * scale)));
  int hi = std::clamp(static_cast<int>(std::lround(resizeTextMaxSize * scale)), lo, Font::kMaxPixelSize);
  int best = lo;
  // Binary search for the largest size that fits, assuming that smaller sizes fit whenever a
  // larger one does. From 10 to 40 it tries 25 first, then 33 if that fits or 17 if not. If
  // nothing fits, best stays at the minimum and the final call truncates as usual.
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    LinesAt(f, mid, width, height, fits);
    if (fits) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return LinesAt(f, best, width, height, fits);
}

float Text::preferredWidth() const {
  const std::shared_ptr<Font> f = ResolveFont();
  if (!f || text.empty()) return 0;
  int widest = 0;
  const int size = std::clamp(fontSize, 1, Font::kMaxPixelSize);
  for (const std::string& line : detail::WrapLines(text, 0, *f, size, measurer_))
    widest = std::max(widest, measurer_.Width(*f, line, size));
  return static_cast<float>(widest);
}

float Text::preferredHeight() const {
  const std::shared_ptr<Font> f = ResolveFont();
  if (!f || text.empty()) return 0;
  bool fits = false;
  // The infinite height keeps truncation from shortening the text being measured.
  const Layout l = LinesAt(*f, fontSize, rectTransform().rect().width, Mathf::Infinity, fits);
  return static_cast<float>(BlockHeight(l.lines.size(), l.lineHeight, l.step));
}

float Text::GetPreferredSize(int axis) const { return axis == 0 ? preferredWidth() : preferredHeight(); }

void Text::AppendDrawItems(GraphicDrawContext& context) {
  const std::shared_ptr<Font> f = ResolveFont();
  if (!f || text.empty()) return;
  RectTransform& rt = rectTransform();
  const Rect r = rt.rect();
  const float scale = context.scaleFactor();
  // Holds what the texture depends on. Colour is left out because it is applied to the quad, so a
  // fade does not compose the text again.
  const Key key{text,
                f.get(),
                fontSize,
                resizeTextMinSize,
                resizeTextMaxSize,
                lineSpacing,
                scale,
                r.width,
                r.height,
                static_cast<int>(alignment),
                static_cast<int>(horizontalOverflow),
                static_cast<int>(verticalOverflow),
                resizeTextForBestFit};
  if (!(key == key_)) {
    const Layout l = LayOut(*f, scale, r.width * scale, r.height * scale);
    texture_ = detail::ComposeLines(l.lines, *f, l.pixelSize, l.lineHeight, l.step, LineAlignment(alignment));
    lines_ = l.lines;
    renderedSize_ = static_cast<int>(std::lround(static_cast<float>(l.pixelSize) / scale));
    key_ = key;
  }
  if (!texture_) return;
  const Vector2 size{static_cast<float>(texture_->width()) / scale, static_cast<float>(texture_->height()) / scale};
  // Shares out the space left over by the pivot: a text 60 wide in a rect of 100 starts 20 in at
  // pivot 0.5.
  const Vector2 lo = r.min() + Vector2::Scale(r.size() - size, AnchorPivot(alignment));
  const Vector2 hi = lo + size;
  context.AddQuad(rt, {lo, Vector2{hi.x, lo.y}, hi, Vector2{lo.x, hi.y}},
                  {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}, drawColor(), texture_);
}

}  // namespace engine
