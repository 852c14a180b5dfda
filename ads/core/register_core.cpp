/*
 * Enters AdsType in the given registry under the text "AdsType", as pairs of text and value. Each
 * text is spelled like its enumerator; a value left out of the list gets no text here.
 */
#include "ads/core/register_core.h"

#include "engine/core/reflect/type_registry.h"
#include "services/ads/ads_type.h"

void RegisterAdsCoreComponents(engine::TypeRegistry& registry) {
  using Quor_common::AdsService::AdsType;

  registry.Enum<AdsType>("AdsType", {{"Unknown", AdsType::Unknown},
                                     {"Banner", AdsType::Banner},
                                     {"Interstitial", AdsType::Interstitial},
                                     {"Reward", AdsType::Reward},
                                     {"RewardedInterstitial", AdsType::RewardedInterstitial},
                                     {"AppOpen", AdsType::AppOpen}});
}
