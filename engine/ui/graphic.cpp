/*
 * Supplies what drawable interface elements share: a guaranteed RectTransform, the canvas lookup,
 * the tinted colour and a default hit test on the rect.
 */
#include "engine/ui/graphic.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Graphic::Awake() { GetOrAddRectTransform(gameObject()); }

RectTransform& Graphic::rectTransform() const { return GetOrAddRectTransform(gameObject()); }

Canvas* Graphic::canvas() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    // An inactive object is passed over, but the search goes on to its parents.
    if (!o->activeInHierarchy()) continue;
    // Only a living component whose exact type is Canvas counts; the typeid match is what makes
    // the static_cast below valid.
    for (const auto& c : o->components())
      if (const Component& held = *c; c->IsAlive() && typeid(held) == typeid(Canvas))
        return static_cast<Canvas*>(c.get());
  }
  return nullptr;
}

Color Graphic::drawColor() const {
  Color c = color * rendererColor_;
  c.a *= rendererAlpha_;
  return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, nullptr);
}

}  // namespace engine
