#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/mediation/ads_service.h"
#include "ads/tests/network_fixture.h"

namespace QuorSubmodules::QuorCommon::AdsService {
namespace {

using ::testing::ElementsAre;
using AdsType = Quor_common::AdsService::AdsType;

// An app configuration without the target store's settings: the service says which store is
// missing and still serves the house ads instead of failing to start.
using AdsServiceStore = ads_test::NetworkFixture;

TEST_F(AdsServiceStore, WithoutTheTargetStoresSettingsOnlyTheHouseAdsServe) {
  provider->config.MobileStoreConfigs.clear();
  provider->config.MobileStoreConfigs[App::StoreId::STORE_HUAWEI] = {};
  auto* service = ads.world().CreateWith<AdsService>("AdsService");
  service->Construct(std::shared_ptr<engine::DiContainer>(std::shared_ptr<engine::DiContainer>(), &container));
  std::vector<std::string> ids;
  for (const auto& source : service->Implementations()) ids.push_back(source->ImplId());
  EXPECT_THAT(ids, ElementsAre("BackFill"));
  EXPECT_THAT(ads.log().Errors(),
              ElementsAre("AdsService: the app configuration has no MobileStoreConfigs entry for STORE_GOOGLEPLAY; only "
                          "the house ads will serve"));
  service->Init({AdsType::Reward});
  ads.StepFor(2.f);
  ASSERT_EQ(service->ImplementationsToTrack().size(), 1u);
  EXPECT_EQ(service->ImplementationsToTrack()[0]->ImplId(), "BackFill");
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::AdsService
