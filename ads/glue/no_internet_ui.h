// NoInternetUi: the no-connection panel of the rewarded-ad button. Show replaces every close
// handler and activates the panel; a press of either button fades the group out over
// hideAnimTime of unscaled time (a second press meanwhile is ignored), then deactivates the
// panel and raises OnClosed with the choice. Main thread. Shown by tests/ads_button_test.cpp.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

class NoInternetUi final : public engine::Behaviour {
 public:
  enum class Result { TryAgain = 0, Cancel = 1 };

  float hideAnimTime = 0.25f;                  // seconds of unscaled time
  engine::Ref<engine::CanvasGroup> canvasGroup;  // fades out; may be none
  engine::Ref<engine::Button> bntYes;            // try again
  engine::Ref<engine::Button> btnNo;             // cancel

  void Show(std::function<void(Result)> onClosed);
  void Hide(Result result);
  engine::Multicast<Result>& OnClosed() { return _onClosed; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine HideAnim(Result result);

  engine::Coroutine hideAnimCoroutine;
  engine::Multicast<Result> _onClosed;
};
