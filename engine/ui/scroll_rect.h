// ScrollRect: drags its content inside a viewport (its own rect when none): elastic pulls past the
// edges and springs back in about `elasticity` seconds, clamped stops there; after release the
// velocity decays by decelerationRate per second of unscaled time. onValueChanged reports the
// normalized position (0 left / bottom) when anything moved. Shown by tests/scroll_rect_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector2.h"
#include "engine/ui/fwd.h"

namespace engine {

class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: this object's rect
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;          // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the velocity left after one second
  float scrollSensitivity = 1.f;    // units per wheel step
  Event<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 value) { velocity_ = value; }
  void StopMovement() { velocity_ = Vector2::zero(); }

  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition();
  float verticalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

  // One step of the free motion after release (the interface system calls it each frame).
  void Advance(float unscaledDeltaTime);

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    bool operator==(const Box& o) const = default;
  };

  RectTransform& viewRect();
  void UpdateBounds();
  // How far the content must move to sit inside the view after moving it by delta.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPositionOnAxis(float value, int axis);
  float NormalizedOnAxis(int axis);
  void ReportIfMoved();

  Box viewBounds_, contentBounds_;
  Box prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_;
  Vector2 velocity_;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  bool dragging_ = false;
  bool hasPrevious_ = false;
};

}  // namespace engine
