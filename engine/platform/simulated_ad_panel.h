// SimulatedAdPanel: what the screen shows while a simulated SDK has something on screen. A
// full-screen ad of a network: a dark full-screen panel on top of everything, in light text,
// saying which network's simulated ad it is, with a close button that closes the ad as the
// player would (the first network with an ad on screen). A shown consent form: a dark panel
// with the form's question and Accept and Decline buttons that answer it. Each lives on a
// persistent object made when it opens and destroyed when it closes, built by the current
// IAdPanelView (none installed: nothing is shown). Main thread.
// Shown by tests/simulated_mobile_ads_test.cpp.
#pragma once

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class SimulatedMobileAds;
class SimulatedYandexAds;
class SimulatedUnityAds;
class SimulatedKidoz;
class SimulatedConsent;

class SimulatedAdPanel {
 public:
  // Once per frame: makes or removes the panels to match the ad and the form on screen.
  void Sync(SimulatedMobileAds& ads, SimulatedYandexAds& yandex, SimulatedUnityAds& unityAds, SimulatedKidoz& kidoz,
            SimulatedConsent& consent);
  bool isShown() const { return static_cast<bool>(panel_); }
  GameObject* closeButton() const { return closeButton_.get(); }
  bool isConsentShown() const { return static_cast<bool>(consentPanel_); }
  GameObject* acceptButton() const { return acceptButton_.get(); }
  GameObject* declineButton() const { return declineButton_.get(); }

 private:
  void SyncConsent(SimulatedConsent& consent);

  Ref<GameObject> panel_;
  Ref<GameObject> closeButton_;
  Ref<GameObject> consentPanel_;
  Ref<GameObject> acceptButton_;
  Ref<GameObject> declineButton_;
};

}  // namespace engine
