/*
 * Runs the box helpers on a chosen collider and shows the results through debug lines and the log.
 */
#include "foundation/utils/test_box_edge.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics2d/box_collider.h"
#include "foundation/utils/plon_utils.h"

void TestBoxEdge::FixedUpdate() {
  engine::BoxCollider* measured = box.get();
  if (!measured) {
    engine::Debug::LogError("TestBoxEdge: no box to measure", this);
    // Disabling stops further physics steps from reaching this component, so the error is not
    // repeated.
    SetEnabled(false);
    return;
  }
  PlonUtils::DebugDrawCross(PlonUtils::GetBoxEdge_inWorld(*measured, cross), {1, 0, 0, 1}, 0.1f, 0);
  const engine::Vector3 size = PlonUtils::GetBoxSize_inWorld(*measured);
  engine::Debug::Log(fmt::format("({:.2f}, {:.2f}, {:.2f})", size.x, size.y, size.z), this);
}
