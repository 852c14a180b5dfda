/*
 * Turns text into a textured quad. Everything that needs the block's size or image goes through
 * Rendered, which asks the font for a new texture only when an input has changed. Corners then
 * scales and anchors the quad in the world, and AppendDrawItems projects it to the screen. A null
 * texture means there is nothing to show.
 */
#include "engine/render/text_mesh.h"

#include "engine/core/transform.h"
#include "engine/render/draw_list.h"

namespace engine {

const std::shared_ptr<Texture>& TextMesh::Rendered() const {
  const int pixels = fontSize > 0 ? fontSize : kDefaultFontSize;
  std::shared_ptr<Font> f = font ? font : Font::Default();
  // A failed render is not retried with the same inputs; it was logged then.
  if (rendered_ && renderedText_ == text && renderedSize_ == pixels && renderedAlignment_ == alignment &&
      renderedFont_ == f)
    return texture_;
  // Null is stored like any other result. If a default font turns up later, f no longer equals the
  // stored null font and the text is rendered then.
  texture_ = f ? f->RenderText(text, pixels, alignment) : nullptr;
  // Tells "never rendered" apart from "rendered to null".
  rendered_ = true;
  renderedText_ = text;
  renderedSize_ = pixels;
  renderedAlignment_ = alignment;
  renderedFont_ = std::move(f);
  return texture_;
}

std::array<Vector3, 4> TextMesh::Corners(const Texture& texture) const {
  const float unit = characterSize / 10.f;
  const Vector2 s{static_cast<float>(texture.width()) * unit, static_cast<float>(texture.height()) * unit};
  // Shifts the block so that its anchor point lands on the origin. A 60 x 24 texture at
  // characterSize 1 is 6 x 2.4 units; UpperLeft has pivot (0, 1), so min is (0, -2.4).
  const Vector2 min = -Vector2::Scale(AnchorPivot(anchor), s);
  return WorldCorners({min.x, min.y, s.x, s.y});
}

Vector2 TextMesh::size() const {
  const std::shared_ptr<Texture>& t = Rendered();
  if (!t) return Vector2::zero();
  const float unit = characterSize / 10.f;
  return {static_cast<float>(t->width()) * unit, static_cast<float>(t->height()) * unit};
}

Bounds TextMesh::bounds() const {
  const std::shared_ptr<Texture>& t = Rendered();
  // With nothing to show, the bounds shrink to a point at the object's position.
  if (!t) return {transform().position(), {}};
  return BoundsOf(Corners(*t));
}

void TextMesh::AppendDrawItems(const CameraProjection& view, DrawList& list) {
  const std::shared_ptr<Texture>& t = Rendered();
  if (!t) return;
  DrawItem item;
  item.corners = ToScreen(view, Corners(*t));
  item.color = color;
  item.texture = t;
  list.Add(std::move(item));
}

}  // namespace engine
