/*
 * Links clicks to popups: a close button passes its fixed result to BasePopup::Close, and an open
 * button asks the popup service for a popup and waits for the result in a callback. Both fetch
 * missing services in Awake and tolerate their absence when clicked.
 */
#include "services/popups/popup_close_button.h"

#include <array>
#include <string>

#include "services/general/scene_injection.h"
#include "services/popups/popup_service.h"

namespace QuorSubmodules_Data::QuorCommon::PopupsService {

std::string NameOf(PopupId id) {
  switch (id) {
    case PopupId::None: return "None";
    case PopupId::PushRequest: return "PushRequest";
    case PopupId::DoYouWantToLogin: return "DoYouWantToLogin";
    case PopupId::AlreadyRated: return "AlreadyRated";
    case PopupId::NoSignal: return "NoSignal";
  }
  // Reached for a value outside the enum, which is named by its number: 42 gives "42".
  return std::to_string(static_cast<int>(id));
}

}  // namespace QuorSubmodules_Data::QuorCommon::PopupsService

namespace Quor_common::PopupsService::Buttons {

using QuorSubmodules::QuorCommon::Sounds::SoundType;

void PopupCloseButton::Awake() {
  // Services already handed over through Construct are kept.
  if (!_soundService) QuorSubmodules::QuorCommon::General::Installers::InjectFromAppContainer(*this);
}

// Pointer clicks come through here too, so a simulated click has the same effect.
void PopupCloseButton::SimulateClick() {
  if (_basePopup) _basePopup->Close(_popupCloseResult);
  if (_soundService) _soundService->Play("ui-click", SoundType::Sfx);
}

void PopupCloseButton::OnPointerClick(engine::PointerEventData&) { SimulateClick(); }

}  // namespace Quor_common::PopupsService::Buttons

namespace QuorSubmodules::QuorCommon::PopupsService::Buttons {

void PopupOpenButton::Awake() {
  if (!_popupService) General::Installers::InjectFromAppContainer(*this);
}

void PopupOpenButton::OnPointerClick(engine::PointerEventData&) {
  if (_soundService) _soundService->Play("ui-click", Sounds::SoundType::Sfx);
  if (!_popupService) return;
  // The popup may outlast this button, so the callback holds a Ref and tests it on closing instead
  // of capturing this.
  _popupService->Open(_popupId, [self = engine::Ref<PopupOpenButton>(this)](Quor_common::PopupsService::PopupCloseResult result) {
    if (result == Quor_common::PopupsService::PopupCloseResult::Yes && self) self->gameObject().SetActive(false);
  });
}

}  // namespace QuorSubmodules::QuorCommon::PopupsService::Buttons
