// Layout groups place their object's active children (not ignoring layout) in a row or column in
// the padding, spacing apart, spare space by childAlignment. Controlling a child's size uses its
// min, preferred and flexible sizes; force-expand gives it flexible space at least 1. Groups
// report their own sizes from their children, so they nest. Shown by tests/layout_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/render/text_layout.h"
#include "engine/ui/fwd.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

struct RectOffset {
  int left = 0;  // units
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float GetMinSize(int axis) const override { return totalMin_[axis]; }
  float GetPreferredSize(int axis) const override { return totalPreferred_[axis]; }
  float GetFlexibleSize(int axis) const override { return totalFlexible_[axis]; }
  void AppendSettings(std::vector<float>& out) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  RectTransform& rectTransform() const;
  // The children the group lays out, gathered again for each horizontal pass.
  const std::vector<RectTransform*>& rectChildren() const { return children_; }
  void CollectChildren();
  void SetLayoutInput(int axis, float min, float preferred, float flexible);
  float AlignmentOnAxis(int axis) const;
  // Where content of `requiredSpace` (padding excluded) starts along the axis.
  float StartOffset(int axis, float requiredSpace) const;
  float PaddingOnAxis(int axis) const {
    return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  }
  // Places a child `position` units from the left or top edge, with `size` (or its own).
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  static void SetChildAlongAxis(RectTransform& child, int axis, float position);

 private:
  std::vector<RectTransform*> children_;
  Vector2 totalMin_, totalPreferred_, totalFlexible_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;  // units between children
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;

  void AppendSettings(std::vector<float>& out) const override;

 protected:
  // Sizes along `axis` for a row (isVertical false) or a column.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes SizesOf(const RectTransform& child, int axis) const;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

}  // namespace engine
