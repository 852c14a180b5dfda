// NetworkFixture: the world and container of the network adapter tests: the simulated device
// (settings given per test), an app configuration made in code with unit ids for every network,
// the app-open dispatcher, the routine host and the main-thread dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/core/app_open_event_dispatcher.h"
#include "ads/tests/ads_test_world.h"
#include "engine/di/di_container.h"
#include "services/app_config/app_config_provider.h"
#include "services/bootstrap/service_objects.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/main_thread_dispatcher.h"

namespace ads_test {

// Returns its public field by reference, so a test that edits config changes what later calls of
// AppConfig() show, without a new binding.
class FixedConfig final : public QuorSubmodules::QuorCommon::App::Provider::IAppConfigProvider {
 public:
  const QuorSubmodules::QuorCommon::App::AppConfig& AppConfig() const override { return config; }
  QuorSubmodules::QuorCommon::App::AppConfig config;
};

inline QuorSubmodules::QuorCommon::App::AppConfig NetworkConfig() {
  using namespace QuorSubmodules::QuorCommon::App;
  AppConfig config;
  // Indexing the map creates the Google Play entry, the only one in this configuration; a lookup
  // for another store finds nothing. The fields not set below keep their defaults.
  MobileStoreConfig& gp = config.MobileStoreConfigs[StoreId::STORE_GOOGLEPLAY];
  gp.Yandex_idInterstitial = "y-inter";
  gp.Yandex_idReward = "y-reward";
  gp.Yandex_idBanner = "y-banner";
  gp.Yandex_idAppOpen = "y-open";
  gp.UnityAds_gameId = "u-game";
  gp.UnityAds_useTestMode = true;
  gp.UnityAds_idInterstitial = "u-inter";
  gp.UnityAds_idReward = "u-reward";
  gp.UnityAds_idBanner = "u-banner";
  gp.Kidoz_publisherId = "k-publisher";
  gp.Kidoz_securityToken = "k-secret-token";
  return config;
}

// The member order matters: the world is built before the provider and the container, and
// destruction runs in reverse, so the container goes first while the configuration and the world
// it refers to still exist.
class NetworkFixture : public ::testing::Test {
 protected:
  // Only the device settings are passed on; the priority host keeps the default of WorldSettings,
  // where nothing listens.
  explicit NetworkFixture(std::vector<std::string> device = {}) : ads({.device = std::move(device)}) {
    using namespace QuorSubmodules::QuorCommon;
    using General::Installers::OnNewObject;
    provider->config = NetworkConfig();
    container.Bind<engine::DiContainer>().FromInstance(&container).AsSelf();
    // The container gets a raw pointer here, and the fixture's shared_ptr keeps the object alive
    // for as long as the container exists.
    container.Bind<FixedConfig>().FromInstance(provider.get()).As<App::Provider::IAppConfigProvider>();
    container.Bind<AdsService::AppOpenEventDispatcher>().AsSelf().As<AdsService::IAppOpenEventDispatcher>();
    container.Bind<General::GlobalCoroutinePlayer>().AsSelf().FromFactory(
        OnNewObject<General::GlobalCoroutinePlayer>("GlobalCoroutinePlayer"));
    container.Bind<General::MainThreadDispatcher>().As<General::IMainThreadExecutor>().FromFactory(
        OnNewObject<General::MainThreadDispatcher>("MainThreadDispatcher"));
    // Build comes after the last binding, and the derived test's own constructor body runs later
    // still, so it can resolve services at once.
    container.Build();
  }
  // Gives a writable reference into the provider's own configuration, for tests that blank or
  // change an id. Edit it before the code under test reads the value, since a copy already taken
  // would not follow.
  QuorSubmodules::QuorCommon::App::MobileStoreConfig& Store() {
    return provider->config.MobileStoreConfigs[QuorSubmodules::QuorCommon::App::StoreId::STORE_GOOGLEPLAY];
  }
  std::shared_ptr<QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer> Player() {
    return container.Resolve<QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer>();
  }
  std::shared_ptr<QuorSubmodules::QuorCommon::General::IMainThreadExecutor> Executor() {
    return container.Resolve<QuorSubmodules::QuorCommon::General::IMainThreadExecutor>();
  }
  // Counts log lines equal to the whole text, not lines containing it; each comparison adds 0 or
  // 1. With the lines "a", "ab", "a", Count("a") is 2.
  int Count(const std::string& text) {
    int n = 0;
    for (const std::string& t : ads.log().Texts()) n += t == text;
    return n;
  }

  AdsWorld ads;
  std::shared_ptr<FixedConfig> provider = std::make_shared<FixedConfig>();
  engine::DiContainer container;
};

}  // namespace ads_test
