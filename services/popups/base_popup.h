// BasePopup: the root component of every popup template. Open plays the show animation (the
// panel slides in from _hiddenLocalPositionY, items pop in after it, the background dims); only
// once the slide has ended does Close start the hide animation, whose end (after _hideTime and
// one frame) calls the close callback with the result. All of it runs on real time, so a popup
// also opens and closes while the time scale is 0. Main thread.
// Shown by tests/popup_service_test.cpp.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "services/popups/popup_id.h"

namespace Quor_common::PopupsService::Buttons {
class PopupCloseButton;
}

namespace Quor_common::PopupsService {

class BasePopup : public engine::Behaviour {
 public:
  float _showTime = 0.75f;                // seconds
  float _hideTime = 0.5f;                 // seconds
  float _hiddenLocalPositionY = -2000.f;  // local units below the shown place
  engine::Ref<engine::Image> _bgBlackImage;
  float _bgShowedAlphaValue = 0.75f;  // 0..1
  engine::Ref<engine::Transform> _rootTransform;
  engine::Ref<Buttons::PopupCloseButton> _defaultCloseButton;  // Escape
  engine::Ref<Buttons::PopupCloseButton> _returnCloseButton;   // Return and keypad Enter
  std::vector<engine::Ref<engine::Transform>> _showByTweenItems;
  std::vector<engine::Ref<engine::Image>> _showByAlphaItems;

  void Open(std::function<void(PopupCloseResult)> closeCallback);
  void Close(PopupCloseResult result);
  void LockForClosing() { _isReadyToClose = false; }
  void UnlockForClosing() { _isReadyToClose = true; }
  Buttons::PopupCloseButton* EscapeCloseButton() const { return _defaultCloseButton.get(); }
  Buttons::PopupCloseButton* ReturnCloseButton() const { return _returnCloseButton.get(); }
  bool isReadyToClose() const { return _isReadyToClose; }

 protected:
  virtual void ShowAnimation();
  virtual void OnCompleteShowingAnimation();
  virtual engine::Routine HideAnimation(PopupCloseResult result);

 private:
  std::function<void(PopupCloseResult)> _closeCallback;
  bool _isReadyToClose = false;
};

}  // namespace Quor_common::PopupsService
