/*
 * Plays an ad network in memory: a load picks its result at once from reachability and the fill
 * chance, and the SDK thread delivers it after the latency. A filled load makes an Ad, whose Show
 * registers it as shown_ with an end time. Tick or CloseShownAd then ends it through Closed, which
 * posts the reward and the closed notice. Ads and banners hold a plain reference to the SDK
 * object, so it must outlive them.
 */
#include "engine/platform/simulated_mobile_ads.h"

#include <algorithm>
#include <utility>

#include "engine/core/current.h"
#include "engine/core/time.h"
#include "engine/net/network_status.h"
#include "engine/platform/detail/simulated_network.h"

namespace engine {

SimulatedAdsConfig SimulatedAdsConfig::FromSettings(const DeviceSettings& settings) {
  SimulatedAdsConfig c;
  c.fill = std::clamp(settings.GetFloat("ads.fill", c.fill), 0.f, 1.f);
  c.latency = std::max(0.f, settings.GetFloat("ads.latency", c.latency));
  c.noFillCode = settings.GetInt("ads.error", c.noFillCode);
  c.reward = settings.GetBool("ads.reward", c.reward);
  c.rewardLate = std::max(0.f, settings.GetFloat("ads.rewardlate", c.rewardLate));
  c.showTime = settings.GetFloat("ads.showtime", c.showTime);
  c.showFailCode = settings.GetInt("ads.showfail", c.showFailCode);
  return c;
}

// An ad can be shown once. Posted notices capture a shared pointer to it, so it stays alive until
// they have run even if the caller lets go; this needs the ad to be created by make_shared.
class SimulatedMobileAds::Ad final : public FullScreenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(SimulatedMobileAds& sdk, AdFormat format) : sdk_(sdk), format_(format) {}

  AdFormat format() const override { return format_; }
  bool CanShowAd() const override { return !shown_ && !destroyed_; }
  void Show(std::function<void(const AdReward&)> onReward) override {
    if (!CanShowAd()) return;
    // Set before the failure check, so an ad that failed to show cannot be tried again.
    shown_ = true;
    onReward_ = std::move(onReward);
    const double now = sdk_.Now();
    std::shared_ptr<Ad> self = shared_from_this();
    if (sdk_.config_.showFailCode != 0) {
      AdError error{sdk_.config_.showFailCode, "Simulated ad failed to show."};
      sdk_.thread_.Post(now, [self, error] { self->OnAdFullScreenContentFailed.Invoke(error); });
      return;
    }
    sdk_.thread_.Post(now, [self] { self->OnAdFullScreenContentOpened.Invoke(); });
    sdk_.shown_ = self;
    // Zero stands for no time limit. Shown at 10 with a show time of 2, the ad is due to close at
    // 12.
    sdk_.shownUntil_ = sdk_.config_.showTime > 0 ? now + sdk_.config_.showTime : 0;
  }
  // Bars a later Show; an ad already on screen stays in shown_ and still goes through Closed.
  void Destroy() override { destroyed_ = true; }

  bool rewarded() const { return format_ == AdFormat::Rewarded || format_ == AdFormat::RewardedInterstitial; }
  std::function<void(const AdReward&)> onReward_;

 private:
  SimulatedMobileAds& sdk_;
  AdFormat format_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class SimulatedMobileAds::Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
 public:
  Banner(SimulatedMobileAds& sdk, BannerSize size) : sdk_(sdk), size_(size) {}

  void LoadAd(const AdRequest& /*request*/) override {
    std::shared_ptr<Banner> self = shared_from_this();
    const bool reachable = Current<NetworkStatus>().isReachable();
    const bool filled = reachable && detail::Fills(sdk_.config_.fill);
    // Built in either case, but the posted call reads it just when the load was not filled.
    AdError error = reachable ? AdError{sdk_.config_.noFillCode, "No fill."} : AdError{2, "Network error."};
    sdk_.thread_.Post(sdk_.Now() + sdk_.config_.latency, [self, filled, error] {
      if (filled)
        self->OnBannerAdLoaded.Invoke();
      else
        self->OnBannerAdLoadFailed.Invoke(error);
    });
  }
  void Show() override { visible_ = true; }
  void Hide() override { visible_ = false; }
  void Destroy() override { visible_ = false; }
  float GetWidthInPixels() const override { return static_cast<float>(size_.width); }
  float GetHeightInPixels() const override { return static_cast<float>(size_.height); }

