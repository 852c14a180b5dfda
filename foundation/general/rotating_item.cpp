/*
 * Reads the local angles once on waking, then advances and writes its own copy each update,
 * replacing rotations set elsewhere.
 */
#include "foundation/general/rotating_item.h"

#include "engine/core/time.h"

namespace Quor_common::General::Extentions::Tween {

void RotatingItem::Awake() {
  _transform = &transform();
  _angle = _transform->localEulerAngles();
}

void RotatingItem::Update() {
  _angle.z += _speed * engine::Time::deltaTime();
  _transform->SetLocalEulerAngles(_angle);
}

}  // namespace Quor_common::General::Extentions::Tween
