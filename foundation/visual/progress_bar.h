// ProgressBar: scales a bar's fill between an empty and a full scale by a value clamped to
// [0, 1] and writes a number into its world and interface labels, at once or tweened over a
// time. Shown by tests/visual_components_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"

namespace Quor_common::General::Scripts {

class ProgressBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> _stamina;  // the fill, scaled
  engine::Ref<engine::TextMesh> _textMeshWorld;
  engine::Ref<engine::Text> _textCanvas;
  engine::Vector3 _emptyStaminaScale{1.f, 1.f, 1.f};  // fill's local scale at 0
  engine::Vector3 _fullStaminaScale{1.f, 1.f, 1.f};   // fill's local scale at 1
  int _currentValue = 0;  // the number shown

  void SetValue(float value, int labelValue);
  // Tweens the fill and the number over `time` seconds (the default easing).
  void SetValue(float staminaValue, int labelValue, float time);

 private:
  engine::Vector3 ScaleFor(float value) const;
  void WriteLabels();
};

}  // namespace Quor_common::General::Scripts
