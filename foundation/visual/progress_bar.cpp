/*
 * Maps a value to the fill's scale and keeps the number labels in step with _currentValue; the
 * timed SetValue tweens both. The fill and the labels are optional, and a missing one is skipped.
 */
#include "foundation/visual/progress_bar.h"

#include <algorithm>
#include <string>

#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"

namespace Quor_common::General::Scripts {

engine::Vector3 ProgressBar::ScaleFor(float value) const {
  const float v = std::clamp(value, 0.f, 1.f);
  // With x going from 0 to 2, a value of 0.25 gives 0.5, and 1.5 is clamped to 1 and gives 2.
  return _emptyStaminaScale + (_fullStaminaScale - _emptyStaminaScale) * v;
}

void ProgressBar::WriteLabels() {
  const std::string text = std::to_string(_currentValue);
  if (engine::TextMesh* world = _textMeshWorld.get()) world->text = text;
  if (engine::Text* canvas = _textCanvas.get()) canvas->SetText(text);
}

void ProgressBar::SetValue(float value, int labelValue) {
  if (engine::Transform* fill = _stamina.get()) fill->SetLocalScale(ScaleFor(value));
  _currentValue = labelValue;
  WriteLabels();
}

void ProgressBar::SetValue(float staminaValue, int labelValue, float time) {
  if (engine::Transform* fill = _stamina.get()) engine::TweenScale(*fill, ScaleFor(staminaValue), time);
  // The tween writes _currentValue itself and starts from the number it holds, so the count runs
  // on from what is shown; the labels are rewritten on each update.
  engine::Tweens::To([this] { return _currentValue; }, [this](int v) { _currentValue = v; }, labelValue, time)
      .SetTarget(this)
      .OnUpdate([this] { WriteLabels(); });
}

}  // namespace Quor_common::General::Scripts
