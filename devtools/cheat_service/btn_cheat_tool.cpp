/*
 * Keeps a panel id together with a callback and passes the id on at a click; before Init has
 * supplied a callback, a click does nothing.
 */
#include "devtools/cheat_service/btn_cheat_tool.h"

#include "engine/core/game_object.h"

namespace Quor_common::Cheats::Core {

void BtnCheatTool::Init(std::string cheatPanelId, std::function<void(const std::string&)> callback) {
  _cheatPanelId = std::move(cheatPanelId);
  _clickCallback = std::move(callback);
  if (_text) _text->SetText(_cheatPanelId);
  gameObject().SetActive(true);
}

void BtnCheatTool::OnPointerClick(engine::PointerEventData&) {
  if (_clickCallback) _clickCallback(_cheatPanelId);
}

}  // namespace Quor_common::Cheats::Core
