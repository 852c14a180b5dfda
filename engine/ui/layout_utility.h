// LayoutUtility: the layout sizes of an object from its enabled layout elements: for each value
// the element with the highest priority that has an opinion (>= 0) wins, ties take the larger;
// none gives 0. The preferred size is never below the min size. Shown by tests/layout_test.cpp.
#pragma once

#include <vector>

#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"

namespace engine {

class ILayoutController;
class ILayoutElement;

struct LayoutUtility {
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }

  // An enabled ignorer on the object asks to be left out of its parent's layout.
  static bool IgnoresLayout(const GameObject& object);
  // The enabled layout elements and controllers on an object, in component order.
  static std::vector<ILayoutElement*> Elements(const GameObject& object);
  static std::vector<ILayoutController*> Controllers(const GameObject& object);
  static bool HasLayoutGroup(const GameObject& object);
};

}  // namespace engine
