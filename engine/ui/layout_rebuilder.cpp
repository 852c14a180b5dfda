/*
 * Runs the layout of a tree of rects and describes its inputs as a flat list of numbers. For each
 * axis, CalculateInputs collects sizes from the leaves up, then Control hands out sizes and
 * positions from the root down. Signature walks the same kind of tree without changing it, so that
 * callers can compare two lists instead of rebuilding. LayoutRoot finds where such a walk has to
 * start.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Null when the parent is no RectTransform, which ends the climb in LayoutRoot.
RectTransform* ParentRect(const RectTransform& rect) { return AsRectTransform(rect.parent()); }

bool TakesPart(const GameObject& object) {
  return !LayoutUtility::Elements(object).empty() || LayoutUtility::HasLayoutGroup(object);
}

template <class Fn>
void ForEachChildRect(const RectTransform& rect, Fn fn) {
  for (GameObject* child : rect.gameObject().children())
    if (auto* rt = AsRectTransform(&child->transform())) fn(*rt);
}

// Children come first because a group sums sizes its children must already have computed. An
// object without elements or a group ends the descent, so nothing below it is measured.
void CalculateInputs(RectTransform& rect, int axis) {
  if (!TakesPart(rect.gameObject())) return;
  ForEachChildRect(rect, [axis](RectTransform& child) { CalculateInputs(child, axis); });
  for (ILayoutElement* e : LayoutUtility::Elements(rect.gameObject())) e->CalculateLayoutInput(axis);
}

// Fitters go first because they set the rect that a group on the same object then divides.
// Children follow last, since their own rects were only just set. An object without enabled
// controllers stops the descent.
void Control(RectTransform& rect, int axis) {
  const std::vector<ILayoutController*> controllers = LayoutUtility::Controllers(rect.gameObject());
  if (controllers.empty()) return;
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) c->SetLayout(axis);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) c->SetLayout(axis);
  ForEachChildRect(rect, [axis](RectTransform& child) { Control(child, axis); });
}

void AppendNode(RectTransform& rect, std::vector<float>& out) {
  const GameObject& object = rect.gameObject();
  out.insert(out.end(), {static_cast<float>(object.GetInstanceID()), object.activeInHierarchy() ? 1.f : 0.f,
                         rect.anchorMin.x, rect.anchorMin.y, rect.anchorMax.x, rect.anchorMax.y, rect.sizeDelta.x,
                         rect.sizeDelta.y, rect.pivot.x, rect.pivot.y});
  // Settings of enabled controllers only, so switching one on or off also alters the list.
  for (const ILayoutController* c : LayoutUtility::Controllers(object)) c->AppendSettings(out);
  for (const ILayoutElement* e : LayoutUtility::Elements(object)) {
    if (dynamic_cast<const ILayoutController*>(e)) continue;  // its sizes come from below
    for (int axis = 0; axis < 2; ++axis)
      out.insert(out.end(), {e->GetMinSize(axis), e->GetPreferredSize(axis), e->GetFlexibleSize(axis)});
    out.push_back(static_cast<float>(e->layoutPriority()));
  }
  out.push_back(LayoutUtility::IgnoresLayout(object) ? 1.f : 0.f);
  if (!TakesPart(object) && LayoutUtility::Controllers(object).empty()) return;
  ForEachChildRect(rect, [&out](RectTransform& child) { AppendNode(child, out); });
  // Keeps the tree's shape in the flat list: without it, a child moved out to become its parent's
  // sibling could leave the same numbers.
  out.push_back(-1.f);  // end of children
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  // The horizontal axis is finished, widths applied, before vertical inputs are computed, so a
  // height may depend on the final width.
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(root, axis);
    Control(root, axis);
  }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  if (UiSystem* ui = UiSystem::current())
    ui->MarkLayoutForRebuild(LayoutRoot(rect));
  else
    ForceRebuildLayoutImmediate(LayoutRoot(rect));
}

// Climbs only through an unbroken chain: a parent without an enabled group ends it, even if a
// group sits higher up.
RectTransform& LayoutRebuilder::LayoutRoot(RectTransform& rect) {
  RectTransform* root = &rect;
  for (RectTransform* p = ParentRect(rect); p && LayoutUtility::HasLayoutGroup(p->gameObject()); p = ParentRect(*p))
    root = p;
  return *root;
}

void LayoutRebuilder::Signature(RectTransform& root, std::vector<float>& out) {
  out.clear();
  const Rect parent = root.parentRect();
  // The parent's size comes first because stretched anchors make the root's rect depend on it.
  out.insert(out.end(), {parent.width, parent.height});
  AppendNode(root, out);
}

}  // namespace engine
