/*
 * Moves a block along one axis while a single pointer holds it. A press claims the block, records
 * its position and casts rays both ways to find how far its centre may go; drags then clamp
 * against that stored range until the same pointer is released. Obstacles that move during a drag
 * are therefore not noticed before the next press or CalcMoveRange call.
 */
#include "minigames/sliding_block/draggable.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/physics2d.h"
#include "minigames/knobs_shared/pointer_world_point.h"

namespace {

// Limit for a side where no obstacle was hit, far beyond ordinary positions, so clamping changes
// nothing there.
constexpr float kUnbounded = 2147483648.f;

// World position of the press hit; over nothing, of the press point through the main camera.
engine::Vector3 PressPoint(const engine::PointerEventData& eventData) {
  if (eventData.pointerPressRaycast.isValid()) return eventData.pointerPressRaycast.worldPosition;
  engine::PointerEventData press = eventData;
  press.pointerCurrentRaycast = {};
  press.position = eventData.pressPosition;
  return PointerWorldPoint(press, 0.f);
}

}  // namespace

void Draggable::Awake() {
  boxCollider = GetComponent<engine::BoxCollider2D>();
  // A first child replaces any highlight assigned beforehand; a block without children keeps the
  // assigned one, which may be null.
  if (transform().childCount() > 0) highlight = &transform().GetChild(0)->gameObject();
  if (highlight) highlight->SetActive(false);
}

void Draggable::OnPointerDown(engine::PointerEventData& eventData) {
  // The first pointer keeps the block until its own release; a second press would otherwise
  // replace dragStartPos and the range in mid-drag.
  if (pointerId) return;
  pointerId = eventData.pointerId;
  dragStartPos = transform().position();
  if (highlight) highlight->SetActive(true);
  CalcMoveRange();
}

engine::RaycastHit2D Draggable::Cast(engine::Vector2 direction) const {
  // The ray starts inside the block, so its own collider can be among the hits and has to be
  // skipped.
  const engine::Vector2 origin = boxCollider ? boxCollider->bounds().center() : engine::Vector2(transform().position());
  for (const engine::RaycastHit2D& hit :
       engine::Physics2D::RaycastAll(origin, direction, engine::Mathf::Infinity, contactFilter.layerMask,
                                     contactFilter.minDepth, contactFilter.maxDepth))
    if (hit.collider != boxCollider.get()) return hit;
  return {};
}

void Draggable::CalcMoveRange() {
  // Both limits are reset first, so results of an earlier press do not linger when a ray finds
  // nothing or the block has no collider.
  moveRange.valueMin = -kUnbounded;
  moveRange.valueMax = kUnbounded;
  const engine::Vector3 position = transform().position();
  contactFilter.minDepth = position.z - 0.1f;
  contactFilter.maxDepth = position.z + 0.1f;
  if (!boxCollider) return;

  // A block turned nearer across than along its axis lies with its other side on the axis.
  const float turn = transform().eulerAngles().z * engine::Mathf::Deg2Rad;
  const bool across = std::abs(std::sin(turn)) > std::abs(std::cos(turn));
  const bool vertical = moveDimention == MoveDimension::Vetical;
  // The collider's size is in local axes. A horizontal 1x3 block turned 90 degrees has vertical
  // false and across true, so its y size, 3, is measured along world x.
  const bool useY = vertical != across;
  const engine::Vector3 scale = transform().lossyScale();
  const float extent = useY ? boxCollider->size.y * scale.y : boxCollider->size.x * scale.x;

  const engine::Vector2 back = vertical ? engine::Vector2{0.f, -1.f} : engine::Vector2{-1.f, 0.f};
  const engine::Vector2 forth = vertical ? engine::Vector2{0.f, 1.f} : engine::Vector2{1.f, 0.f};
  // The hit is the obstacle's near face and the range is for the centre: a face at -2.5 and an
  // extent of 1 give a minimum of -2.
  if (const engine::RaycastHit2D low = Cast(back))
    moveRange.valueMin = (vertical ? low.point.y : low.point.x) + extent / 2.f;
  if (const engine::RaycastHit2D high = Cast(forth))
    moveRange.valueMax = (vertical ? high.point.y : high.point.x) - extent / 2.f;
}

void Draggable::OnDrag(engine::PointerEventData& eventData) {
  if (!pointerId || *pointerId != eventData.pointerId) return;
  const engine::Vector3 press = PressPoint(eventData);
  const engine::Vector3 now = PointerWorldPoint(eventData, 0.f);
  // Starting from the press position keeps the other axis fixed and stops rounding errors from
  // adding up over many drag events.
  engine::Vector3 p = dragStartPos;
  if (moveDimention == MoveDimension::Vetical)
    p.y = moveRange.Clamp(dragStartPos.y + (now.y - press.y));
  else
    p.x = moveRange.Clamp(dragStartPos.x + (now.x - press.x));
  transform().SetPosition(p);
}

void Draggable::OnPointerUp(engine::PointerEventData& eventData) {
  if (!pointerId || *pointerId != eventData.pointerId) return;
  pointerId.reset();
  if (highlight) highlight->SetActive(false);
}
