// TestBoxEdge: debug component that, on every physics step, marks the world point of `box`'s
// edge toward `cross` with a red debug cross and writes the box's world size to the log.
// Without a box it reports the missing scene data once and disables itself.
// Shown by utils/tests/plon_utils_box_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/fwd.h"

class TestBoxEdge : public engine::Behaviour {
 public:
  engine::Vector3 cross;                 // edge direction to mark, signs per axis
  engine::Ref<engine::BoxCollider> box;  // the box to measure

 protected:
  void FixedUpdate() override;
};
