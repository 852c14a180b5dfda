/*
 * Keeps a number inside its range and shows it through the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the click area, then a value through SetNormalizedValue; that, the
 * setters and the per-frame refresh all end in Set, which clamps, stores, redraws and may notify.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

RectTransform* ParentRect(RectTransform* rect) {
  return rect ? AsRectTransform(rect->parent()) : nullptr;
}

}  // namespace

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Clamps and draws the stored value without raising onValueChanged.
  Set(value, false);
}

void Slider::Update() {
  Selectable::Update();
  Set(value, false);
}

float Slider::ClampValue(float v) const {
  // The limits are sorted first, so minValue 10 with maxValue 0 still clamps to 0..10.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  v = ClampValue(v);
  // Compared after clamping: at value 1 with maxValue 1, SetValue(5) changes nothing and raises no
  // event.
  const bool changed = v != value;
  value = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value);
}

float Slider::normalizedValue() const {
  // An empty range has no fraction to compute, so it counts as 0.
  if (Mathf::Approximately(minValue, maxValue)) return 0;
  return Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue, maxValue, v)); }

RectTransform* Slider::clickRect() const {
  if (RectTransform* r = ParentRect(handleRect.get())) return r;
  return ParentRect(fillRect.get());
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    Image* image = fill->GetComponent<Image>();
    // A Filled image keeps its full anchors and shows the fraction itself. Other fills are
    // stretched: 0.25 spans 0..0.25, or 0.75..1 when reversed.
    if (image && image->type == Image::Type::Filled)
      image->fillAmount = n;
    else if (reversed())
      lo[a] = 1 - n;
    else
      hi[a] = n;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    // Equal anchors on the axis pin the handle to one point; the other axis stays stretched.
    lo[a] = hi[a] = reversed() ? 1 - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = clickRect();
  const int a = axis();
  // A zero size must stop here, as it is the divisor below.
  if (!area || area->rect().size()[a] <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, nullptr, local)) return;
  const Rect r = area->rect();
  // With an area 200 wide, a point 60 from its left edge and a grab offset of 10 give 50 / 200 =
  // 0.25, or 0.75 when reversed.
  const float t = Mathf::Clamp01((local - r.position() - offset_)[a] / r.size()[a]);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  Selectable::OnPointerDown(eventData);
  offset_ = Vector2::zero();
  RectTransform* handle = handleRect.get();
  // Pressing the handle only records where it was grabbed, so the value does not jump; a press
  // elsewhere sets the value at once with no offset.
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position)) {
    Vector2 grab;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, nullptr, grab))
      offset_ = grab;
    return;
  }
  UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
