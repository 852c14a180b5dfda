/*
 * Plays a popup's show and hide animations and guards closing with one flag, _isReadyToClose. Open
 * stores the callback and starts the tweens; the end of the panel's slide opens the gate. Close
 * shuts it again and runs HideAnimation, which reports the result once the hiding time has passed.
 * The references to panel, items and images may be empty, and empty ones are skipped.
 */
#include "services/popups/base_popup.h"

#include <utility>

#include "engine/tween/ease.h"
#include "engine/tween/graphics_tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/general/tween_extentions.h"

namespace Quor_common::PopupsService {

using Quor_common::General::Extentions::Tween::TweenExtentions;

// Popups open while the time scale is 0 (the settings, the hint dialog), so they run on real time.
constexpr bool kRealTime = true;

void BasePopup::Open(std::function<void(PopupCloseResult)> closeCallback) {
  _closeCallback = std::move(closeCallback);
  ShowAnimation();
}

void BasePopup::Close(PopupCloseResult result) {
  if (!_isReadyToClose) return;
  // Shut at once, so a second Close during the hiding is ignored and the first result stands,
  // unless UnlockForClosing reopens the gate.
  _isReadyToClose = false;
  StartCoroutine(HideAnimation(result));
}

void BasePopup::ShowAnimation() {
  for (const auto& item : _showByTweenItems) {
    if (!item) continue;
    item->SetLocalScale(engine::Vector3::zero());
    // The delay equals the slide's length, so items grow once the panel has arrived: with 0.75 s
    // they run from 0.75 to 1.5 s.
    engine::TweenScale(*item, engine::Vector3::one(), _showTime)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(_showTime)
        .SetUpdate(kRealTime);
  }
  for (const auto& image : _showByAlphaItems) {
    if (!image) continue;
    // A zero duration sets the starting alpha; the second call fades from there, in half the show
    // time.
    TweenExtentions::SetAlpha(*image, 0.f, 0.f);
    TweenExtentions::SetAlpha(*image, 1.f, _showTime / 2.f).SetUpdate(kRealTime);
  }
  if (_bgBlackImage) {
    TweenExtentions::SetAlpha(*_bgBlackImage, 0.f, 0.f);
    TweenExtentions::SetAlpha(*_bgBlackImage, _bgShowedAlphaValue, _showTime).SetUpdate(kRealTime);
  }
  // With no panel there is no slide whose end could open the gate, so it is opened here; otherwise
  // Close would stay refused.
  if (!_rootTransform) {
    OnCompleteShowingAnimation();
    return;
  }
  _rootTransform->SetLocalPosition({0.f, _hiddenLocalPositionY, 0.f});
  engine::TweenLocalMove(*_rootTransform, engine::Vector3::zero(), _showTime)
      .SetEase(engine::Ease::OutBack)
      .SetUpdate(kRealTime)
      .OnComplete([this] { OnCompleteShowingAnimation(); });
}

void BasePopup::OnCompleteShowingAnimation() { _isReadyToClose = true; }

engine::Routine BasePopup::HideAnimation(PopupCloseResult result) {
  for (const auto& item : _showByTweenItems)
    if (item) engine::TweenScale(*item, engine::Vector3::zero(), _hideTime).SetUpdate(kRealTime);
  for (const auto& image : _showByAlphaItems) {
    if (!image) continue;
    TweenExtentions::SetAlpha(*image, 1.f, 0.f);
    TweenExtentions::SetAlpha(*image, 0.f, _hideTime).SetUpdate(kRealTime);
  }
  if (_bgBlackImage) {
    TweenExtentions::SetAlpha(*_bgBlackImage, _bgShowedAlphaValue, 0.f);
    TweenExtentions::SetAlpha(*_bgBlackImage, 0.f, _hideTime).SetUpdate(kRealTime);
  }
  if (_rootTransform)
    engine::TweenLocalMove(*_rootTransform, {0.f, _hiddenLocalPositionY, 0.f}, _hideTime)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(kRealTime);
  // The end is timed, not taken from the tweens, so hide tweens must not last longer than
  // _hideTime.
  co_await engine::WaitForSecondsRealtime(_hideTime);
  co_await engine::NextFrame();
  // Called through a copy, because the callback may call Open again, which replaces _closeCallback
  // while the function is still running.
  if (auto callback = _closeCallback) callback(result);
}

}  // namespace Quor_common::PopupsService
