/*
 * Asks the player whether to retry and reports the answer once the panel has faded out; both
 * buttons go through Hide.
 */
#include "ads/glue/no_internet_ui.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void NoInternetUi::Awake() {
  if (bntYes) bntYes->onClick.AddListener([this] { Hide(Result::TryAgain); });
  if (btnNo) btnNo->onClick.AddListener([this] { Hide(Result::Cancel); });
}

void NoInternetUi::OnEnable() {
  if (canvasGroup) canvasGroup->alpha = 1.f;
  // A leftover handle would make Hide return early.
  hideAnimCoroutine = {};
}

void NoInternetUi::Show(std::function<void(Result)> onClosed) {
  // Only the latest caller gets the answer.
  _onClosed.Clear();
  if (onClosed) _onClosed.Add(std::move(onClosed));
  gameObject().SetActive(true);
}

void NoInternetUi::Hide(Result result) {
  if (hideAnimCoroutine) return;
  hideAnimCoroutine = StartCoroutine(HideAnim(result));
}

engine::Routine NoInternetUi::HideAnim(Result result) {
  float t = 0.f;
  while (true) {
    co_await engine::NextFrame();
    t += engine::Time::unscaledDeltaTime();
    // A hideAnimTime of 0 gives full progress on the first frame, avoiding a division by zero.
    const float progress = hideAnimTime > 0 ? std::clamp(t / hideAnimTime, 0.f, 1.f) : 1.f;
    if (canvasGroup) canvasGroup->alpha = 1.f - progress;
    if (t >= hideAnimTime) break;
  }
  // Cleared and hidden before the answer, because the listener may call Show again at once.
  hideAnimCoroutine = {};
  gameObject().SetActive(false);
  _onClosed.Invoke(result);
}
