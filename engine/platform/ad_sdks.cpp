/*
 * Drives the simulated ad and consent SDKs from the frame loop over one shared thread. EarlyUpdate
 * ticks them before it pumps, so a notice that a tick posts as already due can leave in the same
 * frame. Render then waits for what was handed over.
 */
#include "engine/platform/ad_sdks.h"

#include <memory>

#include "engine/core/context.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

AdSdks::AdSdks(const DeviceSettings& settings)
    : mobileAds_(thread_, SimulatedAdsConfig::FromSettings(settings)),
      consent_(thread_, SimulatedConsentConfig::FromSettings(settings)),
      yandex_(thread_, detail::SimulatedNetworkConfig::FromSettings(settings, "yandex.")),
      unityAds_(thread_, detail::SimulatedNetworkConfig::FromSettings(settings, "unityads.")),
      kidoz_(thread_, detail::SimulatedNetworkConfig::FromSettings(settings, "kidoz.")) {}

void AdSdks::EarlyUpdate() {
  const double now = Time::realtimeSinceStartupAsDouble();
  mobileAds_.Tick(now);
  consent_.Tick(now);
  yandex_.Tick(now);
  unityAds_.Tick(now);
  kidoz_.Tick(now);
  thread_.Pump(now);
  if (HasCurrent<World>()) panel_.Sync(mobileAds_, yandex_, unityAds_, kidoz_, consent_);
}

void AdSdks::SetInBackground(bool inBackground) {
  // The state starts as foreground, so a first call with false raises nothing, and true, true,
  // false raises one notice each way.
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  mobileAds_.RaiseAppState(inBackground ? AppState::Background : AppState::Foreground);
  yandex_.RaiseAppState(inBackground);
}

AdSdks& InstallAdSdks(Context& context) {
  return context.AddOwnedSystem(std::make_unique<AdSdks>(context.device().settings()));
}

}  // namespace engine
