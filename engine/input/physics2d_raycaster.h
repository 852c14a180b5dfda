// Physics2DRaycaster: the 2D colliders under a pointer, through the main camera (looking along
// +z): in front of it, on layers of eventMask it draws. Top first: renderer sorting layer, then
// sortingOrder (no renderer: Default, 0), then nearest. Below every canvas; registered while
// enabled. Shown by tests/physics2d_raycaster_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/input/fwd.h"
#include "engine/input/pointer_events.h"
#include "engine/physics2d/layer_mask.h"
#include "engine/physics2d/physics2d.h"

namespace engine {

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
