// NetworkWait: the adapters' wait for a reachable network on a routine host: it tests at once,
// then every 0.5 s of real time without limit, forgets its handle and runs the continuation.
// A start while a wait runs is ignored (its continuation is never called). Also
// StoreConfigOf, the target store's ad settings (a missing entry throws std::out_of_range), and
// FindStoreConfig (none for a missing entry).
// Shown by ../yandex/tests/yandex_test.cpp.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "services/app_config/app_config.h"

class NetworkWait {
 public:
  void Start(engine::Behaviour& player, std::function<void()> onReachable);
  bool isWaiting() const { return _running; }

 private:
  engine::Routine Run(std::function<void()> onReachable);

  bool _running = false;
  engine::Coroutine _cor_waitForInternet;
};

const QuorSubmodules::QuorCommon::App::MobileStoreConfig& StoreConfigOf(
    const QuorSubmodules::QuorCommon::App::AppConfig& appConfig);
// The same, or none when the configuration has no entry for the target store.
const QuorSubmodules::QuorCommon::App::MobileStoreConfig* FindStoreConfig(
    const QuorSubmodules::QuorCommon::App::AppConfig& appConfig);
