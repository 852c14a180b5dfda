/*
 * Turns a button press into a rewarded ad. ShowAd decides between an instant reward, the wait for
 * an ad and the offline panel, whose retry answer leads back into ShowAd; WaitForReward then polls
 * the ad service once per frame and hands over to its show call.
 */
#include "ads/glue/ads_button.h"

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/network_status.h"
#include "foundation/utils/plon_utils.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/root/simple_quest.h"

void AdsButton::ShowAd() {
  if (NoRewardedAds) {
    onRewardEvent.Invoke();
    return;
  }
  SimpleQuest* quest = SimpleQuest::Instance();
  const bool inTutor = quest && quest->Checkpoints() && quest->Checkpoints()->GetLocalSceneCheckPoint("InTutor");
  if (engine::Current<engine::NetworkStatus>().isReachable() || inTutor) {
    StartCoroutine(WaitForReward());
    return;
  }
  if (!noInternetPanel) {
    engine::Debug::LogError("AdsButton: no noInternetPanel is set on " + gameObject().name());
    return;
  }
  // The panel answers later, so the button is held by a reference that is tested first.
  engine::Ref<AdsButton> self = this;
  noInternetPanel->Show([self](NoInternetUi::Result result) {
    if (result == NoInternetUi::Result::TryAgain && self) self->ShowAd();
  });
}

engine::Routine AdsButton::WaitForReward() {
  SimpleQuest* quest = SimpleQuest::Instance();
  AdsServiceDecorator* ads = quest ? quest->AdsService() : nullptr;
  if (!ads) co_return;
  const float start = engine::Time::unscaledTime();
  // An ad that is ready at once skips the loop, and the wait panel never appears.
  while (!ads->IsReadyForShow_RealAd(Quor_common::AdsService::AdsType::Reward)) {
    PlonUtils::ControllActive(waitPanel.get(), true);
    const float waited = engine::Time::unscaledTime() - start;
    if (waitProgressBar) waitProgressBar->fillAmount = waited / maxWaitForRewardTime;
    // Running out of time only ends the wait: the show request below is still made, and its answer
    // decides the reward.
    if (waited >= maxWaitForRewardTime) {
      PlonUtils::ControllActive(waitPanel.get(), false);
      break;
    }
    co_await engine::NextFrame();
  }
  engine::Ref<AdsButton> self = this;
  ads->ShowReward([self](bool rewarded) {
    if (!self) return;
    PlonUtils::ControllActive(self->waitPanel.get(), false);
    if (rewarded) self->onRewardEvent.Invoke();
  });
}
