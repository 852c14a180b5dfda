#include "quest/menu/load_hint_items_on_new_game.h"

#include "engine/core/prefs.h"
#include "quest/menu/hint_purse.h"
#include "quest/menu/ui_main_menu.h"

void LoadHintItemsOnNewGame::Load() {
  if (engine::Prefs::GetInt(UiMainMenu::WasLoadedHintItemsPref, 0) != 0) return;
  HintPurse::SetCoins(engine::Prefs::GetInt(UiMainMenu::HintItemsCountPref, 0));
  HintPurse::ClearRewarded();
  engine::Prefs::SetInt(UiMainMenu::WasLoadedHintItemsPref, 1);
}
