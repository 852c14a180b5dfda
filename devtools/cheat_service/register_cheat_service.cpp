/*
 * Makes the overlay's components known to the engine by name, together with the fields and
 * operations that may be reached that way. The gesture enum is registered ahead of the catcher,
 * whose sequence field is made of its values.
 */
#include "devtools/cheat_service/register_cheat_service.h"

#include "devtools/cheat_service/base_cheat_panel.h"
#include "devtools/cheat_service/btn_cheat_tool.h"
#include "devtools/cheat_service/cheat_btn_for_trusted_device.h"
#include "devtools/cheat_service/cheat_service.h"
#include "devtools/cheat_service/konami_code_catcher.h"
#include "engine/core/reflect/type_registry.h"

void RegisterCheatServiceComponents(engine::TypeRegistry& registry) {
  using namespace Quor_common::Cheats;

  // None is listed with the gestures, but the catcher drops it on release, so a sequence that
  // contains None cannot match.
  registry.Enum<Core::SwypeType>("SwypeType", {{"None", Core::SwypeType::None},
                                              {"Up", Core::SwypeType::Up},
                                              {"Down", Core::SwypeType::Down},
                                              {"Left", Core::SwypeType::Left},
                                              {"Right", Core::SwypeType::Right},
                                              {"Tap", Core::SwypeType::Tap}});
  // An unset _btnCheatToolReference leaves the tool bar without generated buttons, while the rest
  // of the service still works.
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
  // The id and the callback are not exposed here, because Init supplies them when the tool bar is
  // built.
  registry.Add<Core::BtnCheatTool>("BtnCheatTool").Field("_text", &Core::BtnCheatTool::_text);
  registry.Add<Panels::BaseCheatPanel>("BaseCheatPanel")
      .Operation("Open", &Panels::BaseCheatPanel::Open)
      .Operation("Close", &Panels::BaseCheatPanel::Close);
  // It has no fields to set: the service comes through Construct or, failing that, from the app
  // container in Start.
  registry.Add<Core::CheatBtnForTrustedDevice>("CheatBtnForTrustedDevice");
  // A replacement sequence needs ten entries to match. EnableCheats toggles, so calling it while
  // the overlay is shown hides it.
  registry.Add<Core::KonamiCodeCatcher>("KonamiCodeCatcher")
      .Field("_konameCodeSwypes", &Core::KonamiCodeCatcher::_konameCodeSwypes)
      .Operation("EnableCheats", &Core::KonamiCodeCatcher::EnableCheats);
}
