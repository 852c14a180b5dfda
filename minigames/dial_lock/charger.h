// Charger: a crank that turns its parent object by drags around the parent's centre, measured
// step by step, and fires Charged once when the rotation accepted in its direction exceeds
// angleToCharge. Shown by tests/charger_test.cpp.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"

class Charger : public engine::Behaviour,
                public engine::IPointerDownHandler,
                public engine::IDragHandler,
                public engine::IPointerUpHandler,
                public engine::IPointerExitHandler {
 public:
  enum class Direction { Any = 0, Clock_wise = 1, Counterclock_wise = 2 };
  static constexpr int INVALID_POINTER_ID = engine::PointerEventData::kInvalidPointerId;

  Direction direction = Direction::Any;
  float angleToCharge = 720.f;  // degrees of accepted rotation
  engine::Ref<engine::AudioSource> rotationSound;  // optional
  float soundFadeSpeed = 2.f;  // per second
  engine::Event<> Charged;

  bool IsCharged() const { return _isCharged; }
  bool IsValidAngle(float angle) const;
  void AddAngle(float angle);
  void PointerProcessingEnd(int pointerId);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override { PointerProcessingEnd(eventData.pointerId); }
  void OnPointerExit(engine::PointerEventData& eventData) override { PointerProcessingEnd(eventData.pointerId); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool _draggedLastFrame = false;
  float _rotationSum = 0.f;  // degrees
  int _pointerId = INVALID_POINTER_ID;
  engine::Ref<engine::Transform> _parent;
  engine::Vector3 _pointerDragLastDirection;
  bool _isCharged = false;

  engine::Transform* Parent();
  engine::Vector3 ParentToPointer(const engine::PointerEventData& eventData);
};
