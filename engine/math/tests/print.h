// Readable GoogleTest output for the maths types: PrintTo overloads that GoogleTest finds by
// argument-dependent lookup. Test-only; used by every test in this folder.
#pragma once

#include <ostream>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// These overloads must stay in the namespace of the types they print, or the lookup will not find
// them.
inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector2Int v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
// Vector3 converts implicitly to Vector2, so without its own overload it could print through that
// one and lose z.
inline void PrintTo(Vector3 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Vector4 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
  *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
  *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// Unary plus promotes each channel to int; a byte channel of 65 would otherwise print as the
// letter A.
inline void PrintTo(Color32 c, std::ostream* os) {
  *os << "RGBA32(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ")";
}
inline void PrintTo(Rect r, std::ostream* os) {
  *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

// Goes through GetRow because storage is column-major. The Vector4 overload must be declared above
// this function.
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
  *os << "rows";
  for (int row = 0; row < 4; ++row) PrintTo(m.GetRow(row), os);
}

}  // namespace engine
