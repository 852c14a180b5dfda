/*
 * Opens and closes a debug panel through its object's active flag, without destroying anything.
 */
#include "devtools/cheat_service/base_cheat_panel.h"

#include "engine/core/game_object.h"

namespace Quor_common::Cheats::Panels {

void BaseCheatPanel::Open() { gameObject().SetActive(true); }

void BaseCheatPanel::Close() { gameObject().SetActive(false); }

}  // namespace Quor_common::Cheats::Panels
