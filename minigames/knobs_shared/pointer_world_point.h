// PointerWorldPoint: where a pointer event is in world space, for the puzzles that follow a
// finger: the current hit when there is one, else the screen point through the main camera
// (else the hit's stored point), at depth z. Shown by ../dial_lock/tests/rotational_lock_test.cpp.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"

engine::Vector3 PointerWorldPoint(const engine::PointerEventData& eventData, float z);
