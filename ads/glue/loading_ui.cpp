/*
 * Runs the loading bar and the interstitial screen built on it. The base coroutine adds up its own
 * time and calls the end callback; the derived class wraps that callback to start the close
 * button's timer first. Close then reports to OnClosed.
 */
#include "ads/glue/loading_ui.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/persist/persist_game_object.h"

// A waitTime of 0 or less returns false and never calls onLoadingEnd, with the screen already
// active.
bool LoadingUi::StartLoadingAnim(std::function<void()> onLoadingEnd, float waitTime) {
  gameObject().SetActive(true);
  if (waitTime <= 0) {
    engine::Debug::LogError("Wait time should be a positive number! waitTime=" + fmt::format("{}", waitTime));
    return false;
  }
  StartCoroutine(ProgressAnimation(std::move(onLoadingEnd), waitTime));
  return true;
}

engine::Routine LoadingUi::ProgressAnimation(std::function<void()> onLoadingEnd, float waitTime) {
  float time = 0;
  if (progress) progress->SetFillAmount(0);
  while (true) {
    // Tested before the pause, so a pause requested after the last step no longer delays the end.
    if (time >= waitTime) {
      if (onLoadingEnd) onLoadingEnd();
      co_return;
    }
    if (!Paused()) {
      if (progress) progress->SetFillAmount(time / waitTime);
      // A 2 s stall counts as 0.25 s, so a 3 s wait takes at least 12 steps.
      time += std::clamp(engine::Time::unscaledDeltaTime(), 0.f, 0.25f);
    }
    co_await engine::NextFrame();
  }
}

InterstitialLoadingUi* InterstitialLoadingUi::Instance() {
  if (_inst) return _inst.get();
  engine::GameObject* root = PersistGameObject::GetGm("UI");
  if (!root) throw std::runtime_error("InterstitialLoadingUi: no persistent root \"UI\"");
  // A failed search is not remembered; the next call looks again.
  _inst = root->GetComponentInChildren<InterstitialLoadingUi>(true);
  return _inst.get();
}

bool InterstitialLoadingUi::StartLoadingAnim(std::function<void()> onLoadingEnd, float waitTime) {
  // A timer left from an earlier run would show the close button in the middle of the new loading.
  if (_closeButtonWait) StopCoroutine(_closeButtonWait);
  _closeButtonWait = {};
  if (closeButton) closeButton->SetActive(false);
  return LoadingUi::StartLoadingAnim(
      [this, onLoadingEnd = std::move(onLoadingEnd)] {
        _closeButtonWait = StartCoroutine(ShowCloseButtonLater());
        if (onLoadingEnd) onLoadingEnd();
      },
      waitTime);
}

engine::Routine InterstitialLoadingUi::ShowCloseButtonLater() {
  co_await engine::WaitForSecondsRealtime(2.f);
  if (closeButton) closeButton->SetActive(true);
  _closeButtonWait = {};
}

void InterstitialLoadingUi::Close() {
  gameObject().SetActive(false);
  if (OnClosed) OnClosed();
}

// The base releases only this screen's own pause; other requesters keep theirs.
void InterstitialLoadingUi::ResetToDefaults() {
  LoadingUi::ResetToDefaults();
  OnClosed = nullptr;
  ForceClose = false;
}
