/*
 * Turns a sprite, or a plain colour without one, into quads and passes them to the draw context.
 * AppendDrawItems picks the shape from the type and fill settings and leaves the geometry to the
 * detail functions. UnitsPerPixel is the scale shared by the native size, the layout sizes and the
 * sliced borders, so these agree with what is drawn.
 */
#include "engine/ui/image.h"

#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/image_geometry.h"
#include "engine/ui/graphic_draw_context.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

using detail::ImageQuad;

Rect UvRect(const Sprite& sprite) {
  const auto uv = sprite.uvCorners();
  return Rect::MinMaxRect(uv[0].x, uv[0].y, uv[2].x, uv[2].y);
}

// The largest rect of the sprite's aspect inside `rect`, placed by the pivot.
Rect FitAspect(Rect rect, Vector2 spriteSize, Vector2 pivot) {
  // An image without a sprite arrives with size zero, so its rect is returned as it is and the
  // divisions below stay valid.
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float aspect = spriteSize.x / spriteSize.y;
  // A square sprite in a 200 x 100 rect gets a width of 100, and a pivot of 0.5 moves it 50 to the
  // right.
  if (rect.width / rect.height > aspect) {
    const float width = rect.height * aspect;
    rect.x += (rect.width - width) * pivot.x;
    rect.width = width;
  } else {
    const float height = rect.width / aspect;
    rect.y += (rect.height - height) * pivot.y;
    rect.height = height;
  }
  return rect;
}

std::vector<ImageQuad> RadialQuads(Rect r, Rect uv, Image::FillMethod method, int origin, float amount, bool clockwise) {
  const float turn = clockwise ? -1.f : 1.f;
  Vector2 center = r.center();
  float facing = 0, half = 180;  // direction the filled area faces, half its full sweep
  // The sweep starts half its full angle to one side of the facing direction. For origin 0,
  // clockwise, facing and half are both 45, so it starts at 90 and runs down towards 0; an amount
  // of 0.5 stops at 45. Masking the origin with 3 keeps the index inside the tables, so 5 is read
  // as 1.
  if (method == Image::FillMethod::Radial90) {
    const Vector2 corners[4] = {r.min(), Vector2{r.xMin(), r.yMax()}, r.max(), Vector2{r.xMax(), r.yMin()}};
    const float facings[4] = {45, -45, -135, 135};
    center = corners[origin & 3];
    facing = facings[origin & 3];
    half = 45;
  } else if (method == Image::FillMethod::Radial180) {
    const Vector2 middles[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                                {r.xMax(), r.center().y}};
    const float facings[4] = {90, 0, -90, 180};
    center = middles[origin & 3];
    facing = facings[origin & 3];
    half = 90;
  } else {
    // A full turn has no facing side, so it starts at the origin's own direction and only the sign
    // of the sweep depends on clockwise.
    const float starts[4] = {-90, 0, 90, 180};
    return detail::RadialFill(r, uv, center, starts[origin & 3], turn * 360 * amount);
  }
  return detail::RadialFill(r, uv, center, facing - turn * half, turn * 2 * half * amount);
}

}  // namespace

void Image::SetFillAmount(float value) { fillAmount = Mathf::Clamp01(value); }

float Image::UnitsPerPixel() const {
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit : 100.f;
  // With a reference of 100, a sprite of 50 pixels per unit gives 2 canvas units per pixel.
  return sprite ? reference / sprite->pixelsPerUnit() : 1.f;
}

Vector2 Image::NativeSize() const { return sprite ? sprite->rect().size() * UnitsPerPixel() : Vector2::zero(); }

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rt = rectTransform();
  // The anchors are brought together first, so that the size delta stands for the whole size and
  // not for a difference from a stretched span.
  rt.SetAnchorMax(rt.anchorMin);
  rt.SetSizeDelta(NativeSize());
}

float Image::GetMinSize(int axis) const {
  if (!sprite || type != Type::Sliced) return 0;
  const Vector4 b = sprite->border();
  // The two borders along the axis are the least a sliced image needs; its middle may shrink to
  // nothing.
  return (axis == 0 ? b.x + b.z : b.y + b.w) * UnitsPerPixel();
}

float Image::GetPreferredSize(int axis) const { return NativeSize()[axis]; }

void Image::AppendDrawItems(GraphicDrawContext& context) {
  RectTransform& rt = rectTransform();
  Rect r = rt.rect();
  const Rect uv = sprite ? UvRect(*sprite) : Rect{0, 0, 1, 1};
  std::shared_ptr<const Texture> texture = sprite ? sprite->texture() : nullptr;
  const Vector2 spriteSize = sprite ? sprite->rect().size() : Vector2::zero();
  const Color c = drawColor();
  const auto add = [&](const ImageQuad& q) { context.AddQuad(rt, q.corners, q.uvs, c, texture); };
  // Sliced without a sprite has no border to keep, so it falls through to the single plain quad.
  if (type == Type::Sliced && sprite) {
    const Vector4 b = sprite->border();
    const float u = UnitsPerPixel();
    // The pixel border is converted twice: 16 pixels of a 64 pixel texture at 2 units per pixel
    // are 32 units in the rect and 0.25 in uv.
    const float tw = static_cast<float>(sprite->texture()->width()), th = static_cast<float>(sprite->texture()->height());
    for (const ImageQuad& q : detail::SlicedQuads(r, uv, {b.x * u, b.y * u, b.z * u, b.w * u},
                                                  {b.x / tw, b.y / th, b.z / tw, b.w / th}, fillCenter))
      add(q);
    return;
  }
  if (preserveAspect && type != Type::Sliced) r = FitAspect(r, spriteSize, rt.pivot);
  // The field is public and can bypass SetFillAmount, so it is clamped here too. Other types use
  // 1, so a leftover fillAmount of 0 does not hide them.
  const float amount = type == Type::Filled ? Mathf::Clamp01(fillAmount) : 1.f;
  if (amount <= 0) return;
  // A complete fill is drawn as one quad, whatever the method. For linear fills, origin 1 means
  // right or top, which is the far end on either axis.
  if (amount >= 1 || type != Type::Filled)
    add(detail::RectQuad(r, uv));
  else if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical)
    add(detail::LinearFill(r, uv, fillMethod == FillMethod::Horizontal ? 0 : 1, fillOrigin == 1, amount));
  else
    for (const ImageQuad& q : RadialQuads(r, uv, fillMethod, fillOrigin, amount, fillClockwise)) add(q);
}

}  // namespace engine
