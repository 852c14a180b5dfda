/*
 * Fills the type registry with the module's components under string names, then hands the
 * monetization installer a function that binds the cheat service. That function does its work only
 * when called with a container and a template: it registers the injectors of the panels that take
 * services, then binds CheatService itself. The reset hook clears the static state of the log
 * listener and the console. InstallDevtools is a separate step that needs an engine context,
 * because it adds a resource loader and not a component.
 */
#include "devtools/register_devtools.h"

#include "devtools/console/show_fps.h"
#include "devtools/console/simple_fps_meter.h"
#include "devtools/console/ui_console.h"
#include "devtools/log_viewer/log_message_ui.h"
#include "devtools/log_viewer/log_messages_listener.h"
#include "devtools/log_viewer/log_messages_ui.h"
#include "devtools/service_panels/daily_events_panel.h"
#include "devtools/service_panels/daily_reward_chet_panel.h"
#include "devtools/service_panels/game_leftovers.h"
#include "devtools/service_panels/general_cheat_panel.h"
#include "devtools/service_panels/list_cheat_panels.h"
#include "devtools/service_panels/log_cheat_panel.h"
#include "devtools/service_panels/notifications_cheat_panel.h"
#include "devtools/ad_panels/ad_switches.h"
#include "devtools/ad_panels/ads_cheat_panel.h"
#include "devtools/ad_panels/consent_cheat_panel.h"
#include "devtools/build_tools/enable_on_debug.h"
#include "devtools/build_tools/set_font_tool.h"
#include "devtools/cheat_service/base_cheat_panel.h"
#include "devtools/cheat_service/btn_cheat_tool.h"
#include "devtools/cheat_service/cheat_btn_for_trusted_device.h"
#include "devtools/cheat_service/cheat_service.h"
#include "devtools/cheat_service/cheat_tool_list.h"
#include "devtools/cheat_service/konami_code_catcher.h"
#include "engine/core/context.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/resources.h"
#include "engine/di/di_container.h"
#include "services/bootstrap/service_objects.h"
#include "services/bootstrap/monetization_installer.h"

