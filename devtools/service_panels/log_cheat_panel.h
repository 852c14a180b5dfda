// LogCheatPanel: a free text log in an input field; ClearLog leaves the blue "Log cleared".
// Shown by tests/service_panels_test.cpp.
#pragma once

#include <string>

#include "devtools/cheat_service/base_cheat_panel.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"

namespace Quor_common::Cheats::Panels::Log {

class LogCheatPanel final : public BaseCheatPanel {
 public:
  engine::Ref<engine::InputField> _ifLog;

  void Log(const std::string& text);
  void ClearLog();

 private:
  std::string _sb;
};

}  // namespace Quor_common::Cheats::Panels::Log
