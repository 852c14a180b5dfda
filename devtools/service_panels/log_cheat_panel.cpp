/*
 * Keeps the whole log in _sb and rewrites the field from it at each entry, so text logged before a
 * field is assigned is not lost.
 */
#include "devtools/service_panels/log_cheat_panel.h"

#include "foundation/general/string_xts.h"

namespace Quor_common::Cheats::Panels::Log {

void LogCheatPanel::Log(const std::string& text) {
  _sb += text + "\n";
  if (_ifLog) _ifLog->SetText(_sb);
}

void LogCheatPanel::ClearLog() {
  _sb.clear();
  Log(Quor_common::General::Extentions::StringXts::Color("Log cleared", engine::Color::blue()));
}

}  // namespace Quor_common::Cheats::Panels::Log
