/*
 * Plays the part of an ad with a window that is just switched on and off. Activation triggers
 * OnEnable, which starts the timed hold of the close button for two formats; Close and Skip end
 * the showing through the one callback given to Init. The link press runs beside this and leaves
 * the window open.
 */
#include "ads/dummy/editor_ads_window.h"

#include <algorithm>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/extensions/animate.h"

namespace Quor_common::AdsService {

void EditorAdsWindow::Init(std::function<void()> onLinkClick, std::function<void(bool)> onClose) {
  _onLinkClick = std::move(onLinkClick);
  _onClose = std::move(onClose);
}

void EditorAdsWindow::Show() { gameObject().SetActive(true); }

// Hides before answering, so a callback that shows the window again is not undone.
void EditorAdsWindow::Close() {
  gameObject().SetActive(false);
  if (_onClose) _onClose(true);
}

void EditorAdsWindow::Skip() {
  gameObject().SetActive(false);
  if (_onClose) _onClose(false);
}

void EditorAdsWindow::OnEnable() {
  if (_adsType == AdsType::Reward) StartCoroutine(HoldClose(2.f));
  if (_adsType == AdsType::Interstitial) StartCoroutine(HoldClose(0.75f));
}

engine::Routine EditorAdsWindow::HoldClose(float seconds) {
  if (_closeButton) _closeButton->interactable = false;
  // The lambda takes its own copy of the reference and tests it at each step, since the bar may be
  // gone before the growth ends.
  engine::Ref<engine::GameObject> bar = _progressBar;
  if (bar) bar->transform().SetLocalScale({0, 1, 1});
  // Made apart from the co_await: GCC 12 destroys a temporary of a co_await expression twice.
  engine::Routine grow = Animate::DoRealTime(seconds, [bar](float, float progress) {
    if (bar) bar->transform().SetLocalScale({progress, 1, 1});
  });
  co_await std::move(grow);
  if (_closeButton) _closeButton->interactable = true;
}

void EditorAdsWindow::OnLinkClick() {
  StartCoroutine(LinkFeedback());
  engine::Application::OpenURL(_url);
  if (_onLinkClick) _onLinkClick();
}

engine::Routine EditorAdsWindow::LinkFeedback() {
  if (!_linkText) co_return;
  engine::Ref<engine::Text> text = _linkText;
  text->color = engine::Color(0, 0, 1, 1);
  co_await engine::WaitForSecondsRealtime(0.25f);
  // The text may have been destroyed during the wait.
  if (!text) co_return;
  const engine::Color from = text->color;
  const engine::Color to(0, 0, 0, 1);
  const float start = engine::Time::realtimeSinceStartup();
  while (true) {
    // Runs from 0 to 1 over 0.1 s: 0.05 s into the fade k is 0.5, halfway to black.
    const float k = std::clamp((engine::Time::realtimeSinceStartup() - start) / 0.1f, 0.f, 1.f);
    if (text) text->color = engine::Color::Lerp(from, to, k);
    if (k >= 1.f) break;
    co_await engine::NextFrame();
  }
}

}  // namespace Quor_common::AdsService
