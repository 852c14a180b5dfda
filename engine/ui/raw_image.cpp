/*
 * Emits one quad for the image: the local rect's corners paired with uvRect, carrying the draw
 * colour and the texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/detail/image_geometry.h"
#include "engine/ui/graphic_draw_context.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::AppendDrawItems(GraphicDrawContext& context) {
  RectTransform& rt = rectTransform();
  const detail::ImageQuad q = detail::RectQuad(rt.rect(), uvRect);
  context.AddQuad(rt, q.corners, q.uvs, drawColor(), texture);
}

}  // namespace engine
