#include "foundation/general/transform_xts.h"

#include "engine/core/transform.h"

namespace Quor_common::General::Extentions {

void TransformXts::SetX(engine::Transform& transform, float x) {
  engine::Vector3 p = transform.position();
  p.x = x;
  transform.SetPosition(p);
}

void TransformXts::SetY(engine::Transform& transform, float y) {
  engine::Vector3 p = transform.position();
  p.y = y;
  transform.SetPosition(p);
}

void TransformXts::SetZ(engine::Transform& transform, float z) {
  engine::Vector3 p = transform.position();
  p.z = z;
  transform.SetPosition(p);
}

void TransformXts::SetXY(engine::Transform& transform, float x, float y) {
  engine::Vector3 p = transform.position();
  p.x = x;
  p.y = y;
  transform.SetPosition(p);
}

void TransformXts::SetLocalX(engine::Transform& transform, float x) {
  engine::Vector3 p = transform.localPosition();
  p.x = x;
  transform.SetLocalPosition(p);
}

void TransformXts::SetLocalY(engine::Transform& transform, float y) {
  engine::Vector3 p = transform.localPosition();
  p.y = y;
  transform.SetLocalPosition(p);
}

void TransformXts::SetLocalZ(engine::Transform& transform, float z) {
  engine::Vector3 p = transform.localPosition();
  p.z = z;
  transform.SetLocalPosition(p);
}

void TransformXts::SetLocalXY(engine::Transform& transform, float x, float y) {
  engine::Vector3 p = transform.localPosition();
  p.x = x;
  p.y = y;
  transform.SetLocalPosition(p);
}

}  // namespace Quor_common::General::Extentions
