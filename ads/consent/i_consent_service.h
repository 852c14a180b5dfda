// IConsentService: the consent facade the game and the AdMob source see; IConsentServiceDebug:
// the back end for the developer panels; IConsentImplementation: a consent back end. OnUpdate
// is raised after every consent-information result, form-show result and debug reset.
// Main thread. Shown by tests/consent_service_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/core/multicast.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/i_main_thread_executor.h"

namespace QuorSubmodules::QuorCommon::Consent {

class IConsentImplementation {
 public:
  virtual ~IConsentImplementation() = default;
  virtual engine::Multicast<>& OnUpdateStatus() = 0;
  virtual bool IsNeedRevokeButton() const = 0;
  virtual void Init(std::shared_ptr<General::IMainThreadExecutor> mainThreadExecutor,
                    std::shared_ptr<General::GlobalCoroutinePlayer> player) = 0;
  virtual void Revoke() = 0;
  virtual std::string DebugStatus() const = 0;
  virtual void DebugReset() = 0;
  virtual void DebugUpdate() = 0;
  virtual void DebugLoadForm() = 0;
  virtual void DebugShowForm() = 0;
};

class IConsentService {
 public:
  virtual ~IConsentService() = default;
  // The handlers live on the back end's OnUpdateStatus; none without a back end.
  virtual engine::Multicast<>::Token AddOnUpdate(std::function<void()> handler) = 0;
  virtual void RemoveOnUpdate(engine::Multicast<>::Token token) = 0;
  virtual bool IsNeedForThisStore() const = 0;
  virtual bool IsNeedRevokeButton() const = 0;
  virtual void Revoke() = 0;
};

class IConsentServiceDebug {
 public:
  virtual ~IConsentServiceDebug() = default;
  virtual IConsentImplementation* Implementation() const = 0;
};

}  // namespace QuorSubmodules::QuorCommon::Consent
