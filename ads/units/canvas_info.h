// CanvasInfo: converts between screen pixels and the units of the interface canvas above a
// component, by the canvas scaler found on it or its parents (inactive ones included). Without a
// scaler Init logs a data error naming the component and returns false; for a match weight other
// than 0 or 1 canvas2pixels logs one naming the scaler's field (once) and uses the weight's side.
// Shown by tests/canvas_info_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_scaler.h"

class CanvasInfo {
 public:
  bool Init(const engine::Component& component);
  bool IsInited() const { return static_cast<bool>(canScl); }
  // Canvas units per screen pixel; 0 for a constant-size scaler.
  float pixels2canvas() const;
  // Screen pixels per canvas unit.
  float canvas2pixels() const;

  engine::Ref<engine::CanvasScaler> canScl;

 private:
  mutable bool _weightReported = false;
};
