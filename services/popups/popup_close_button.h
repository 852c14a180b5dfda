// PopupCloseButton / PopupOpenButton: the ready-made popup buttons. A close button asks its popup
// to close with its result (ignored while the popup's gate is shut) and plays "ui-click" either
// way; an open button plays "ui-click" and opens its popup, and hides its own object once that
// popup closes with Yes (the question it asks is answered). Their services come from the app
// container. Main thread. Shown by tests/popup_service_test.cpp.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "services/popups/base_popup.h"
#include "services/sound/sound_service.h"

namespace Quor_common::PopupsService {
class PopupService;
}

namespace Quor_common::PopupsService::Buttons {

class PopupCloseButton final : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  PopupCloseResult _popupCloseResult = PopupCloseResult::Ok;
  engine::Ref<BasePopup> _basePopup;  // the popup it closes

  void Construct(std::shared_ptr<QuorSubmodules::QuorCommon::Sounds::SoundService> soundService) {
    _soundService = std::move(soundService);
  }
  void SimulateClick();
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<QuorSubmodules::QuorCommon::Sounds::SoundService> _soundService;
};

}  // namespace Quor_common::PopupsService::Buttons

namespace QuorSubmodules::QuorCommon::PopupsService::Buttons {

class PopupOpenButton final : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  QuorSubmodules_Data::QuorCommon::PopupsService::PopupId _popupId =
      QuorSubmodules_Data::QuorCommon::PopupsService::PopupId::None;

  void Construct(std::shared_ptr<Quor_common::PopupsService::PopupService> popupService,
                 std::shared_ptr<Sounds::SoundService> soundService) {
    _popupService = std::move(popupService);
    _soundService = std::move(soundService);
  }
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Quor_common::PopupsService::PopupService> _popupService;
  std::shared_ptr<Sounds::SoundService> _soundService;
};

}  // namespace QuorSubmodules::QuorCommon::PopupsService::Buttons
