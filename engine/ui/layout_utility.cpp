#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

bool Enabled(const Component& c) {
  const auto* b = dynamic_cast<const Behaviour*>(&c);
  return !b || b->enabled();
}

template <class T>
std::vector<T*> EnabledOf(const GameObject& object) {
  std::vector<T*> out;
  for (const auto& c : object.components())
    if (c->IsAlive() && Enabled(*c))
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class Get>
float Property(const RectTransform& rect, Get get) {
  float value = 0;
  int priority = -2147483647;
  for (const ILayoutElement* e : EnabledOf<ILayoutElement>(rect.gameObject())) {
    if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(e); ignorer && ignorer->IgnoresLayout()) continue;
    const float v = get(*e);
    if (v < 0) continue;
    if (e->layoutPriority() > priority) {
      priority = e->layoutPriority();
      value = v;
    } else if (e->layoutPriority() == priority) {
      value = std::max(value, v);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return Property(rect, [axis](const ILayoutElement& e) { return e.GetMinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  return std::max(GetMinSize(rect, axis),
                  Property(rect, [axis](const ILayoutElement& e) { return e.GetPreferredSize(axis); }));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Property(rect, [axis](const ILayoutElement& e) { return e.GetFlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
  for (const ILayoutIgnorer* i : EnabledOf<ILayoutIgnorer>(object))
    if (i->IgnoresLayout()) return true;
  return false;
}

std::vector<ILayoutElement*> LayoutUtility::Elements(const GameObject& object) {
  return EnabledOf<ILayoutElement>(object);
}

std::vector<ILayoutController*> LayoutUtility::Controllers(const GameObject& object) {
  return EnabledOf<ILayoutController>(object);
}

bool LayoutUtility::HasLayoutGroup(const GameObject& object) { return !EnabledOf<ILayoutGroup>(object).empty(); }

}  // namespace engine
