/*
 * Replaces the purse's balance with the parked coins and empties the rewarded hints; the flag
 * written last makes later calls return at once.
 */
#include "quest/menu/load_hint_items_on_new_game.h"

#include "engine/core/prefs.h"
#include "quest/hints/hint_system.h"
#include "quest/menu/ui_main_menu.h"

void LoadHintItemsOnNewGame::Load() {
  if (engine::Prefs::GetInt(UiMainMenu::WasLoadedHintItemsPref, 0) != 0) return;
  HintSystem& hints = HintSystem::inst();
  hints.SetCoins(engine::Prefs::GetInt(UiMainMenu::HintItemsCountPref, 0));
  hints.ClearRewarded();
  engine::Prefs::SetInt(UiMainMenu::WasLoadedHintItemsPref, 1);
}
