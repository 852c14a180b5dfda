/*
 * Computes the rate in Update and draws it in LateUpdate, so the label shows the current frame's
 * value.
 */
#include "devtools/console/simple_fps_meter.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/ui/immediate_gui.h"

void SimpleFpsMeter::Update() {
  const float rate = 1.f / engine::Time::deltaTime();
  // Converting an infinite or too large float to int is undefined in C++, so such rates take the
  // smallest int. A frame of 0.02 s gives 50.
  _fps = std::isfinite(rate) && std::abs(rate) < 2147483647.f ? static_cast<int>(rate)
                                                                : std::numeric_limits<int>::min();
}

void SimpleFpsMeter::LateUpdate() {
  engine::GuiStyle style = engine::GuiStyle::Box();
  style.alignment = engine::TextAnchor::MiddleLeft;
  style.margin = {};
  style.padding = {};
  style.fontSize = engine::Screen::width() / 18;
  style.bold = true;
  const auto side = static_cast<float>(engine::Screen::width() / 8);
  engine::ImmediateGui::DrawLabel({0, 0, side, side}, std::to_string(_fps), style);
}
