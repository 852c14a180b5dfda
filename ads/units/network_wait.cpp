/*
 * Holds back an adapter's start until the network is reachable, and looks up the ad settings of
 * the target store. One flag guards the wait from Start until Run sees a connection.
 */
#include "ads/units/network_wait.h"

#include <utility>

#include "engine/core/current.h"
#include "engine/net/network_status.h"
#include "services/app_config/store_id.h"

void NetworkWait::Start(engine::Behaviour& player, std::function<void()> onReachable) {
  if (_running) return;
  // Set before the routine starts, because Run can finish inside StartCoroutine when the network
  // is already up; setting it afterwards would leave it true for good.
  _running = true;
  _cor_waitForInternet = player.StartCoroutine(Run(std::move(onReachable)));
  // An empty handle with the flag still set means no routine is running, so a later Start may try
  // again.
  if (!_cor_waitForInternet && _running) _running = false;
}

engine::Routine NetworkWait::Run(std::function<void()> onReachable) {
  while (!engine::Current<engine::NetworkStatus>().isReachable()) co_await engine::WaitForSecondsRealtime(0.5f);
  // Cleared before the continuation, which may therefore start a new wait.
  _running = false;
  _cor_waitForInternet = {};
  if (onReachable) onReachable();
}

const QuorSubmodules::QuorCommon::App::MobileStoreConfig& StoreConfigOf(
    const QuorSubmodules::QuorCommon::App::AppConfig& appConfig) {
  return appConfig.MobileStoreConfigs.at(QuorSubmodules::QuorCommon::StoreImplementations::Stores::TargetStore::StoreId());
}

const QuorSubmodules::QuorCommon::App::MobileStoreConfig* FindStoreConfig(
    const QuorSubmodules::QuorCommon::App::AppConfig& appConfig) {
  auto it = appConfig.MobileStoreConfigs.find(QuorSubmodules::QuorCommon::StoreImplementations::Stores::TargetStore::StoreId());
  return it == appConfig.MobileStoreConfigs.end() ? nullptr : &it->second;
}
