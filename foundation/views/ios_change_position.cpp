/*
 * Shifts a rect sideways by half the screen width outside the safe area.
 */
#include "foundation/views/ios_change_position.h"

#include "engine/core/device.h"

void IOSChangePosition::Start() {
  offset = Left ? -1.f : 1.f;
  engine::RectTransform* rect = rt.get();
  if (!isIOS || !rect) return;
  // Width 2400 with safe width 2200 gives a shift of 100.
  const float unsafe = static_cast<float>(engine::Screen::width()) - engine::Screen::safeArea().width;
  const float x = unsafe * offset * 0.5f + rect->anchoredPosition.x;
  newRtPos.x = x;
  rect->SetAnchoredPosition({x, newRtPos.y});
}
