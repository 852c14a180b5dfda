/*
 * Turns pointer events, the interactable flag and the canvas groups into one state and paints its
 * tint. The handlers only record whether the pointer is down or inside; the state is not stored
 * but worked out anew at each repaint, so the flags and the groups cannot drift apart from it.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Selectable::Awake() { GetOrAddRectTransform(gameObject()); }

void Selectable::OnEnable() { ApplyTransition(); }

// Press and hover are forgotten here, so the next OnEnable does not start from a stale press. The
// graphic goes back to white, not to normalColor.
void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  if (Graphic* g = target(); g && transition == Transition::ColorTint) g->CrossFadeColor(Color::white());
}

void Selectable::Update() { ApplyTransition(); }

void Selectable::SetInteractable(bool value) {
  interactable = value;
  if (!IsInteractable()) pointerDown_ = false;
  ApplyTransition();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order is the priority: Disabled hides a press, and a press hides the hover, since both
  // flags can be set at once.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::ApplyTransition() {
  if (transition != Transition::ColorTint) return;
  Graphic* g = target();
  if (!g) return;
  Color tint = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
  }
  g->CrossFadeColor(tint * colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !IsInteractable()) return;
  pointerDown_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  // Unlike the press, the release is accepted while not interactable; otherwise a press begun
  // before the block would stay set.
  if (eventData.button != InputButton::Left) return;
  pointerDown_ = false;
  ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyTransition();
}

}  // namespace engine
