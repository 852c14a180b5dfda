// CheatService: the developer overlay. When its object is made it settles whether the overlay
// shows (a development build always; else the stored flag, which an unlisted device has reset
// to 0 first) and builds the tool bar from every CheatToolList under "CheatPanels"; a tool
// click opens the panel template "CheatPanels/<id>" through the app container (at most one
// panel lives) and closes the tool bar. Main thread. Shown by tests/cheat_service_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "devtools/cheat_service/base_cheat_panel.h"
#include "devtools/cheat_service/btn_cheat_tool.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/di/fwd.h"

namespace Quor_common::Cheats {

class CheatService final : public engine::Behaviour {
 public:
  static constexpr const char* CHEAT_SERVICE_PREFS_KEY = "Qw7Rt2Yu9Io4Pa6Sd";  // int: 1 enabled, 0 not
  static constexpr const char* CHEAT_PANELS_DIR = "CheatPanels";

  engine::Ref<engine::GameObject> _toolBar;                // holds the tool buttons
  engine::Ref<engine::GameObject> _canvas;                 // active exactly while enabled
  engine::Ref<Core::BtnCheatTool> _btnCheatToolReference;  // the template button in the tool bar
  engine::Ref<engine::Transform> _cheatPanelsParent;       // opened panels go here

  bool IsEnabled() const { return _isEnabled; }
  void Enable();
  void Disable();
  void Toggle();
  void OpenToolBar();
  void CloseToolBar();
  void CheatToolClick(std::string id);
  // The app container's service, for components placed outside its template; none without one.
  static std::shared_ptr<CheatService> FromAppContainer();

 protected:
  void Awake() override;

 private:
  void SetEnabled(bool enabled);
  void BuildToolBar();

  engine::DiContainer* _diContainer = nullptr;  // the app container, taken when a panel opens
  bool _isEnabled = false;
  engine::Ref<Panels::BaseCheatPanel> _openedCheatPanel;
};

}  // namespace Quor_common::Cheats
