/*
 * Measures a row or column of children and then places them, one axis at a time.
 * CalculateLayoutInput gathers the children and stores the group's min, preferred and flexible
 * totals; SetLayout then divides the group's actual size using those totals and the same child
 * list. For each axis the measuring must therefore run before the placing, and the children's own
 * inputs before the group's. The base class holds the shared list, totals and alignment
 * arithmetic.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

// --- LayoutGroup ---

void LayoutGroup::Awake() { GetOrAddRectTransform(gameObject()); }

void LayoutGroup::OnEnable() {
  if (UiSystem* ui = UiSystem::current()) ui->AddLayoutController(*this);
}

void LayoutGroup::OnDisable() {
  if (UiSystem* ui = UiSystem::current()) ui->RemoveLayoutController(*this);
}

RectTransform& LayoutGroup::rectTransform() const { return GetOrAddRectTransform(gameObject()); }

// These numbers are compared to detect changes, so a setting that affects the layout has to be
// appended here or editing it would not trigger a rebuild.
void LayoutGroup::AppendSettings(std::vector<float>& out) const {
  out.insert(out.end(), {static_cast<float>(padding.left), static_cast<float>(padding.right),
                         static_cast<float>(padding.top), static_cast<float>(padding.bottom),
                         static_cast<float>(childAlignment)});
}

// Inactive children, those ignoring layout and those without a RectTransform are left out. The
// list holds borrowed pointers and stays as it is until the next call.
void LayoutGroup::CollectChildren() {
  children_.clear();
  for (GameObject* child : gameObject().children())
    if (child->activeInHierarchy() && !LayoutUtility::IgnoresLayout(*child))
      if (auto* rt = AsRectTransform(&child->transform())) children_.push_back(rt);
}

void LayoutGroup::SetLayoutInput(int axis, float min, float preferred, float flexible) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

// Reads the anchor's number as row * 3 + column and maps each to 0, 0.5 or 1: number 5 is column
// 2, row 1, so 1 horizontally and 0.5 vertically.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int i = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

// In a width of 200 with padding 10 on both sides, content of 80 leaves a surplus of 100; centred,
// it starts at 10 + 50 = 60. When the content is too large the surplus is negative, and centred
// content spills over both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
  const float surplus = rectTransform().rect().size()[axis] - (requiredSpace + PaddingOnAxis(axis));
  const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
  return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
  SetChildAlongAxis(child, axis, position, child.sizeDelta[axis]);
}

// --- HorizontalOrVerticalLayoutGroup ---

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
  LayoutGroup::AppendSettings(out);
  out.insert(out.end(), {spacing, childForceExpandWidth ? 1.f : 0.f, childForceExpandHeight ? 1.f : 0.f,
                         childControlWidth ? 1.f : 0.f, childControlHeight ? 1.f : 0.f});
}

// A child whose size is not controlled reports its current size as both min and preferred, so its
// slot cannot shrink below it.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child,
                                                                                    int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  ChildSizes s{child.sizeDelta[axis], child.sizeDelta[axis], 0};
  if (control)
    s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
         LayoutUtility::GetFlexibleSize(child, axis)};
  // Applies to uncontrolled children too: their slot grows while they keep their size inside it.
  if (expand) s.flexible = std::max(s.flexible, 1.f);
  return s;
}

// Along the line sizes add up, across it the largest child counts. With padding 20, spacing 10 and
// children of 30 and 50, the total is 20 + 30 + 10 + 50 = 110 along and 70 across.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float pad = PaddingOnAxis(axis);
  const bool across = isVertical != (axis == 1);  // the axis the children are not lined up on
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  for (const RectTransform* child : rectChildren()) {
    const ChildSizes s = SizesOf(*child, axis);
    if (across) {
      totalMin = std::max(totalMin, s.min + pad);
      totalPreferred = std::max(totalPreferred, s.preferred + pad);
      totalFlexible = std::max(totalFlexible, s.flexible);
    } else {
      totalMin += s.min + spacing;
      totalPreferred += s.preferred + spacing;
      totalFlexible += s.flexible;
    }
  }
  // The loop added a spacing after each child, one more than there are gaps. An empty group had
  // none added and stays at its padding.
  if (!across && !rectChildren().empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetLayoutInput(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = rectTransform().rect().size()[axis];
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool across = isVertical != (axis == 1);
  if (across) {
    const float inner = size - PaddingOnAxis(axis);
    for (RectTransform* child : rectChildren()) {
      const ChildSizes s = SizesOf(*child, axis);
      // With size 200, padding 20, min 50 and preferred 100, the child gets 100, or the full inner
      // 180 if it is flexible. A min above the inner size wins, and the child overflows.
      const float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      const float start = StartOffset(axis, required);
      // An uncontrolled child keeps its size and is aligned inside its slot: 100 wide in a slot of
      // 180, centred, it moves 40 further in.
      if (control)
        SetChildAlongAxis(*child, axis, start, required);
      else
        SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta[axis]) * alignment);
    }
    return;
  }
  float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0;
  const float surplus = size - GetPreferredSize(axis);
  if (surplus > 0) {
    // Without flexible children the whole block is shifted by the alignment. StartOffset adds the
    // padding itself, so it is taken out of the preferred total here.
    if (GetFlexibleSize(axis) == 0)
      position = StartOffset(axis, GetPreferredSize(axis) - PaddingOnAxis(axis));
    else
      flexibleMultiplier = surplus / GetFlexibleSize(axis);
  }
  float minToPreferred = 0;
  // With min 100, preferred 200 and size 150 this gives 0.5, and each child lands halfway between
  // its own min and preferred. The test avoids a division by zero; below the min the clamp gives 0
  // and the children overflow.
  if (GetMinSize(axis) != GetPreferredSize(axis))
    minToPreferred = Mathf::Clamp01((size - GetMinSize(axis)) / (GetPreferredSize(axis) - GetMinSize(axis)));
  for (RectTransform* child : rectChildren()) {
    const ChildSizes s = SizesOf(*child, axis);
    // A surplus of 90 over a flexible total of 3 makes 30 per share, so a child with flexible 2
    // gets 60 on top.
    const float childSize = Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleMultiplier;
    if (control)
      SetChildAlongAxis(*child, axis, position, childSize);
    else
      SetChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta[axis]) * alignment);
    // Advances by the slot, not by the child's own size, so uncontrolled children do not upset the
    // spacing.
    position += childSize + spacing;
  }
}

// --- rows and columns ---

void HorizontalLayoutGroup::CalculateLayoutInput(int axis) {
  // Gathered first, on both axes, because the totals and the SetLayout that follows read this
  // list.
  CollectChildren();
  CalcAlongAxis(axis, false);
}

void VerticalLayoutGroup::CalculateLayoutInput(int axis) {
  // For a column the widths take the largest child and the heights are summed.
  CollectChildren();
  CalcAlongAxis(axis, true);
}

}  // namespace engine
