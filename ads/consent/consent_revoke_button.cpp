/*
 * Keeps the button's visibility equal to the service's IsNeedRevokeButton, rechecked at start and
 * at each consent update, and passes presses on to Revoke.
 */
#include "ads/consent/consent_revoke_button.h"

#include "engine/core/game_object.h"
#include "engine/di/di_container.h"
#include "engine/ui/button.h"
#include "foundation/utils/plon_utils.h"
#include "services/bootstrap/app_container.h"

namespace QuorSubmodules::QuorCommon::Consent {

void ConsentRevokeButton::Start() {
  if (!_consentService)
    if (engine::DiContainer* container = TestAds::Core::AppContainer::Get())
      _consentService = container->TryResolve<IConsentService>();
  if (_consentService) _token = _consentService->AddOnUpdate([this] { UpdateButton(); });
  // The subscription reports only later changes, so the present state is applied here. Without a
  // service the button is hidden.
  UpdateButton();
  if (engine::Button* button = GetComponent<engine::Button>()) button->onClick.AddListener(this, &ConsentRevokeButton::OnClick_Revoke);
}

void ConsentRevokeButton::UpdateButton() {
  PlonUtils::ControllActive(&gameObject(), _consentService && _consentService->IsNeedRevokeButton());
}

void ConsentRevokeButton::OnClick_Revoke() {
  if (_consentService) _consentService->Revoke();
}

void ConsentRevokeButton::OnDestroy() {
  // The token stays 0 when nothing was subscribed, and then there is nothing to remove.
  if (_consentService && _token) _consentService->RemoveOnUpdate(_token);
}

}  // namespace QuorSubmodules::QuorCommon::Consent
