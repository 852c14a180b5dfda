#include "devtools/register_devtools.h"

#include "devtools/console/show_fps.h"
#include "devtools/console/simple_fps_meter.h"
#include "devtools/console/ui_console.h"
#include "devtools/log_viewer/log_message_ui.h"
#include "devtools/log_viewer/log_messages_listener.h"
#include "devtools/log_viewer/log_messages_ui.h"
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
#include "services/bootstrap/detail/service_objects.h"
#include "services/bootstrap/monetization_installer.h"

void RegisterDevtoolsComponents(engine::TypeRegistry& registry) {
  using namespace Quor_common::Cheats;

  registry.Enum<Core::SwypeType>("SwypeType", {{"None", Core::SwypeType::None},
                                              {"Up", Core::SwypeType::Up},
                                              {"Down", Core::SwypeType::Down},
                                              {"Left", Core::SwypeType::Left},
                                              {"Right", Core::SwypeType::Right},
                                              {"Tap", Core::SwypeType::Tap}});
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
  registry.Add<Panels::BaseCheatPanel>("BaseCheatPanel")
      .Operation("Open", &Panels::BaseCheatPanel::Open)
      .Operation("Close", &Panels::BaseCheatPanel::Close);
  registry.Add<Core::CheatBtnForTrustedDevice>("CheatBtnForTrustedDevice");
  registry.Add<Core::KonamiCodeCatcher>("KonamiCodeCatcher")
      .Field("_konameCodeSwypes", &Core::KonamiCodeCatcher::_konameCodeSwypes)
      .Operation("EnableCheats", &Core::KonamiCodeCatcher::EnableCheats);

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

  registry.AddResetHook([] {
    LogMessagesListener::ResetStatics();
    UiConsole::ResetStatics();
  });

  using QuorSubmodules::QuorCommon::General::Installers::MonetizationInstaller;
  MonetizationInstaller::SetCheatServiceBinding(
      [](engine::DiContainer& container, std::shared_ptr<engine::Template> original) {
        container.Bind<CheatService>()
            .AsSelf()
            .FromFactory(QuorSubmodules::QuorCommon::General::Installers::detail::FromTemplate<CheatService>(
                std::move(original), "_cheatService", "CheatService"))
            .NonLazy();
      });
}

void InstallDevtools(engine::Context& context) {
  context.resources().RegisterLoader(typeid(CheatToolList), {CheatToolList::kExtension}, &CheatToolList::Load);
}