 private:
  SimulatedMobileAds& sdk_;
  BannerSize size_;
  bool visible_ = false;
};

SimulatedMobileAds::SimulatedMobileAds(detail::SdkThread& thread, SimulatedAdsConfig config)
    : thread_(thread), config_(config) {}

double SimulatedMobileAds::Now() const { return Time::realtimeSinceStartupAsDouble(); }

void SimulatedMobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  requestConfigurations_.push_back(configuration);
}

void SimulatedMobileAds::Initialize(std::function<void()> onComplete) {
  ++initializeCalls_;
  // Completion does not depend on the network, and Load does not check that this was called.
  if (onComplete) thread_.Post(Now() + config_.latency, std::move(onComplete));
}

void SimulatedMobileAds::Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                              LoadHandler onLoaded) {
  // Recorded before the outcome is known, so failed loads are listed too.
  loads_.push_back({format, unitId, request});
  std::shared_ptr<Ad> ad;
  std::optional<AdError> error;
  // Exactly one of ad and error gets set, so the handler can tell the result from either. Being
  // offline is tested first and skips the fill draw.
  if (!Current<NetworkStatus>().isReachable())
    error = AdError{2, "Network error."};
  else if (detail::Fills(config_.fill))
    ad = std::make_shared<Ad>(*this, format);
  else
    error = AdError{config_.noFillCode, "No fill."};
  thread_.Post(Now() + config_.latency, [onLoaded = std::move(onLoaded), ad = std::move(ad), error] {
    if (onLoaded) onLoaded(ad, error);
  });
}

std::shared_ptr<BannerView> SimulatedMobileAds::CreateBannerView(const std::string& /*unitId*/, BannerSize size,
                                                                 AdPosition /*position*/) {
  return std::make_shared<Banner>(*this, size);
}

BannerSize SimulatedMobileAds::AnchoredAdaptiveBannerSize(int width) const {
  // The height steps at a width of 728: 728 gives 90, 727 gives 50.
  return {width, width >= 728 ? 90 : 50};
}

// The pointer does not own the ad; shown_ stops holding it when the ad closes.
FullScreenAd* SimulatedMobileAds::shownAd() const { return shown_.get(); }

bool SimulatedMobileAds::CloseShownAd() {
  if (!shown_) return false;
  Closed(*shown_, Now());
  return true;
}

void SimulatedMobileAds::Closed(Ad& ad, double now) {
  // Moving shown_ out empties the slot, so the next Tick cannot close the ad again, and self keeps
  // the object behind the ad reference alive for the rest of the call.
  std::shared_ptr<Ad> self = std::move(shown_);
  shownUntil_ = 0;
  const bool earned = ad.rewarded() && config_.reward;
  auto reward = [self] {
    if (self->onReward_) self->onReward_(AdReward{"coins", 1});
  };
  // The reward is posted either before the closed notice or after it, not both. Closing at 12 with
  // rewardLate 3 posts the closed notice for 12 and the reward for 15.
  if (earned && config_.rewardLate <= 0) thread_.Post(now, reward);
  thread_.Post(now, [self] { self->OnAdFullScreenContentClosed.Invoke(); });
  if (earned && config_.rewardLate > 0) thread_.Post(now + config_.rewardLate, reward);
}

void SimulatedMobileAds::RaiseAppState(AppState state) {
  thread_.Post(Now(), [this, state] { appState_.Invoke(state); });
}

void SimulatedMobileAds::Tick(double now) {
  // The test for an end time above 0 leaves ads without a limit open until CloseShownAd.
  if (shown_ && shownUntil_ > 0 && now >= shownUntil_) Closed(*shown_, now);
}

}  // namespace engine
