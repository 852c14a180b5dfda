// Draggable: a block dragged along one axis between the nearest obstacles on either side. The
// obstacles are found at every press by rays from the block's collider through contactFilter
// (only colliders within 0.1 of the block's depth count); the block follows only the pointer
// that pressed it. No events, nothing stored. Shown by tests/draggable_test.cpp.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/raycast_hit2d.h"
#include "minigames/knobs_shared/range_float.h"

class Draggable : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
 public:
  enum class MoveDimension { Horisontal = 0, Vetical = 1 };

  MoveDimension moveDimention = MoveDimension::Horisontal;
  std::optional<int> pointerId;  // the pointer that holds the block
  RangeFloat moveRange;          // world range of the block's centre on its axis, set at each press
  engine::QueryFilter2D contactFilter;  // which colliders stop the block; depth set at each press
  engine::Vector3 dragStartPos;         // world, at the press
  engine::Ref<engine::BoxCollider2D> boxCollider;
  engine::Ref<engine::GameObject> highlight;  // optional; shown while held

  void CalcMoveRange();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  // First hit along `direction` from the collider's centre, the block's own collider skipped.
  engine::RaycastHit2D Cast(engine::Vector2 direction) const;
};
