// GraphicRaycaster: the event system's raycaster for its canvas: the enabled raycast-target
// graphics whose rect holds the point, inside every mask above and not under a group blocking
// raycasts, topmost (last drawn) first. Its priority puts canvases above 2D colliders, higher
// sorting orders first. Registered while enabled. Shown by tests/raycast_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/input/fwd.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/detail/canvas_walk.h"
#include "engine/ui/fwd.h"

namespace engine {

class GraphicRaycaster final : public Behaviour, public IRaycaster {
 public:
  // Canvases sort between kPriority - 32768 and kPriority + 32767; 2D physics stays below.
  static constexpr int kPriority = 1 << 20;

  int priority() const override;
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Canvas* canvas() const;
  RaycasterRegistry* registry_ = nullptr;  // where it was added while enabled
  detail::WalkCache walkCache_;
};

}  // namespace engine
