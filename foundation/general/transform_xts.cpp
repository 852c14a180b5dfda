/*
 * Each setter hands a small edit to one helper, which reads the whole position, lets the edit
 * change the named coordinates and writes the vector back. The coordinates not named therefore
 * return with the values just read.
 */
#include "foundation/general/transform_xts.h"

#include "engine/core/transform.h"

namespace Quor_common::General::Extentions {

namespace {

// Reads the world or local position, lets `change` edit it, writes it back.
template <class Change>
void EditPosition(engine::Transform& transform, bool local, Change change) {
  // The same flag picks the read here and the write below; mixing the two spaces would move an
  // object that has an offset or scaled parent.
  engine::Vector3 p = local ? transform.localPosition() : transform.position();
  // The edit must take the vector by reference, or its change would be lost.
  change(p);
  if (local)
    transform.SetLocalPosition(p);
  else
    transform.SetPosition(p);
}

}  // namespace

void TransformXts::SetX(engine::Transform& transform, float x) {
  EditPosition(transform, false, [x](engine::Vector3& p) { p.x = x; });
}
void TransformXts::SetY(engine::Transform& transform, float y) {
  EditPosition(transform, false, [y](engine::Vector3& p) { p.y = y; });
}
void TransformXts::SetZ(engine::Transform& transform, float z) {
  EditPosition(transform, false, [z](engine::Vector3& p) { p.z = z; });
}
// Both coordinates go into one write, so the transform never holds a half-changed position in
// between.
void TransformXts::SetXY(engine::Transform& transform, float x, float y) {
  EditPosition(transform, false, [x, y](engine::Vector3& p) { p.x = x, p.y = y; });
}
void TransformXts::SetLocalX(engine::Transform& transform, float x) {
  EditPosition(transform, true, [x](engine::Vector3& p) { p.x = x; });
}
void TransformXts::SetLocalY(engine::Transform& transform, float y) {
  EditPosition(transform, true, [y](engine::Vector3& p) { p.y = y; });
}
void TransformXts::SetLocalZ(engine::Transform& transform, float z) {
  EditPosition(transform, true, [z](engine::Vector3& p) { p.z = z; });
}
void TransformXts::SetLocalXY(engine::Transform& transform, float x, float y) {
  EditPosition(transform, true, [x, y](engine::Vector3& p) { p.x = x, p.y = y; });
}

}  // namespace Quor_common::General::Extentions
