// ContentSizeFitter: sizes its own rect, per axis, to the min or preferred size of the layout
// elements on its object (a layout group's content, a text), keeping the anchors. Runs in the
// interface system's layout pass while enabled. Shown by tests/layout_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis) override;
  void AppendSettings(std::vector<float>& out) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
