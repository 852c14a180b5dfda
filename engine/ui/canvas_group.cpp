/*
 * Combines the canvas groups from an object up to the top of its hierarchy. The three queries
 * share one climb: alpha multiplies all the way, while the flag queries end at the first refusal.
 * Without any groups the alpha is 1 and both flags allow. Nothing is cached, so a changed group
 * counts from the next query.
 */
#include "engine/ui/canvas_group.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

// Calls fn on every enabled group from `object` up, until a group ignoring its parents or fn
// returns false.
template <class Fn>
void ForEachGroup(const GameObject& object, Fn fn) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (const auto& c : o->components()) {
      // The exact type test is enough because CanvasGroup is final.
      if (const Component& held = *c; !c->IsAlive() || typeid(held) != typeid(CanvasGroup)) continue;
      const auto& group = static_cast<const CanvasGroup&>(*c);
      if (!group.enabled()) continue;
      // fn runs before the flag is read, so a group ignoring its parents still counts itself: 0.5
      // below an ignoring 0.8 below 0.1 gives 0.4.
      if (!fn(group) || group.ignoreParentGroups) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
  float alpha = 1.f;
  ForEachGroup(object, [&alpha](const CanvasGroup& g) {
    alpha *= Mathf::Clamp01(g.alpha);
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& g) {
    allowed = allowed && g.interactable;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& g) {
    allowed = allowed && g.blocksRaycasts;
    return allowed;
  });
  return allowed;
}

}  // namespace engine
