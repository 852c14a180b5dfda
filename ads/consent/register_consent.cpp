/*
 * Makes the button known to the type registry with two named operations; the names are literal
 * strings, so renaming a C++ method leaves them unchanged.
 */
#include "ads/consent/register_consent.h"

#include "ads/consent/consent_revoke_button.h"
#include "engine/core/reflect/type_registry.h"

void RegisterConsentComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  registry.Add<Consent::ConsentRevokeButton>("ConsentRevokeButton")
      .Operation("UpdateButton", &Consent::ConsentRevokeButton::UpdateButton)
      .Operation("OnClick_Revoke", &Consent::ConsentRevokeButton::OnClick_Revoke);
}
