// The engine's maths library in one include: vectors, quaternions, matrices, colours, rects
// and Mathf. Plain value types in float with the engine's conventions (degrees, approximate
// ==); it must never depend on the rest of the engine. Shown by the tests in tests/.
#pragma once

#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
