// AdsButton: the rewarded-ad button. ShowAd (bound to the button's click) checks the network
// (or the active scene's "InTutor" checkpoint), offers a retry through the no-internet panel
// when offline, waits up to maxWaitForRewardTime of unscaled time for a network ad with the wait
// panel and its bar showing, then asks the quest root's ad service for a rewarded ad and raises
// onRewardEvent when the reward was earned. NoRewardedAds (the developer switch) rewards at
// once. Main thread. Shown by tests/ads_button_test.cpp.
#pragma once

#include "ads/glue/no_internet_ui.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

class AdsButton final : public engine::Behaviour {
 public:
  static inline bool NoRewardedAds = false;  // developer switch: every press rewards at once

  float maxWaitForRewardTime = 10.f;              // seconds of unscaled time
  engine::Ref<engine::GameObject> waitPanel;      // shown while waiting for an ad; may be none
  engine::Ref<engine::Image> waitProgressBar;     // fill = waited / maxWaitForRewardTime; may be none
  engine::Ref<NoInternetUi> noInternetPanel;      // shown when offline
  engine::Event<> onRewardEvent;                  // the player got the reward

  void ShowAd();
  void GetReward() { onRewardEvent.Invoke(); }

 private:
  engine::Routine WaitForReward();
};
