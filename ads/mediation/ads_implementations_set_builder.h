// AdsImplementationsSetBuilder: the ad sources of the build's target store, in order. Google
// Play gets the network adapters of AdsImplementations and then the back-fill source over the
// house-ad view; every other store gets none. AdsImplementations::Create makes the network adapters, each given the
// container. Shown by tests/ads_service_test.cpp.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ads/backfill/cross_promo_ads_view.h"
#include "ads/core/i_ads_implementation.h"
#include "engine/di/fwd.h"
#include "services/app_config/store_id.h"
#include "services/external_cmds/external_cmds_service.h"

namespace QuorSubmodules::QuorCommon::AdsService {

class AdsImplementations {
 public:
  AdsImplementations() = delete;
  // The network adapters in build order: AdMob, Yandex, Unity Ads, Kidoz.
  static std::vector<std::shared_ptr<IAdsImplementation>> Create(engine::DiContainer& container);
};

class AdsImplementationsSetBuilder {
 public:
  using Sources = std::vector<std::shared_ptr<IAdsImplementation>>;
  using StoreId = StoreImplementations::Stores::StoreId;

  Sources Build(engine::Ref<Implementations::CrossPromo::CrossPromoAdsView> view, engine::DiContainer& container);

 private:
  void GooglePlayStore();

  engine::Ref<Implementations::CrossPromo::CrossPromoAdsView> _crossPromoAdsView;
  Sources _implementations;
  std::map<StoreId, std::function<void()>> _storeBuilder;
  std::shared_ptr<ExternalCmds::IExternalCmdsService> _externalCmdsService;
  engine::DiContainer* _diContainer = nullptr;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService
