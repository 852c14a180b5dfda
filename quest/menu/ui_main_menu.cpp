/*
 * Runs the main menu's buttons and the reset behind a new game. The continue point in SavedScene
 * steers the menu: it decides whether Continue is shown and whether New Game asks first.
 * ClearProgress reads what must survive, wipes the whole preference store, writes the survivors
 * back and then brings the live objects into line with it. That order matters, since a value not
 * read before the wipe is lost.
 */
#include "quest/menu/ui_main_menu.h"

#include <fmt/format.h>

#include <iterator>
#include <optional>
#include <string>

#include "engine/core/device.h"
#include "engine/core/transform.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/locale/localization_system.h"
#include "foundation/persist/persist_game_object.h"
#include "foundation/utils/plon_utils.h"
#include "quest/daily_reward/daily_reward.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/hints/hint_system.h"
#include "quest/hints/hint_video_ask_ui.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/saved_scene.h"
#include "services/notifications/alarm_notification_service.h"
#include "services/rate/rate_service.h"
#include "services/settings/options.h"
#include "services/settings/options_window.h"
#include "services/sound/sound_settings.h"

namespace {

// The player's own choices that a new game keeps, each with the type it is stored as.
struct KeptPref {
  const char* key;
  bool isText;
};
constexpr KeptPref kKeptPrefs[] = {
    {engine::LocalizationSystem::kRememberedLanguageKey, true},
    {Quor_common::SoundsService::SoundSettings::SOUND_SETTINGS_PREFS_KEY, true},
    {QuorSubmodules::QuorCommon::Rate::RateService::RATED_PREFS_KEY, false},
    {Quor_common::AlarmNotifications::AlarmNotificationService::PUSHES_FOR_CANCEL_ON_START_PREFS_KEY, true},
};

// Only one of the two is filled, as the matching entry's isText decides.
struct KeptValue {
  std::string text;
  int number = 0;
};

}  // namespace

void UiMainMenu::ClearProgress() {
  const Options::Config settings = Options::inst().GetConfig();
  std::optional<DailyReward::DateTime> rewardDate;
  if (DailyReward* reward = DailyReward::Instance()) rewardDate = reward->LoadSavedDate();
  int coins = HintSystem::inst().Coins();
  // Coins still parked from an earlier reset are added, or a second reset would lose them. Purse 2
  // and parked 4 with the flag at 0 make 6; with the flag at 1 the parked amount was already paid
  // out and is ignored.
  if (engine::Prefs::GetInt(WasLoadedHintItemsPref, 0) == 0) coins += engine::Prefs::GetInt(HintItemsCountPref, 0);

  // An empty entry means the key was not stored, and it is skipped on writing back so that no
  // default appears as a choice.
  std::optional<KeptValue> kept[std::size(kKeptPrefs)];
  for (std::size_t i = 0; i < std::size(kKeptPrefs); ++i) {
    if (!engine::Prefs::HasKey(kKeptPrefs[i].key)) continue;
    if (kKeptPrefs[i].isText)
      kept[i] = KeptValue{.text = engine::Prefs::GetString(kKeptPrefs[i].key)};
    else
      kept[i] = KeptValue{.number = engine::Prefs::GetInt(kKeptPrefs[i].key)};
  }

  engine::Prefs::DeleteAll();
  for (std::size_t i = 0; i < std::size(kKeptPrefs); ++i) {
    if (!kept[i]) continue;
    if (kKeptPrefs[i].isText)
      engine::Prefs::SetString(kKeptPrefs[i].key, kept[i]->text);
    else
      engine::Prefs::SetInt(kKeptPrefs[i].key, kept[i]->number);
  }
  // The continue point went with the store; its copy in memory must not offer it again.
  SavedScene::ResetStatics();

  Options::inst().SetConfig(settings, true);
  if (rewardDate)
    if (DailyReward* reward = DailyReward::Instance()) reward->SaveDateTime(rewardDate);
  // The wipe also removed the "was loaded" flag, so these coins count as waiting until
  // LoadHintItemsOnNewGame takes them.
  engine::Prefs::SetInt(HintItemsCountPref, coins);

  // The store is already empty, but the running inventory, its panel and the hint record still
  // hold the old game. Items go first, so that the redraw shows the emptied inventory.
  if (SimpleQuest* quest = SimpleQuest::Instance(); quest && quest->Inventory()) quest->Inventory()->RemoveAllItems();
  if (UIInventory* panel = UIInventory::Instance()) panel->Redraw();
  HintSystem::inst().ClearRewarded();
  if (HintVideoAskUi* dialog = HintVideoAskUi::inst()) dialog->UpdateCounters();
}

void UiMainMenu::Start() {
  PlonUtils::ControllActive(continueButton.get(), SavedScene::isExists());
  Hide_DialogStartNewGame();
}

// The check is repeated here because Start sets the button's visibility only once, and a reset may
// have removed the continue point since.
void UiMainMenu::OnClick_LoadGame() {
  if (SavedScene::isExists()) SavedScene::Load();
}

void UiMainMenu::OnClick_NewGame() {
  if (SavedScene::isExists())
    Show_DialogStartNewGame();
  else
    OnClickNewGame.Invoke();
}

// The reset must come before the load, so that the next scene does not read the old progress.
void UiMainMenu::StartNewGame() {
  PrepareToPlayNewGame();
  PlonUtils::LoadNextSceneByOrder();
}

void UiMainMenu::Show_DialogStartNewGame() { PlonUtils::ControllActive(dialogStartNewGame.get(), true); }

void UiMainMenu::Hide_DialogStartNewGame() { PlonUtils::ControllActive(dialogStartNewGame.get(), false); }

void UiMainMenu::OnClick_Options() {
  if (OptionsWindow::inst) OptionsWindow::inst->Show();
}

void UiMainMenu::OnClick_Exit() { engine::Application::Quit(); }

void UiMainMenu::ClearPrefs() {
  engine::Prefs::DeleteAll();
  SavedScene::ResetStatics();
}

void UiMainMenu::Test() {
  engine::Debug::Log(fmt::format("SavedScene.name = '{}', pref 'SavedScene' = '{}', isExists = {}", SavedScene::name(),
                                 engine::Prefs::GetString(SavedScene::PrefName, ""), SavedScene::isExists()));
}

// The canvas is looked up on first use and remembered. A failed lookup is not remembered, so
// callers may get null now and the canvas on a later call.
engine::GameObject* UiMainMenu::persistCanvas() {
  if (!persistCanvas_)
    if (engine::GameObject* ui = PersistGameObject::GetGm("UI"))
      if (engine::Transform* canvas = ui->transform().Find("Canvas")) persistCanvas_ = &canvas->gameObject();
  return persistCanvas_.get();
}
