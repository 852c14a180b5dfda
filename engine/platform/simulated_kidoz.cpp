/*
 * Decides the outcome of a load when it is asked for and posts the notice to the SDK thread, due
 * after the latency. Initialisation takes another path: Init sets a due time and Tick raises the
 * answer on its caller's thread. Loads fail until that answer was a success, so Tick has to run
 * first. Shows hand their closing work to the shown_ slot, which Tick also drives.
 */
#include "engine/platform/simulated_kidoz.h"

#include <utility>

#include "engine/core/current.h"
#include "engine/net/network_status.h"

namespace engine {

using detail::SdkNow;

SimulatedKidoz::SimulatedKidoz(detail::SdkThread& thread, detail::SimulatedNetworkConfig config)
    : thread_(thread), config_(config) {}

void SimulatedKidoz::Init(const std::string& developerId, const std::string& /*securityToken*/) {
  ++initCalls_;
  developerId_ = developerId;
  initDue_ = SdkNow() + config_.latency;
}

// The lambda holds the notice by reference, so this object must live until the posted call has
// run.
void SimulatedKidoz::Post(SyncMulticast<const kidoz::Text&>& notice, kidoz::Text text, double due) {
  thread_.Post(due, [&notice, text = std::move(text)] { notice.Invoke(text); });
}

void SimulatedKidoz::Load(SyncMulticast<const kidoz::Text&>& loaded, SyncMulticast<const kidoz::Text&>& failed) {
  ++loads_;
  const bool reachable = Current<NetworkStatus>().isReachable();
  const double due = SdkNow() + config_.latency;
  // Being offline fails with an empty text, whether initialised or not; online but uninitialised
  // gives the same text as a missed fill.
  if (initialized_ && reachable && detail::Fills(config_.fill))
    Post(loaded, kidoz::Text("ok"), due);
  else
    Post(failed, reachable ? kidoz::Text("No offers.") : kidoz::Text(), due);
}

void SimulatedKidoz::LoadBanner(bool /*autoShow*/, kidoz::BannerPosition /*position*/) {
  ++loads_;
  const bool filled = initialized_ && Current<NetworkStatus>().isReachable() && detail::Fills(config_.fill);
  // A filled load counts at once, before its notice is due, and a later failed load leaves the
  // flag set.
  bannerLoaded_ = bannerLoaded_ || filled;
  if (filled)
    Post(bannerLoaded, kidoz::Text("ok"), SdkNow() + config_.latency);
  else
    Post(bannerLoadFailed, kidoz::Text("No offers."), SdkNow() + config_.latency);
}

void SimulatedKidoz::LoadInterstitial(bool /*autoShow*/) { Load(interstitialLoaded, interstitialLoadFailed); }

void SimulatedKidoz::LoadRewarded(bool /*autoShow*/) { Load(rewardedLoaded, rewardedLoadFailed); }

void SimulatedKidoz::ShowBanner() {
  if (bannerLoaded_)
    bannerVisible_ = true;
  else
    Post(bannerShowFailed, kidoz::Text("Not loaded."), SdkNow());
}

void SimulatedKidoz::CloseBanner() {
  bannerVisible_ = false;
  Post(bannerClosed, kidoz::Text("closed"), SdkNow());
}

void SimulatedKidoz::ShowInterstitial() {
  const double now = SdkNow();
  Post(interstitialShown, kidoz::Text("shown"), now);
  shown_.Show(now, config_.showTime, [this] { Post(interstitialClosed, kidoz::Text("closed"), SdkNow()); });
}

void SimulatedKidoz::ShowRewarded() {
  const double now = SdkNow();
  if (config_.showFail) {
    Post(rewardedShowFailed, kidoz::Text("Simulated show failure."), now);
    return;
  }
  Post(rewardedShown, kidoz::Text("shown"), now);
  // The reward settings are read at the close, so a change while the ad is open still counts. A
  // close at 12 with rewardLate 1.5 posts the closed notice for 12 and the reward for 13.5.
  shown_.Show(now, config_.showTime, [this] {
    const double at = SdkNow();
    const bool earned = config_.reward;
    if (earned && config_.rewardLate <= 0) Post(rewardReceived, kidoz::Text("reward"), at);
    Post(rewardedClosed, kidoz::Text("closed"), at);
    if (earned && config_.rewardLate > 0) Post(rewardReceived, kidoz::Text("reward"), at + config_.rewardLate);
  });
}

void SimulatedKidoz::Tick(double now) {
  shown_.Tick(now);
  if (initDue_ < 0 || now < initDue_) return;
  // Cleared before the handlers run, so an Init called from one of them keeps its new due time.
  initDue_ = -1;
  initialized_ = !config_.initFail;
  if (initialized_)
    onInitSuccess.Invoke(kidoz::Text("success"));
  else
    onInitError.Invoke(kidoz::Text("Simulated initialisation failure."));
}

}  // namespace engine
