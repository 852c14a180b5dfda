/*
 * Describes the panels, their buttons and ChatsUI to the type registry, one entry per class, with
 * the fields and operations that can be reached by name. The names are strings apart from the C++
 * identifiers, so renaming a member in code leaves its registered name as it was. Services are not
 * among the fields, because the panels receive them through Construct.
 */
#include "devtools/service_panels/register_service_panels.h"

#include "devtools/cheat_service/base_cheat_panel.h"
#include "devtools/service_panels/daily_events_panel.h"
#include "devtools/service_panels/daily_reward_chet_panel.h"
#include "devtools/service_panels/game_leftovers.h"
#include "devtools/service_panels/general_cheat_panel.h"
#include "devtools/service_panels/list_cheat_panels.h"
#include "devtools/service_panels/list_panel_buttons.h"
#include "devtools/service_panels/log_cheat_panel.h"
#include "devtools/service_panels/notifications_cheat_panel.h"
#include "engine/core/reflect/type_registry.h"

// Two namespace roots meet here: Panels is found through Quor_common::Cheats, while SP stands for
// the QuorSubmodules tree, which holds the list panels but not their buttons.
void RegisterServicePanelsComponents(engine::TypeRegistry& registry) {
  using namespace Quor_common::Cheats;
  namespace SP = QuorSubmodules::QuorCommon::Cheats::Panels;

  registry.Add<Panels::General::GeneralCheatPanel>("GeneralCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_appInfo", &Panels::General::GeneralCheatPanel::_appInfo)
      .Operation("KillPrefs", &Panels::General::GeneralCheatPanel::KillPrefs);
  // The three labels are separate fields, and the panel checks each before writing, so a layout
  // may leave some unassigned.
  registry.Add<Panels::Notifications::NotificationsCheatPanel>("NotificationsCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_btnAlarmPushLabel", &Panels::Notifications::NotificationsCheatPanel::_btnAlarmPushLabel)
      .Field("_label", &Panels::Notifications::NotificationsCheatPanel::_label)
      .Field("_permissionLabel", &Panels::Notifications::NotificationsCheatPanel::_permissionLabel)
      .Operation("ToggleAlarmPushesMode", &Panels::Notifications::NotificationsCheatPanel::ToggleAlarmPushesMode)
      .Operation("TryToRequestPermission", &Panels::Notifications::NotificationsCheatPanel::TryToRequestPermission);
  // Log is registered with its text parameter, while ClearLog takes none.
  registry.Add<Panels::Log::LogCheatPanel>("LogCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_ifLog", &Panels::Log::LogCheatPanel::_ifLog)
      .Operation("Log", &Panels::Log::LogCheatPanel::Log)
      .Operation("ClearLog", &Panels::Log::LogCheatPanel::ClearLog);
  // _text is inherited from the ListButton template, which has no entry of its own here, so each
  // of the three button classes lists the field itself.
  registry.Add<Panels::Scenes::ScenePanelBtn>("ScenePanelBtn").Field("_text", &Panels::Scenes::ScenePanelBtn::_text);
  registry.Add<Panels::PopupPanelBtn>("PopupPanelBtn").Field("_text", &Panels::PopupPanelBtn::_text);
  registry.Add<Panels::Languages::LangCheatButton>("LangCheatButton")
      .Field("_text", &Panels::Languages::LangCheatButton::_text);
  // For the three list panels the reference button is the one registered field; the remaining
  // buttons are made from it when Start runs.
  registry.Add<SP::Scenes::ScenesCheatPanel>("ScenesCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_referenceButton", &SP::Scenes::ScenesCheatPanel::_referenceButton);
  registry.Add<SP::Popups::PopupsCheatPanel>("PopupsCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_referenceButton", &SP::Popups::PopupsCheatPanel::_referenceButton);
  registry.Add<SP::Languages::LangCheatPanel>("LangCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_referenceButton", &SP::Languages::LangCheatPanel::_referenceButton);
  // Unlike the list buttons above, this one registers its button as well as its caption.
  registry.Add<Panels::DailyEvents::CheatDaysBtn>("CheatDaysBtn")
      .Field("_button", &Panels::DailyEvents::CheatDaysBtn::_button)
      .Field("_text", &Panels::DailyEvents::CheatDaysBtn::_text);
  registry.Add<SP::DailyEvents::DailyEventsPanel>("DailyEventsPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_btnDays", &SP::DailyEvents::DailyEventsPanel::_btnDays)
      .Operation("BtnDaysClick", &SP::DailyEvents::DailyEventsPanel::BtnDaysClick);
  // This panel registers no fields, just the operation that starts the reward.
  registry.Add<Game::Scripts::Game::Cheats::DailyRewardChetPanel>("DailyRewardChetPanel")
      .Base<Panels::BaseCheatPanel>()
      .Operation("GetCheatDailyHint", &Game::Scripts::Game::Cheats::DailyRewardChetPanel::GetCheatDailyHint);
  // Cheats from the same header has no entry: its constructor is deleted and it offers static
  // functions only, so there is no object to create.
  registry.Add<ChatsUI>("ChatsUI");
}
