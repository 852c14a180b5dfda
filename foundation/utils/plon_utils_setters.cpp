/*
 * Sets a state only when it differs from the current one and then calls the optional callback, so
 * repeated calls with the same value do nothing. A null target is ignored.
 */
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "foundation/utils/plon_utils.h"

void PlonUtils::ControllActive(engine::GameObject* obj, bool value, SimpleFunc onValueDifferent) {
  if (!obj || obj->activeSelf() == value) return;
  obj->SetActive(value);
  if (onValueDifferent) onValueDifferent();
}

void PlonUtils::ControllEnabled(engine::Behaviour* comp, bool value, SimpleFunc onValueDifferent) {
  if (!comp || comp->enabled() == value) return;
  comp->SetEnabled(value);
  if (onValueDifferent) onValueDifferent();
}

void PlonUtils::ControllAnimBool(engine::Animator* anim, const std::string& boolName, bool value,
                                 SimpleFunc onValueDifferent) {
  if (!anim || anim->GetBool(boolName) == value) return;
  anim->SetBool(boolName, value);
  // The value is read back, so the callback runs only if the animator really took it.
  if (anim->GetBool(boolName) == value && onValueDifferent) onValueDifferent();
}
