/*
 * Puts together the list of ad sources for the store the build targets. A table maps each store to
 * a step that appends its sources to a shared list, and Build empties that list, runs the one
 * matching step and returns a copy. The view and the container have to be stored first, because
 * the step reads them from the members.
 */
#include "ads/mediation/ads_implementations_set_builder.h"

#include "ads/admob/admob_implementation.h"
#include "ads/backfill/back_fill_implementation.h"
#include "ads/kidoz/kidoz_implementation.h"
#include "ads/unityads/unity_ads_implementation.h"
#include "ads/yandex/yandex_implementation.h"
#include "engine/di/di_container.h"

namespace QuorSubmodules::QuorCommon::AdsService {

std::vector<std::shared_ptr<IAdsImplementation>> AdsImplementations::Create(engine::DiContainer& container) {
  return {std::make_shared<QuorSubmodules::QuorAds::AdmobImplementation>(container),
          std::make_shared<Implementations::Yandex::YandexImplementation>(container),
          std::make_shared<Implementations::UnityAds::UnityAdsImplementation>(container),
          std::make_shared<Implementations::Kidoz::KidozImplementation>(container)};
}

AdsImplementationsSetBuilder::Sources AdsImplementationsSetBuilder::Build(
    engine::Ref<Implementations::CrossPromo::CrossPromoAdsView> view, engine::DiContainer& container) {
  _crossPromoAdsView = std::move(view);
  _diContainer = &container;
  _externalCmdsService = container.TryResolve<ExternalCmds::IExternalCmdsService>();
  // Without this a second Build would append to the sources of the first.
  _implementations.clear();
  // The table is filled on the first Build only. The Google Play step captures this, so it can run
  // only while the builder lives.
  if (_storeBuilder.empty()) {
    auto nothing = [] {};
    _storeBuilder = {{StoreId::STORE_GOOGLEPLAY, [this] { GooglePlayStore(); }},
                     {StoreId::STORE_APPSTORE, nothing},
                     {StoreId::STORE_AMAZON, nothing},
                     {StoreId::STORE_HUAWEI, nothing},
                     {StoreId::STORE_YANDEX, nothing},
                     {StoreId::STORE_CRAZY, nothing},
                     {StoreId::STORE_PIX, nothing},
                     {StoreId::STORE_DISTRIBUTION, nothing}};
  }
  auto step = _storeBuilder.find(StoreImplementations::Stores::TargetStore::StoreId());
  // A store without an entry gets an empty list, the same as one whose step does nothing.
  if (step != _storeBuilder.end()) step->second();
  return _implementations;
}

void AdsImplementationsSetBuilder::GooglePlayStore() {
  for (std::shared_ptr<IAdsImplementation>& network : AdsImplementations::Create(*_diContainer))
    _implementations.push_back(std::move(network));
  // Appended last, so the house ads come after all the networks in the list.
  _implementations.push_back(std::make_shared<Implementations::BackFill::BackFillImplementation>(_crossPromoAdsView));
}

}  // namespace QuorSubmodules::QuorCommon::AdsService
