// ConsentRevokeButton: a button shown while the player can change the consent; a press reopens
// the consent form. It takes the consent service from the app container when it starts,
// subscribes to its updates, and unsubscribes when destroyed. Main thread.
// Shown by tests/consent_service_test.cpp.
#pragma once

#include <memory>

#include "ads/consent/i_consent_service.h"
#include "engine/core/component.h"

namespace QuorSubmodules::QuorCommon::Consent {

class ConsentRevokeButton final : public engine::Behaviour {
 public:
  std::shared_ptr<IConsentService> _consentService;  // from the app container when not given

  void UpdateButton();
  void OnClick_Revoke();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Multicast<>::Token _token = 0;
};

}  // namespace QuorSubmodules::QuorCommon::Consent