void RegisterDevtoolsComponents(engine::TypeRegistry& registry) {
  using namespace Quor_common::Cheats;

  // The names are paired with the enumerators by hand, so a new SwypeType value has no name until
  // it is added here.
  registry.Enum<Core::SwypeType>("SwypeType", {{"None", Core::SwypeType::None},
                                              {"Up", Core::SwypeType::Up},
                                              {"Down", Core::SwypeType::Down},
                                              {"Left", Core::SwypeType::Left},
                                              {"Right", Core::SwypeType::Right},
                                              {"Tap", Core::SwypeType::Tap}});
  // The strings are the registered names and are independent of the C++ identifiers: the compiler
  // catches a member that was renamed, but not a string that was changed.
  registry.Add<CheatService>("CheatService")
      .Field("_toolBar", &CheatService::_toolBar)
      .Field("_canvas", &CheatService::_canvas)
      .Field("_btnCheatToolReference", &CheatService::_btnCheatToolReference)
      .Field("_cheatPanelsParent", &CheatService::_cheatPanelsParent)
      .Operation("Enable", &CheatService::Enable)
      .Operation("Disable", &CheatService::Disable)
      .Operation("Toggle", &CheatService::Toggle)
      .Operation("OpenToolBar", &CheatService::OpenToolBar)
      .Operation("CloseToolBar", &CheatService::CloseToolBar)
      .Operation("CheatToolClick", &CheatService::CheatToolClick);
  registry.Add<Core::BtnCheatTool>("BtnCheatTool").Field("_text", &Core::BtnCheatTool::_text);
  // Lists Open and Close once; the concrete panels below name this type through Base instead of
  // listing them again.
  registry.Add<Panels::BaseCheatPanel>("BaseCheatPanel")
      .Operation("Open", &Panels::BaseCheatPanel::Open)
      .Operation("Close", &Panels::BaseCheatPanel::Close);
  registry.Add<Core::CheatBtnForTrustedDevice>("CheatBtnForTrustedDevice");
  registry.Add<Core::KonamiCodeCatcher>("KonamiCodeCatcher")
      .Field("_konameCodeSwypes", &Core::KonamiCodeCatcher::_konameCodeSwypes)
      .Operation("EnableCheats", &Core::KonamiCodeCatcher::EnableCheats);

  namespace SP = QuorSubmodules::QuorCommon::Cheats::Panels;
  // Panels resolves to Quor_common::Cheats::Panels through the using-directive, while SP is the
  // parallel tree under QuorSubmodules; a type must be taken from the tree that declares it.
  registry.Add<Panels::General::GeneralCheatPanel>("GeneralCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_appInfo", &Panels::General::GeneralCheatPanel::_appInfo)
      .Operation("KillPrefs", &Panels::General::GeneralCheatPanel::KillPrefs);
  registry.Add<Panels::Notifications::NotificationsCheatPanel>("NotificationsCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_btnAlarmPushLabel", &Panels::Notifications::NotificationsCheatPanel::_btnAlarmPushLabel)
      .Field("_label", &Panels::Notifications::NotificationsCheatPanel::_label)
      .Field("_permissionLabel", &Panels::Notifications::NotificationsCheatPanel::_permissionLabel)
      .Operation("ToggleAlarmPushesMode", &Panels::Notifications::NotificationsCheatPanel::ToggleAlarmPushesMode)
      .Operation("TryToRequestPermission", &Panels::Notifications::NotificationsCheatPanel::TryToRequestPermission);
  registry.Add<Panels::Log::LogCheatPanel>("LogCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_ifLog", &Panels::Log::LogCheatPanel::_ifLog)
      .Operation("Log", &Panels::Log::LogCheatPanel::Log)
      .Operation("ClearLog", &Panels::Log::LogCheatPanel::ClearLog);
  registry.Add<Panels::Scenes::ScenePanelBtn>("ScenePanelBtn").Field("_text", &Panels::Scenes::ScenePanelBtn::_text);
  registry.Add<Panels::PopupPanelBtn>("PopupPanelBtn").Field("_text", &Panels::PopupPanelBtn::_text);
  registry.Add<Panels::Languages::LangCheatButton>("LangCheatButton")
      .Field("_text", &Panels::Languages::LangCheatButton::_text);
  registry.Add<SP::Scenes::ScenesCheatPanel>("ScenesCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_referenceButton", &SP::Scenes::ScenesCheatPanel::_referenceButton);
  registry.Add<SP::Popups::PopupsCheatPanel>("PopupsCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_referenceButton", &SP::Popups::PopupsCheatPanel::_referenceButton);
  registry.Add<SP::Languages::LangCheatPanel>("LangCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_referenceButton", &SP::Languages::LangCheatPanel::_referenceButton);
  // DailyEventsPanel checks both the button and the text for null before using them, so either may
  // be left unset.
  registry.Add<Panels::DailyEvents::CheatDaysBtn>("CheatDaysBtn")
      .Field("_button", &Panels::DailyEvents::CheatDaysBtn::_button)
      .Field("_text", &Panels::DailyEvents::CheatDaysBtn::_text);
  // DailyEventsPanel::Start already adds BtnDaysClick to the button's onClick. A second call bound
  // by this name to the same click would switch the mode twice and leave it unchanged.
  registry.Add<SP::DailyEvents::DailyEventsPanel>("DailyEventsPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_btnDays", &SP::DailyEvents::DailyEventsPanel::_btnDays)
      .Operation("BtnDaysClick", &SP::DailyEvents::DailyEventsPanel::BtnDaysClick);
  // The operation closes the panel itself, whether or not a DailyReward exists, so nothing else
  // has to call Close.
  registry.Add<Game::Scripts::Game::Cheats::DailyRewardChetPanel>("DailyRewardChetPanel")
      .Base<Panels::BaseCheatPanel>()
      .Operation("GetCheatDailyHint", &Game::Scripts::Game::Cheats::DailyRewardChetPanel::GetCheatDailyHint);
  // ChatsUI destroys its own game object in Awake, so an object carrying it does not stay in the
  // scene after it wakes.
  registry.Add<ChatsUI>("ChatsUI");

  registry.Add<SP::Ads::AdsBtn>("AdsBtn").Field("_text", &SP::Ads::AdsBtn::_text).Field("_image", &SP::Ads::AdsBtn::_image);
  registry.Add<SP::Ads::AdsCheatPanel>("AdsCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_adsBtn", &SP::Ads::AdsCheatPanel::_adsBtn)
      .Field("_separator", &SP::Ads::AdsCheatPanel::_separator)
      .Field("_implInfo", &SP::Ads::AdsCheatPanel::_implInfo);
  // The names are plain text, so spellings such as _unactiveView and ControllViewActive must stay
  // in step with whatever refers to them.
  registry.Add<SP::Consent::ConsentCheatPanel>("ConsentCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_status", &SP::Consent::ConsentCheatPanel::_status)
      .Field("_activeView", &SP::Consent::ConsentCheatPanel::_activeView)
      .Field("_unactiveView", &SP::Consent::ConsentCheatPanel::_unactiveView)
      .Operation("OnClick_Reset", &SP::Consent::ConsentCheatPanel::OnClick_Reset)
      .Operation("OnClick_Revoke", &SP::Consent::ConsentCheatPanel::OnClick_Revoke)
      .Operation("OnClick_Update", &SP::Consent::ConsentCheatPanel::OnClick_Update)
      .Operation("OnClick_LoadForm", &SP::Consent::ConsentCheatPanel::OnClick_LoadForm)
      .Operation("OnClick_ShowForm", &SP::Consent::ConsentCheatPanel::OnClick_ShowForm)
      .Operation("UpdateView", &SP::Consent::ConsentCheatPanel::UpdateView)
      .Operation("ControllViewActive", &SP::Consent::ConsentCheatPanel::ControllViewActive);
  registry.Add<OpenAdInspectorButton>("OpenAdInspectorButton").Operation("OnClick", &OpenAdInspectorButton::OnClick);
  registry.Add<NoRewards>("NoRewards")
      .Field("tg", &NoRewards::tg)
      .Operation("OnCheckboxValueChanged", &NoRewards::OnCheckboxValueChanged);

  registry.Add<LogMessageUi>("LogMessageUi")
      .Field("text", &LogMessageUi::text)
      .Field("timeText", &LogMessageUi::timeText)
      .Field("logTypeText", &LogMessageUi::logTypeText)
      .Field("logTypeIcon", &LogMessageUi::logTypeIcon)
      .Operation("ShowMessage", &LogMessageUi::ShowMessage)
      .Operation("ShowStackTrace", &LogMessageUi::ShowStackTrace)
      .Operation("SwapText", &LogMessageUi::SwapText)
      .Operation("Zoom", &LogMessageUi::Zoom)
      .Operation("CopyToClipboard", &LogMessageUi::CopyToClipboard);
  // The registered name "template" maps to template_, because the word is reserved in C++.
  // CopyToClipboard is overloaded, so the cast selects the version that copies all shown messages;
  // the one taking a Message is not registered. Show, Include and Exclude are not listed either:
  // the per-type methods, each taking one bool, stand in for them.
  registry.Add<LogMessagesUi>("LogMessagesUi")
      .Field("template", &LogMessagesUi::template_)
      .Field("zoomed", &LogMessagesUi::zoomed)
      .Operation("UpdateMessages", &LogMessagesUi::UpdateMessages)
      .Operation("ShowLogs", &LogMessagesUi::ShowLogs)
      .Operation("ShowWarnings", &LogMessagesUi::ShowWarnings)
      .Operation("ShowErros", &LogMessagesUi::ShowErros)
      .Operation("ShowAsserts", &LogMessagesUi::ShowAsserts)
      .Operation("ShowExceptions", &LogMessagesUi::ShowExceptions)
      .Operation("HideZoom", &LogMessagesUi::HideZoom)
      .Operation("CopyToClipboard", static_cast<void (LogMessagesUi::*)()>(&LogMessagesUi::CopyToClipboard))
      .Operation("Clear", &LogMessagesUi::Clear);

  registry.Enum<UiConsole::InitMode>("UiConsole.InitMode", {{"Awake", UiConsole::InitMode::Awake},
                                                           {"Start", UiConsole::InitMode::Start},
                                                           {"OnPersistInit", UiConsole::InitMode::OnPersistInit}});
  registry.Add<UiConsole>("UiConsole")
      .Field("initMode", &UiConsole::initMode)
      .Field("linePfb", &UiConsole::linePfb)
      .Field("linesRoot", &UiConsole::linesRoot)
      .Operation("WriteLine", &UiConsole::WriteLine);
  registry.Add<ShowFPS>("ShowFPS").Field("text", &ShowFPS::text);
  registry.Add<SimpleFpsMeter>("SimpleFpsMeter");

  registry.Add<SetFontTool>("SetFontTool")
      .Field("font", &SetFontTool::font)
      .Field("ignoreTags", &SetFontTool::ignoreTags)
      .Operation("FindDifferentFonts", &SetFontTool::FindDifferentFonts);
  registry.Add<EnableOnDebug>("EnableOnDebug").Field("debug", &EnableOnDebug::debug);

  // These statics belong to no component instance, so destroying the objects would not clear them.
  // The listener's ResetStatics also stops the capture, so the next viewer has to start it again,
  // which its OnEnable does.
  registry.AddResetHook([] {
    LogMessagesListener::ResetStatics();
    UiConsole::ResetStatics();
  });

  using QuorSubmodules::QuorCommon::General::Installers::MonetizationInstaller;
  // The installer is given a function, so it can bind the cheat service without naming this
  // module. Nothing in the body runs at registration; container and original arrive with the call.
  MonetizationInstaller::SetCheatServiceBinding(
      [](engine::DiContainer& container, std::shared_ptr<engine::Template> original) {
        // The panels' services, injected when the overlay opens a panel.
        container.RegisterInjector<Panels::Notifications::NotificationsCheatPanel>();
        // A panel takes its services through a method such as DailyEventsPanel::Construct. A new
        // panel that needs a service has to be added to this list as well as to the registry
        // above.
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::Ads::AdsCheatPanel>();
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::Consent::ConsentCheatPanel>();
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::Scenes::ScenesCheatPanel>();
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::Popups::PopupsCheatPanel>();
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::Languages::LangCheatPanel>();
        // This panel tests its service for null before using it; with none, the label stays as it
        // was and a click does nothing.
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::DailyEvents::DailyEventsPanel>();
        // AsSelf binds the service under its own type. NonLazy has it built without waiting for a
        // first request, so the overlay exists even if nothing resolves it. The template pointer
        // is a by-value parameter, so it can be moved into the factory, and must not be read after
        // that.
        container.Bind<CheatService>()
            .AsSelf()
            .FromFactory(QuorSubmodules::QuorCommon::General::Installers::FromTemplate<CheatService>(
                std::move(original), "_cheatService", "CheatService"))
            .NonLazy();
      });
}

// Associates the CheatToolList type and its file extension with CheatToolList::Load. The loader is
// added to this context's resources only, so each context that loads such a list needs this call
// first.
void InstallDevtools(engine::Context& context) {
  context.resources().RegisterLoader(typeid(CheatToolList), {CheatToolList::kExtension}, &CheatToolList::Load);
}
