// PopupService: opens popups from their templates ("Popups/" + PopupId name) through the app
// container, as a stack over every scene; the canvas is active while one is open; Escape and
// Return / keypad Enter click the top popup's close buttons. A popup's close callback runs once
// its hide animation ended and it was destroyed. A component of its template, kept for the app.
// Main thread. Shown by tests/popup_service_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/di/fwd.h"
#include "engine/ui/canvas.h"
#include "services/popups/base_popup.h"

namespace Quor_common::PopupsService {

class PopupService final : public engine::Behaviour {
 public:
  static constexpr const char* POPUPS_RESOURCE_PATH = "Popups/";

  engine::Ref<engine::Transform> _popupsSceneWp;  // parent of new popups
  engine::Ref<engine::Canvas> _canvas;           // active while a popup is open
  engine::Multicast<PopupId> OnPopupOpened;

  void Construct(std::shared_ptr<engine::DiContainer> diContainer) { _diContainer = std::move(diContainer); }

  void Open(PopupId popupId, std::function<void(PopupCloseResult)> closeCallback = {}) {
    Open<BasePopup>(popupId, std::move(closeCallback));
  }
  // The popup as a T, or none (also when it opened from a template of another type).
  template <class T>
  T* Open(PopupId popupId, std::function<void(PopupCloseResult)> closeCallback = {}) {
    return dynamic_cast<T*>(OpenPopup(popupId, std::move(closeCallback)));
  }
  // For scene data: opens the popup of that value.
  void OpenById(int popupId) { Open(static_cast<PopupId>(popupId)); }
  // Asks the top popup to close with Cancel.
  void ClosePopups();
  bool IsAnyPopupOpened() const { return !_popupsQueue.empty(); }
  std::vector<BasePopup*> OpenPopups() const;

 protected:
  void Update() override;

 private:
  BasePopup* OpenPopup(PopupId popupId, std::function<void(PopupCloseResult)> closeCallback);
  void OnPopupClosed(BasePopup* popup, PopupCloseResult result);

  std::vector<std::pair<engine::Ref<BasePopup>, std::function<void(PopupCloseResult)>>> _popupsQueue;  // top last
  std::shared_ptr<engine::DiContainer> _diContainer;
};

}  // namespace Quor_common::PopupsService
