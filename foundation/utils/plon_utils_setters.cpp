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
