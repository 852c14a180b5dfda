// Slider: a selectable value in minValue..maxValue (whole numbers when asked), clamped. Pressing or
// dragging sets it from the pointer's place along the handle's (else the fill's) parent rect,
// keeping the grab offset on the handle; the fill and handle follow it. onValueChanged reports
// each change. Shown by tests/slider_test.cpp.
#pragma once

#include "engine/core/reflect/event.h"
#include "engine/math/vector2.h"
#include "engine/ui/fwd.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;  // minValue..maxValue; written directly it is clamped on the next frame
  Event<float> onValueChanged;

  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float ClampValue(float v) const;
  void Set(float v, bool notify);
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  RectTransform* clickRect() const;
  void UpdateDrag(const PointerEventData& eventData);
  void UpdateVisuals();

  Vector2 offset_;
};

}  // namespace engine
