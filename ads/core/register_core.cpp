#include "ads/core/register_core.h"

#include "ads/core/ads_service.h"
#include "engine/core/reflect/type_registry.h"
#include "services/ads/ads_type.h"

void RegisterAdsCoreComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  using Quor_common::AdsService::AdsType;

  registry.Enum<AdsType>("AdsType", {{"Unknown", AdsType::Unknown},
                                     {"Banner", AdsType::Banner},
                                     {"Interstitial", AdsType::Interstitial},
                                     {"Reward", AdsType::Reward},
                                     {"RewardedInterstitial", AdsType::RewardedInterstitial},
                                     {"AppOpen", AdsType::AppOpen}});
  registry.Add<AdsService::AdsService>("AdsService")
      .Field("_crossPromoAdsView", &AdsService::AdsService::_crossPromoAdsView);
}
