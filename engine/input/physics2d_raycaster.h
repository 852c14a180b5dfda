// Physics2DRaycaster: finds the 2D colliders under a pointer through the main camera (which
// looks along +z): the colliders containing the screen point's world point, in front of the
// camera, on a layer of eventMask that the camera draws. Results go top first: the hit
// object's renderer by sorting layer value, then sortingOrder (no renderer: the Default layer,
// order 0), then nearest to the camera. It ranks below every interface canvas and registers
// with Current<RaycasterRegistry>() while enabled. Shown by tests/physics2d_raycaster_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/input/pointer_events.h"
#include "engine/physics2d/layer_mask.h"
#include "engine/physics2d/physics2d.h"

namespace engine {

class RaycasterRegistry;

class Physics2DRaycaster final : public Behaviour, public IRaycaster {
 public:
  static constexpr int kPriority = -1000000;  // below any canvas sort order

  LayerMask eventMask = Physics2D::AllLayers;  // object layers that take pointer events

  int priority() const override { return kPriority; }
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RaycasterRegistry* registry_ = nullptr;
};

}  // namespace engine
