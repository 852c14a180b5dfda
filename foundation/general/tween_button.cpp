/*
 * Turns the pointer events into a uniform local scale on one transform, through a single method
 * that first asks the button, if there is one.
 */
#include "foundation/general/tween_button.h"

namespace Quor_common::General::Extentions::Tween {

void TweenButton::Awake() {
  // Keeps an assigned item; SetScale uses the reference without a check.
  if (!_tweenItem) _tweenItem = &transform();
}

void TweenButton::OnPointerDown(engine::PointerEventData&) { SetScale(_pressedLocalScaleFactor); }
void TweenButton::OnPointerUp(engine::PointerEventData&) { SetScale(1); }
void TweenButton::OnPointerExit(engine::PointerEventData&) { SetScale(1); }
void TweenButton::OnPointerClick(engine::PointerEventData&) { SetScale(1); }

void TweenButton::SetScale(float factor) {
  if (_button && !_button->interactable) return;
  _tweenItem->SetLocalScale({factor, factor, factor});
}

}  // namespace Quor_common::General::Extentions::Tween
