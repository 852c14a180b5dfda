/*
 * Adds the ad service to a type registry by name, with its house-ad view reference as a named
 * field.
 */
#include "ads/mediation/register_mediation.h"

#include "ads/mediation/ads_service.h"
#include "engine/core/reflect/type_registry.h"

void RegisterMediationComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  registry.Add<AdsService::AdsService>("AdsService")
      .Field("_crossPromoAdsView", &AdsService::AdsService::_crossPromoAdsView);
}
