/*
 * Holds the wrapper's null check and its interstitial call, which logs and completes without
 * requesting an advert.
 */
#include "quest/ads/ads_service_decorator.h"

#include <utility>

#include "engine/core/log.h"

AdsServiceDecorator::AdsServiceDecorator(std::shared_ptr<Quor_common::AdsService::IAdsService> adsService)
    : adsService_(std::move(adsService)) {
  // Tests the member, since the parameter is empty after the move.
  ENGINE_ASSERT(adsService_ != nullptr, "AdsServiceDecorator: no ad service to wrap");
}

void AdsServiceDecorator::ShowInterstitialWithLoading(const std::function<void()>& onComplete) {
  engine::Debug::Log("ShowInterstitialSometimes: ShowSometimes");
  // The cooldown changes only the log; completion follows either way.
  if (adsService_->IsInterstitialOnCooldown())
    engine::Debug::Log("ShowInterstitialSometimes: SKIP - interstitial on cooldown");
  if (onComplete) onComplete();
}
