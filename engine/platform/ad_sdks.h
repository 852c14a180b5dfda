// AdSdks: the simulated ad network and consent SDKs of the device, installed as the current
// IMobileAds, IYandexAds, IUnityAds, IKidoz and IConsentInformation for its lifetime, with their
// one SDK thread. Its
// EarlyUpdate closes shown ads and forms whose time is over, then hands the due notices to the
// SDK thread, where they run while the frame runs (as a real SDK's do); the frame's end waits for
// them, so work they queue for the main thread runs in this frame's update or the next one. A
// shown ad appears as the simulated ad panel, a shown consent form as the consent panel (where
// the scene system runs). Shown by tests/simulated_mobile_ads_test.cpp.
#pragma once

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/frame_system.h"
#include "engine/platform/detail/sdk_thread.h"
#include "engine/platform/simulated_ad_panel.h"
#include "engine/platform/simulated_consent.h"
#include "engine/platform/simulated_kidoz.h"
#include "engine/platform/simulated_mobile_ads.h"
#include "engine/platform/simulated_unity_ads.h"
#include "engine/platform/simulated_yandex_ads.h"

namespace engine {

class Context;

class AdSdks final : public FrameSystem {
 public:
  explicit AdSdks(const DeviceSettings& settings);
  AdSdks(const AdSdks&) = delete;
  AdSdks& operator=(const AdSdks&) = delete;

  void EarlyUpdate() override;
  void Render() override { thread_.Settle(); }
  // The app went to the background (true) or came back: the SDKs' app-state notices, raised
  // only when the state changes.
  void SetInBackground(bool inBackground);

  SimulatedMobileAds& mobileAds() { return mobileAds_; }
  SimulatedConsent& consent() { return consent_; }
  SimulatedYandexAds& yandex() { return yandex_; }
  SimulatedUnityAds& unityAds() { return unityAds_; }
  SimulatedKidoz& kidoz() { return kidoz_; }
  detail::SdkThread& thread() { return thread_; }
  SimulatedAdPanel& panel() { return panel_; }

 private:
  detail::SdkThread thread_;
  SimulatedMobileAds mobileAds_;
  SimulatedConsent consent_;
  SimulatedYandexAds yandex_;
  SimulatedUnityAds unityAds_;
  SimulatedKidoz kidoz_;
  SimulatedAdPanel panel_;
  bool inBackground_ = false;
  CurrentScope<IMobileAds> adsScope_{&mobileAds_};
  CurrentScope<IConsentInformation> consentScope_{&consent_};
  CurrentScope<yandex::IYandexAds> yandexScope_{&yandex_};
  CurrentScope<unityads::IUnityAds> unityAdsScope_{&unityAds_};
  CurrentScope<kidoz::IKidoz> kidozScope_{&kidoz_};
  CurrentScope<AdSdks> selfScope_{this};
};

// Adds the simulated ad SDKs to the context as an owned frame system.
AdSdks& InstallAdSdks(Context& context);

}  // namespace engine
