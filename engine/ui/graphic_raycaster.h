// GraphicRaycaster: the event system's raycaster for the graphics of the canvas on its object.
// It hits the enabled graphics with raycastTarget on whose rect holds the point, inside every
// mask above them and not under a canvas group that blocks raycasts, topmost (last drawn)
// first. Its priority puts interface canvases above 2D colliders and orders canvases by their
// sorting order (higher first). Registered with the current RaycasterRegistry while enabled.
// Shown by tests/raycast_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/input/pointer_events.h"

namespace engine {

class Canvas;
class RaycasterRegistry;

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
};

}  // namespace engine
