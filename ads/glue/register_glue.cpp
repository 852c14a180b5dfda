/*
 * Publishes the loading screens, the no-connection panel and the ad button to the type registry,
 * pairing string names with member pointers. The registered names are separate from the C++ ones,
 * so renaming a member here leaves its registered name unchanged until the string is edited too.
 * One reset hook is added beside the types for the state that is static and so belongs to no
 * component.
 */
#include "ads/glue/register_glue.h"

#include "ads/glue/ads_button.h"
#include "ads/glue/loading_ui.h"
#include "ads/glue/no_internet_ui.h"
#include "engine/core/reflect/type_registry.h"

void RegisterGlueComponents(engine::TypeRegistry& registry) {
  registry.Add<LoadingUi>("LoadingUi")
      .Field("progress", &LoadingUi::progress)
      .Operation("ResetToDefaults", &LoadingUi::ResetToDefaults);
  registry.Add<InterstitialLoadingUi>("InterstitialLoadingUi")
      .Field("progress", &InterstitialLoadingUi::progress)
      .Field("closeButton", &InterstitialLoadingUi::closeButton)
      .Field("defaultLoadingTime", &InterstitialLoadingUi::defaultLoadingTime)
      .Operation("OnCloseBtn", &InterstitialLoadingUi::OnCloseBtn)
      .Operation("Close", &InterstitialLoadingUi::Close)
      .Operation("ResetToDefaults", &InterstitialLoadingUi::ResetToDefaults);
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
  // Static values outlive the objects of a run. NoRewardedAds left at true would make ShowAd in
  // the next run grant a reward at once, without an ad.
  registry.AddResetHook([] {
    AdsButton::NoRewardedAds = false;
    InterstitialLoadingUi::ResetInstance();
  });
}
