/*
 * Forwards each ad request to the house-ad view and, when there is none, answers the caller itself
 * so that nobody waits for a callback that never comes. Init stores the formats that
 * IsReadyForShow later checks. The Show methods do not repeat that check, so callers should ask
 * for readiness first.
 */
#include "ads/backfill/back_fill_implementation.h"

#include <algorithm>
#include <utility>

#include "ads/backfill/cross_promo_localizator.h"
#include "engine/core/log.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::BackFill {

// A second call replaces the list of formats. _inited is set even without a view, which is why
// IsReadyForShow tests the view as well.
void BackFillImplementation::Init(const std::vector<AdsType>& adsTypes) {
  _initedAdsTypes = adsTypes;
  _inited = true;
  if (_crossPromoAdsView)
    _crossPromoAdsView->Init();
  else
    engine::Debug::LogWarning("BackFill: the ad service has no house-ad view; no house ad can show");
  engine::Debug::Log("CrossPromo lang - " + CrossPromo::CrossPromoLocalizator().CurrentLangCode().value_or(""));
}

bool BackFillImplementation::HasType(AdsType type) const {
  return std::find(_initedAdsTypes.begin(), _initedAdsTypes.end(), type) != _initedAdsTypes.end();
}

bool BackFillImplementation::IsReadyForShow(AdsType adsType) const {
  return _inited && _crossPromoAdsView && HasType(adsType);
}

// False means no reward was earned. The callback may be empty, so it is tested before the call.
void BackFillImplementation::ShowReward(std::function<void(bool)> closeCallback) {
  if (_crossPromoAdsView)
    _crossPromoAdsView->ShowReward(std::move(closeCallback));
  else if (closeCallback)
    closeCallback(false);
}

void BackFillImplementation::ShowRewardedInterstitial(std::function<void(bool)> closeCallback) {
  if (_crossPromoAdsView)
    _crossPromoAdsView->ShowRewardedInterstitial(std::move(closeCallback));
  else if (closeCallback)
    closeCallback(false);
}

// Here the callback carries no result, so a missing view looks like a closed ad to the caller.
void BackFillImplementation::ShowInterstitial(std::function<void()> closeCallback) {
  if (_crossPromoAdsView)
    _crossPromoAdsView->ShowInterstitial(std::move(closeCallback));
  else if (closeCallback)
    closeCallback();
}

void BackFillImplementation::ShowBanner() {
  if (_crossPromoAdsView) _crossPromoAdsView->ShowBanner();
}

void BackFillImplementation::HideBanner() {
  if (_crossPromoAdsView) _crossPromoAdsView->HideBanner();
}

engine::Vector2 BackFillImplementation::GetBannerSize() {
  return _crossPromoAdsView ? _crossPromoAdsView->GetBannerSize() : engine::Vector2{0, 0};
}

// Asks the view's windows each time; no showing state is kept here that could go stale.
bool BackFillImplementation::IsExecutionNow(AdsType type) const {
  return _crossPromoAdsView && _crossPromoAdsView->IsWindowActive(type);
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::BackFill

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo {

void CrossPromoImplementation::Init(const std::vector<AdsType>& adsTypes) {
  _initedAdsTypes = adsTypes;
  _inited = true;
  if (_crossPromoAdsView) _crossPromoAdsView->Init();
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo
