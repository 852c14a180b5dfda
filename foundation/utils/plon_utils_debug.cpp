/*
 * Draws three debug lines of length size through one world point, reaching size / 2 to either side
 * of it.
 */
#include "engine/core/log.h"
#include "foundation/utils/plon_utils.h"

void PlonUtils::DebugDrawCross(engine::Vector3 wrldPos, engine::Color col, float size, float duration) {
  const float half = size / 2;
  for (engine::Vector3 axis : {engine::Vector3::up(), engine::Vector3::forward(), engine::Vector3::right()})
    engine::Debug::DrawLine(wrldPos + axis * half, wrldPos - axis * half, col, duration);
}
