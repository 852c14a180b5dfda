/*
 * Answers what layout components an object has and which size they agree on. Every query goes
 * through PartsOf, which sorts an object's components into roles once and reuses the result until
 * the world's hierarchy version changes. Enabled flags, priorities and sizes are read afresh on
 * each query, so only the set of components is cached.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// One layout component of an object: its roles, and the behaviour whose flag enables it (none
// for a plain component, which is always on).
struct Part {
  // The pointers in a Part are borrowed from the object's components; a role the component does
  // not have is null.
  const Behaviour* behaviour;
  ILayoutElement* element;
  ILayoutController* controller;
  const ILayoutIgnorer* ignorer;
  bool group;

  bool enabled() const { return !behaviour || behaviour->enabled(); }
};

// The layout components of every object asked about, in component order, as of one hierarchy
// version of the world (versions are unique across worlds). Main thread.
struct PartsCache {
  std::uint64_t version = 0;
  std::unordered_map<const GameObject*, std::vector<Part>> parts;
};

// The reference stays valid while other objects are looked up, since an unordered_map does not
// move its elements when it grows. It dies when a new hierarchy version clears the map.
const std::vector<Part>& PartsOf(const GameObject& object) {
  static PartsCache cache;
  const std::uint64_t version = Current<World>().hierarchyVersion();
  // Everything is dropped at once because the keys and parts are raw addresses, which could
  // outlive their objects or be reused by new ones.
  if (cache.version != version) {
    cache.parts.clear();
    cache.version = version;
  }
  // An object without layout components still gets an empty entry, so it is not scanned again
  // under this version.
  auto [it, added] = cache.parts.try_emplace(&object);
  if (added)
    for (const auto& c : object.components()) {
      Part part{dynamic_cast<const Behaviour*>(c.get()), dynamic_cast<ILayoutElement*>(c.get()),
                dynamic_cast<ILayoutController*>(c.get()), dynamic_cast<const ILayoutIgnorer*>(c.get()),
                dynamic_cast<const ILayoutGroup*>(c.get()) != nullptr};
      if (part.element || part.controller || part.ignorer) it->second.push_back(part);
    }
  return it->second;
}

// Values 80 and 120 at priority 0 give 120; an element at priority 1 reporting 50 makes it 50, and
// one reporting -1 changes nothing.
template <class Get>
float Property(const RectTransform& rect, Get get) {
  float value = 0;
  int priority = -2147483647;
  for (const Part& p : PartsOf(rect.gameObject())) {
    if (!p.element || !p.enabled()) continue;
    // Looks only at the element's own ignorer role; another ignoring component on the object does
    // not silence this one.
    if (p.ignorer && p.ignorer->IgnoresLayout()) continue;
    const ILayoutElement& e = *p.element;
    const float v = get(e);
    // Zero is an opinion: a 0 at priority 1 overrides a 100 at priority 0.
    if (v < 0) continue;
    if (e.layoutPriority() > priority) {
      priority = e.layoutPriority();
      value = v;
    } else if (e.layoutPriority() == priority) {
      value = std::max(value, v);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return Property(rect, [axis](const ILayoutElement& e) { return e.GetMinSize(axis); });
}

// Min and preferred may be won by different elements, so a min of 60 with a preferred of 40 is
// raised to 60.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  return std::max(GetMinSize(rect, axis),
                  Property(rect, [axis](const ILayoutElement& e) { return e.GetPreferredSize(axis); }));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Property(rect, [axis](const ILayoutElement& e) { return e.GetFlexibleSize(axis); });
}

// One enabled ignorer that says yes is enough, whatever the others answer.
bool LayoutUtility::IgnoresLayout(const GameObject& object) {
  for (const Part& p : PartsOf(object))
    if (p.ignorer && p.enabled() && p.ignorer->IgnoresLayout()) return true;
  return false;
}

// Returns a copy, so a caller's loop over it survives the cache being cleared meanwhile; the
// elements still belong to the object.
std::vector<ILayoutElement*> LayoutUtility::Elements(const GameObject& object) {
  std::vector<ILayoutElement*> out;
  for (const Part& p : PartsOf(object))
    if (p.element && p.enabled()) out.push_back(p.element);
  return out;
}

std::vector<ILayoutController*> LayoutUtility::Controllers(const GameObject& object) {
  std::vector<ILayoutController*> out;
  for (const Part& p : PartsOf(object))
    if (p.controller && p.enabled()) out.push_back(p.controller);
  return out;
}

// Disabled groups do not count, so switching one off also breaks the chain a layout root is
// searched along.
bool LayoutUtility::HasLayoutGroup(const GameObject& object) {
  const std::vector<Part>& parts = PartsOf(object);
  return std::any_of(parts.begin(), parts.end(), [](const Part& p) { return p.group && p.enabled(); });
}

}  // namespace engine
