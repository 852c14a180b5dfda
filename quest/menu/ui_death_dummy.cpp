/*
 * `inst` is set only in Start, so it stays empty until the panel has had its first frame.
 */
#include "quest/menu/ui_death_dummy.h"

#include "engine/core/game_object.h"
#include "foundation/utils/plon_utils.h"

void UiDeathDummy::Start() {
  inst = this;
  PlonUtils::ControllActive(&gameObject(), false);
}

void UiDeathDummy::Show() { PlonUtils::ControllActive(&gameObject(), true); }

void UiDeathDummy::Hide() { PlonUtils::ControllActive(&gameObject(), false); }
