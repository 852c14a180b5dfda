/*
 * Hands out loaders, ads and banners that share one SDK object's settings, load list, destroy
 * counter and shown slot. A loader decides the result at the request and delivers a ready Ad or a
 * message on the SDK thread after the latency. Showing that ad puts its Dismiss into the shown
 * slot, and ending the show posts the reward and dismissal notices. The objects refer back to the
 * SDK by plain reference, so it has to outlive them.
 */
#include "engine/platform/simulated_yandex_ads.h"

#include <utility>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/net/network_status.h"

namespace engine {

using detail::SdkNow;

// Must be owned by a shared pointer, since Show and Dismiss call shared_from_this. The posted
// notices and the slot's callback hold the ad, so it survives on screen after the caller drops it.
class SimulatedYandexAds::Ad final : public yandex::FullScreenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(SimulatedYandexAds& sdk, yandex::AdKind kind) : sdk_(sdk), kind_(kind) {}
  yandex::AdKind kind() const override { return kind_; }
  void Show() override {
    if (shown_ || destroyed_) return;
    // Marks the ad as used even when the show fails just below, so a second Show does nothing.
    shown_ = true;
    std::shared_ptr<Ad> self = shared_from_this();
    const double now = SdkNow();
    if (sdk_.config_.showFail) {
      sdk_.thread_.Post(now, [self] { self->OnAdFailedToShow.Invoke("Simulated ad failed to show."); });
      return;
    }
    sdk_.thread_.Post(now, [self] { self->OnAdShown.Invoke(); });
    sdk_.shown_.Show(now, sdk_.config_.showTime, [self] { self->Dismiss(); });
  }
  void Destroy() override {
    // Counted once per ad: calling Destroy twice adds 1.
    if (!destroyed_) ++sdk_.destroyed_;
    destroyed_ = true;
  }

 private:
  void Dismiss() {
    std::shared_ptr<Ad> self = shared_from_this();
    const double now = SdkNow();
    // Other kinds are dismissed without a reward whatever the setting says.
    const bool earned = kind_ == yandex::AdKind::Rewarded && sdk_.config_.reward;
    const float late = sdk_.config_.rewardLate;
    // The two reward branches exclude each other. A dismissal at 20 with a delay of 1.5 posts
    // OnAdDismissed for 20 and OnRewarded for 21.5; with 0 the reward is posted ahead of the
    // dismissal.
    if (earned && late <= 0) sdk_.thread_.Post(now, [self] { self->OnRewarded.Invoke(); });
    sdk_.thread_.Post(now, [self] { self->OnAdDismissed.Invoke(); });
    if (earned && late > 0) sdk_.thread_.Post(now + late, [self] { self->OnRewarded.Invoke(); });
  }

  SimulatedYandexAds& sdk_;
  yandex::AdKind kind_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class SimulatedYandexAds::Loader final : public yandex::AdLoader, public std::enable_shared_from_this<Loader> {
 public:
  Loader(SimulatedYandexAds& sdk, yandex::AdKind kind) : sdk_(sdk), kind_(kind) {}
  void LoadAd(const yandex::AdRequestConfiguration& request) override {
    sdk_.loads_.push_back(request.adUnitId);
    std::shared_ptr<Loader> self = shared_from_this();
    const bool reachable = Current<NetworkStatus>().isReachable();
    std::shared_ptr<Ad> ad;
    // The fill chance is drawn last, so a request that is offline or has an empty unit id fails
    // without a draw. The message below names the causes in that same order.
    if (reachable && !request.adUnitId.empty() && detail::Fills(sdk_.config_.fill))
      ad = std::make_shared<Ad>(sdk_, kind_);
    const std::string message = !reachable ? "Network error." : request.adUnitId.empty() ? "Invalid ad unit id." : "No fill.";
    // Capturing self keeps the loader and its handlers alive until the answer, even if the caller
    // has released the loader.
    sdk_.thread_.Post(SdkNow() + sdk_.config_.latency, [self, ad, message] {
      if (ad)
        self->OnAdLoaded.Invoke(ad);
      else
        self->OnAdFailedToLoad.Invoke(message);
    });
  }

 private:
  SimulatedYandexAds& sdk_;
  yandex::AdKind kind_;
};

class SimulatedYandexAds::SimBanner final : public yandex::Banner, public std::enable_shared_from_this<SimBanner> {
 public:
  SimBanner(SimulatedYandexAds& sdk, std::string unitId) : sdk_(sdk), unitId_(std::move(unitId)) {}
  void LoadAd() override {
    sdk_.loads_.push_back(unitId_);
    std::shared_ptr<SimBanner> self = shared_from_this();
    const bool reachable = Current<NetworkStatus>().isReachable();
    // Unlike the loader, a banner does not check its unit id, so an empty one can still fill.
    const bool filled = reachable && detail::Fills(sdk_.config_.fill);
    const std::string message = reachable ? "No fill." : "Network error.";
    sdk_.thread_.Post(SdkNow() + sdk_.config_.latency, [self, filled, message] {
      if (filled)
        self->OnAdLoaded.Invoke();
      else
        self->OnAdFailedToLoad.Invoke(message);
    });
  }
  void Show() override {}
  void Hide() override {}
  // Adds to the same counter as the full-screen ads.
  void Destroy() override { ++sdk_.destroyed_; }

 private:
  SimulatedYandexAds& sdk_;
  std::string unitId_;
};

SimulatedYandexAds::SimulatedYandexAds(detail::SdkThread& thread, detail::SimulatedNetworkConfig config)
    : thread_(thread), config_(config) {}

std::shared_ptr<yandex::AdLoader> SimulatedYandexAds::CreateLoader(yandex::AdKind kind) {
  // The loader needs shared ownership from the start because LoadAd calls shared_from_this.
  return std::make_shared<Loader>(*this, kind);
}

std::shared_ptr<yandex::Banner> SimulatedYandexAds::CreateBanner(const std::string& adUnitId, int /*widthDp*/,
                                                                 int /*heightDp*/, yandex::BannerPosition /*position*/) {
  return std::make_shared<SimBanner>(*this, adUnitId);
}

// A density-independent pixel is one pixel at 160 dpi, so a 320 dpi screen has a scale of 2.
float SimulatedYandexAds::ScreenScale() const { return Screen::dpi() / 160.f; }

int SimulatedYandexAds::ConvertPixelsToDp(int pixels) const {
  // The cast drops the fraction: at a scale of 2, 1081 pixels give 540.5 and so 540.
  return static_cast<int>(static_cast<float>(pixels) / ScreenScale());
}

void SimulatedYandexAds::RaiseAppState(bool inBackground) {
  // The lambda uses this object when it runs, so the object must still exist at that time.
  thread_.Post(SdkNow(), [this, inBackground] { appState_.Invoke(inBackground); });
}

}  // namespace engine
