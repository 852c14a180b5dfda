/*
 * Opening loads a template, instantiates it and puts it on the back of _popupsQueue together with
 * its callback. The closure passed to the popup's Open leads back to OnPopupClosed, which destroys
 * the object, drops the entry and then calls the callback. Update and ClosePopups merely ask the
 * back entry to close; its removal comes later through that same closure.
 */
#include "services/popups/popup_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/di/instantiate_injected.h"
#include "engine/input/input.h"
#include "foundation/general/string_xts.h"
#include "services/popups/popup_close_button.h"

namespace Quor_common::PopupsService {

using Quor_common::General::Extentions::StringXts;

BasePopup* PopupService::OpenPopup(PopupId popupId, std::function<void(PopupCloseResult)> closeCallback) {
  const std::string name = QuorSubmodules_Data::QuorCommon::PopupsService::NameOf(popupId);
  std::shared_ptr<engine::Template> original = engine::Resources::Load<engine::Template>(POPUPS_RESOURCE_PATH + name);
  if (!original || !original->root() || !original->root()->GetComponent<BasePopup>()) {
    StringXts::LogEditor(fmt::format("Achtung! Popup {0} not found. Abort...", name));
    // closeCallback is dropped uncalled on this path, so a caller learns of the failure from the
    // null result alone.
    return nullptr;
  }
  engine::Transform* parent = _popupsSceneWp ? _popupsSceneWp.get() : &transform();
  engine::GameObject* made = _diContainer ? engine::InstantiateInjected(*_diContainer, *original, parent)
                                          : engine::Instantiate(*original, parent);
  BasePopup* popup = made ? made->GetComponent<BasePopup>() : nullptr;
  if (!popup) return nullptr;
  // The entry goes in before Open so that a close reported from inside Open would already find it.
  _popupsQueue.emplace_back(popup, std::move(closeCallback));
  popup->Open([this, popup](PopupCloseResult result) { OnPopupClosed(popup, result); });
  if (_canvas) _canvas->gameObject().SetActive(true);
  OnPopupOpened.Invoke(popupId);
  return popup;
}

void PopupService::OnPopupClosed(BasePopup* popup, PopupCloseResult result) {
  // The popup that closed ends, wherever it sits in the stack.
  auto it = std::find_if(_popupsQueue.rbegin(), _popupsQueue.rend(),
                         [popup](const auto& entry) { return entry.first.address() == popup; });
  if (it == _popupsQueue.rend()) return;
  // base() of a reverse iterator lies one past its element: for a match at index 1, it.base() is
  // index 2 and next(it).base() is index 1, the entry to erase.
  auto entry = std::next(it).base();
  if (BasePopup* alive = entry->first.get()) engine::Destroy(&alive->gameObject());
  // Moved out because erase destroys the entry, and called after the canvas switch, so that a
  // callback opening another popup keeps the canvas active.
  std::function<void(PopupCloseResult)> callback = std::move(entry->second);
  _popupsQueue.erase(entry);
  if (_popupsQueue.empty() && _canvas) _canvas->gameObject().SetActive(false);
  if (callback) callback(result);
  engine::Resources::UnloadUnusedAssets();
}

void PopupService::ClosePopups() {
  if (_popupsQueue.empty()) return;
  if (BasePopup* top = _popupsQueue.back().first.get()) top->Close(PopupCloseResult::Cancel);
}

std::vector<BasePopup*> PopupService::OpenPopups() const {
  std::vector<BasePopup*> popups;
  for (const auto& [popup, callback] : _popupsQueue) popups.push_back(popup.get());
  return popups;
}

void PopupService::Update() {
  if (_popupsQueue.empty()) return;
  BasePopup* top = _popupsQueue.back().first.get();
  if (!top) return;
  Buttons::PopupCloseButton* escape = top->EscapeCloseButton();
  Buttons::PopupCloseButton* ret = top->ReturnCloseButton();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && escape) escape->SimulateClick();
  if ((engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter)) && ret)
    ret->SimulateClick();
}

}  // namespace Quor_common::PopupsService
