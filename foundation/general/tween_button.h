// TweenButton: shrinks _tweenItem (its own transform when left empty) to
// _pressedLocalScaleFactor while a pointer holds it down, and sets it back to scale 1 on
// release, exit and click; at once, and only while _button is absent or interactable.
// Shown by tests/tween_components_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/button.h"

namespace Quor_common::General::Extentions::Tween {

class TweenButton : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerClickHandler {
 public:
  float _pressedLocalScaleFactor = 0.9f;  // local scale on all three axes while pressed
  engine::Ref<engine::Transform> _tweenItem;  // none: the own transform
  engine::Ref<engine::Button> _button;        // optional: presses count only while interactable

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  void SetScale(float factor);
};

}  // namespace Quor_common::General::Extentions::Tween
