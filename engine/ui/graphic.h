// Graphic: the base of everything a canvas draws (images, texts): a colour, hit by raycasts when
// raycastTarget is on, clipped by masks above when maskable; selectables tint it through
// CrossFadeColor / CrossFadeAlpha. Waking, it makes its object's transform a RectTransform
// (handles to a plain transform it replaces read none). Shown by tests/canvas_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/fwd.h"

namespace engine {

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;  // hit by the graphic raycaster
  bool maskable = true;       // clipped by the masks above

  RectTransform& rectTransform() const;
  // The nearest active canvas above (or on) the object.
  Canvas* canvas() const;

  void SetColor(Color value) { color = value; }
  // The transition colour and alpha, applied at once.
  void CrossFadeColor(Color target) { rendererColor_ = target; }
  void CrossFadeAlpha(float alpha) { rendererAlpha_ = alpha; }
  Color rendererColor() const { return rendererColor_; }
  float rendererAlpha() const { return rendererAlpha_; }
  // color times the transition colour and alpha.
  Color drawColor() const;

  // Appends the graphic's quads.
  virtual void AppendDrawItems(GraphicDrawContext& context) = 0;
  // Whether the screen point hits the graphic: inside its rect by default.
  virtual bool Raycast(Vector2 screenPoint) const;

 protected:
  void Awake() override;

 private:
  Color rendererColor_ = Color::white();
  float rendererAlpha_ = 1.f;
};

}  // namespace engine
