// IAppOpenEventDispatcher / AppOpenEventDispatcher: the app-open ad dispatcher, bound for first
// use; the ad service's construction is its first user. It keeps the routine host it is given.
// Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>

#include "services/general/global_coroutine_player.h"

namespace QuorSubmodules::QuorCommon::AdsService {

class IAppOpenEventDispatcher {
 public:
  virtual ~IAppOpenEventDispatcher() = default;
};

class AppOpenEventDispatcher final : public IAppOpenEventDispatcher {
 public:
  void Construct(std::shared_ptr<General::GlobalCoroutinePlayer> coroutinePlayer) {
    _coroutinePlayer = std::move(coroutinePlayer);
  }

 private:
  std::shared_ptr<General::GlobalCoroutinePlayer> _coroutinePlayer;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService
