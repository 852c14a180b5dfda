/*
 * Picks the ad sources for the target store by running the step registered for its id. Google
 * Play's step adds the AdMob source and then the back fill; the other listed stores add nothing.
 * Build stores the container first because the step reads it.
 */
#include "ads/core/ads_implementations_set_builder.h"

#include "ads/admob/admob_implementation.h"
#include "ads/core/back_fill_implementation.h"
#include "engine/di/di_container.h"

namespace QuorSubmodules::QuorCommon::AdsService {

std::vector<std::shared_ptr<IAdsImplementation>> AdsImplementations::Create(engine::DiContainer& container) {
  return {std::make_shared<QuorSubmodules::QuorAds::AdmobImplementation>(container)};
}

AdsImplementationsSetBuilder::Sources AdsImplementationsSetBuilder::Build(engine::DiContainer& container) {
  _diContainer = &container;
  _externalCmdsService = container.TryResolve<ExternalCmds::IExternalCmdsService>();
  // Cleared so that a repeated Build starts afresh: for Google Play the list again holds two
  // sources, not four.
  _implementations.clear();
  // The table is filled once and its Google Play step captures this, so it works on this builder
  // object.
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
  // An id without an entry leaves the list empty, just like a store whose step does nothing.
  if (step != _storeBuilder.end()) step->second();
  return _implementations;
}

void AdsImplementationsSetBuilder::GooglePlayStore() {
  for (std::shared_ptr<IAdsImplementation>& network : AdsImplementations::Create(*_diContainer))
    _implementations.push_back(std::move(network));
  _implementations.push_back(std::make_shared<Implementations::BackFillImplementation>());
}

}  // namespace QuorSubmodules::QuorCommon::AdsService
