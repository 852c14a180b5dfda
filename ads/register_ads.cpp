#include "ads/register_ads.h"

#include "ads/admob/admob_implementation.h"
#include "ads/consent/consent_revoke_button.h"
#include "ads/core/ads_service.h"
#include "ads/core/monetization_bindings.h"
#include "ads/glue/ads_button.h"
#include "ads/glue/no_internet_ui.h"
#include "engine/core/reflect/type_registry.h"
#include "services/bootstrap/monetization_installer.h"

void RegisterAdsComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;

  registry.Add<AdsService::AdsService>("AdsService");
  registry.Add<Consent::ConsentRevokeButton>("ConsentRevokeButton")
      .Operation("UpdateButton", &Consent::ConsentRevokeButton::UpdateButton)
      .Operation("OnClick_Revoke", &Consent::ConsentRevokeButton::OnClick_Revoke);
  registry.Add<NoInternetUi>("NoInternetUi")
      .Field("hideAnimTime", &NoInternetUi::hideAnimTime)
      .Field("canvasGroup", &NoInternetUi::canvasGroup)
      .Field("bntYes", &NoInternetUi::bntYes)
      .Field("btnNo", &NoInternetUi::btnNo);
  registry.Add<AdsButton>("AdsButton")
      .Field("maxWaitForRewardTime", &AdsButton::maxWaitForRewardTime)
      .Field("waitPanel", &AdsButton::waitPanel)
      .Field("waitProgressBar", &AdsButton::waitProgressBar)
      .Field("noInternetPanel", &AdsButton::noInternetPanel)
      .Field("onRewardEvent", &AdsButton::onRewardEvent)
      .Operation("ShowAd", &AdsButton::ShowAd)
      .Operation("GetReward", &AdsButton::GetReward);

  General::Installers::MonetizationInstaller::SetBindings(AdsService::AdsMonetizationBindings());

  registry.AddResetHook([] {
    AdsButton::NoRewardedAds = false;
    QuorSubmodules::QuorAds::AdmobImplementation::ResetState();
  });
}
