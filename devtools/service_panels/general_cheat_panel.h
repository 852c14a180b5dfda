// GeneralCheatPanel: the application, system and video facts of the device, rebuilt into its
// input field each time the panel is enabled; KillPrefs deletes every stored key (the overlay's
// own flag too). Shown by tests/service_panels_test.cpp.
#pragma once

#include <string>

#include "devtools/cheat_service/base_cheat_panel.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"

namespace Quor_common::Cheats::Panels::General {

class GeneralCheatPanel final : public BaseCheatPanel {
 public:
  engine::Ref<engine::InputField> _appInfo;  // receives the report

  void KillPrefs();
  static std::string Report();

 protected:
  void OnEnable() override;
};

}  // namespace Quor_common::Cheats::Panels::General
