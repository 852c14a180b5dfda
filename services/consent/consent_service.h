// IConsentService / IConsentServiceDebug / ConsentService: the consent facade, a plain object
// bound as itself, both contracts and the initialisation hook. Constuct (so spelt) keeps the
// main-thread executor and the routine host. There is no consent back end to ask yet, so
// Initialize starts no consent loop. Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>

#include "services/general/global_coroutine_player.h"
#include "services/general/i_main_thread_executor.h"

namespace QuorSubmodules::QuorCommon::Consent {

class IConsentService {
 public:
  virtual ~IConsentService() = default;
};

class IConsentServiceDebug {
 public:
  virtual ~IConsentServiceDebug() = default;
};

class ConsentService final : public IConsentService, public IConsentServiceDebug {
 public:
  void Constuct(std::shared_ptr<General::IMainThreadExecutor> mainThreadExecutor,
                std::shared_ptr<General::GlobalCoroutinePlayer> coroutinePlayer) {
    _mainThreadExecutor = std::move(mainThreadExecutor);
    _coroutinePlayer = std::move(coroutinePlayer);
  }
  void Initialize() {}

 private:
  std::shared_ptr<General::IMainThreadExecutor> _mainThreadExecutor;
  std::shared_ptr<General::GlobalCoroutinePlayer> _coroutinePlayer;
};

}  // namespace QuorSubmodules::QuorCommon::Consent
