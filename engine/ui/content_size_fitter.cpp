/*
 * Sets its own rect to the size LayoutUtility reports, one axis per SetLayout call. It is listed
 * with the interface system as a layout controller only while enabled. Axis 0 is horizontal; any
 * other value is taken as vertical.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

void ContentSizeFitter::Awake() { GetOrAddRectTransform(gameObject()); }

void ContentSizeFitter::OnEnable() {
  if (UiSystem* ui = UiSystem::current()) ui->AddLayoutController(*this);
}

void ContentSizeFitter::OnDisable() {
  if (UiSystem* ui = UiSystem::current()) ui->RemoveLayoutController(*this);
}

void ContentSizeFitter::SetLayout(int axis) {
  const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  // Returning here leaves the size on this axis as it was set elsewhere.
  if (fit == FitMode::Unconstrained) return;
  RectTransform& rt = GetOrAddRectTransform(gameObject());
  const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

// The modes are small integers that a float holds exactly, so a change of either one gives a
// different list.
void ContentSizeFitter::AppendSettings(std::vector<float>& out) const {
  out.push_back(static_cast<float>(horizontalFit));
  out.push_back(static_cast<float>(verticalFit));
}

}  // namespace engine
