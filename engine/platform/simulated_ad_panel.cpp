/*
 * Matches two independent panels to the state of the simulated SDKs, one for a full-screen ad and
 * one for the consent form. Each pass reads what is on screen, then removes a panel that is no
 * longer needed or builds one that is absent. The buttons call back into the SDKs, and the panel
 * itself goes on a later pass, once the SDK reports nothing shown.
 */
#include "engine/platform/simulated_ad_panel.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/ad_panel_view.h"
#include "engine/platform/simulated_consent.h"
#include "engine/platform/simulated_kidoz.h"
#include "engine/platform/simulated_mobile_ads.h"
#include "engine/platform/simulated_unity_ads.h"
#include "engine/platform/simulated_yandex_ads.h"

namespace engine {

namespace {

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::RewardedInterstitial: return "rewarded interstitial";
    case AdFormat::AppOpen: return "app-open";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

}  // namespace

void SimulatedAdPanel::Sync(SimulatedMobileAds& ads, SimulatedYandexAds& yandex, SimulatedUnityAds& unityAds,
                            SimulatedKidoz& kidoz, SimulatedConsent& consent) {
  // Comes first because the ad part below returns early when no ad is shown.
  SyncConsent(consent);
  std::string label;
  std::function<void()> close;
  // The order of these tests is the priority: if both a mobile ad and a Kidoz ad are up, the panel
  // names the mobile ad and its button closes that one.
  if (FullScreenAd* shown = ads.shownAd()) {
    label = std::string("Simulated ") + FormatName(shown->format()) + " ad";
    close = [&ads] { ads.CloseShownAd(); };
  } else if (yandex.adShown()) {
    label = "Simulated Yandex ad";
    close = [&yandex] { yandex.CloseShownAd(); };
  } else if (unityAds.adShown()) {
    label = "Simulated Unity Ads ad";
    close = [&unityAds] { unityAds.CloseShownAd(); };
  } else if (kidoz.adShown()) {
    label = "Simulated Kidoz ad";
    close = [&kidoz] { kidoz.CloseShownAd(); };
  }
  // An empty `close` doubles as the sign that no network has an ad on screen.
  if (!close) {
    if (panel_) Destroy(panel_.get());
    panel_ = {};
    closeButton_ = {};
    return;
  }
  IAdPanelView* view = CurrentSlot<IAdPanelView>::instance;
  // An open panel is kept as built, so a call per frame does not rebuild it. With no view
  // installed, the next call tries again.
  if (panel_ || !view) return;
  AdPanelDef def{.name = "SimulatedAd", .sortingOrder = 32000, .text = label + "\n(no real advert)", .textSize = 64};
  def.buttons.push_back({"Close", {0, 300}, Color(0.75f, 0.25f, 0.25f, 1.f), std::move(close)});
  std::vector<GameObject*> buttons;
  panel_ = view->Build(std::move(def), buttons);
  // Relies on Build filling `buttons` in the order of def.buttons; at() throws if the list is
  // shorter.
  closeButton_ = buttons.at(0);
}

void SimulatedAdPanel::SyncConsent(SimulatedConsent& consent) {
  if (!consent.isFormShown()) {
    if (consentPanel_) Destroy(consentPanel_.get());
    consentPanel_ = {};
    acceptButton_ = {};
    declineButton_ = {};
    return;
  }
  IAdPanelView* view = CurrentSlot<IAdPanelView>::instance;
  if (consentPanel_ || !view) return;
  // One sorting step higher than the ad panel's 32000, so the form has the higher order when both
  // are open.
  AdPanelDef def{.name = "SimulatedConsentForm",
                 .sortingOrder = 32001,
                 .text = "Simulated consent form\n\nMay this app and its ad partners use your data to show personalised ads?",
                 .textSize = 60};
  // The lambdas hold a reference to the consent object, which must therefore outlive the panel.
  def.buttons.push_back({"Accept", {0, 500}, Color(0.2f, 0.5f, 0.3f, 1.f), [&consent] { consent.AnswerForm(true); }});
  def.buttons.push_back({"Decline", {0, 300}, Color(0.35f, 0.35f, 0.4f, 1.f), [&consent] { consent.AnswerForm(false); }});
  std::vector<GameObject*> buttons;
  consentPanel_ = view->Build(std::move(def), buttons);
  acceptButton_ = buttons.at(0);
  declineButton_ = buttons.at(1);
}

}  // namespace engine
