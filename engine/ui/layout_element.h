// LayoutElement: overrides the layout sizes of its object (values below 0 leave them to the
// other elements) at layoutPriority 1, above graphics and groups, or takes the object out of
// its parent group's layout with ignoreLayout. Shown by tests/layout_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout = false;
  float minWidth = -1.f;        // units; negative: unset
  float minHeight = -1.f;
  float preferredWidth = -1.f;
  float preferredHeight = -1.f;
  float flexibleWidth = -1.f;   // share of the spare space; negative: unset
  float flexibleHeight = -1.f;
  int priority = 1;

  float GetMinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
  float GetPreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
  float GetFlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
  int layoutPriority() const override { return priority; }
  bool IgnoresLayout() const override { return ignoreLayout; }
};

}  // namespace engine
