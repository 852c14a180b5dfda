// SimulatedAdPanel: what the screen shows while a simulated ad network has a full-screen ad on
// screen: a dark full-screen panel on top of everything saying it is a simulated ad, with a
// close button that closes the ad as the player would (the first network with an ad on screen). It lives on a persistent object made
// when an ad opens and destroyed when it closes. Main thread. Shown by
// tests/simulated_mobile_ads_test.cpp.
#pragma once

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class SimulatedMobileAds;
class SimulatedYandexAds;
class SimulatedUnityAds;
class SimulatedKidoz;

class SimulatedAdPanel {
 public:
  // Once per frame: makes or removes the panel to match the ad on screen.
  void Sync(SimulatedMobileAds& ads, SimulatedYandexAds& yandex, SimulatedUnityAds& unityAds, SimulatedKidoz& kidoz);
  bool isShown() const { return static_cast<bool>(panel_); }
  GameObject* closeButton() const { return closeButton_.get(); }

 private:
  Ref<GameObject> panel_;
  Ref<GameObject> closeButton_;
};

}  // namespace engine
