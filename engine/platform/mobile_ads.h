// The ad network SDK as the AdMob adapter calls it: one initialisation with a request
// configuration, full-screen ads of four formats (load, can-show query, show, the opened /
// failed / closed notices, destroy), banner views and the app-state notifier. Load handlers,
// notices and the initialisation handler may run on any thread. Implemented by
// SimulatedMobileAds (tests/simulated_mobile_ads_test.cpp).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/sync_multicast.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class AdPosition { Top, Bottom, Center };
enum class AppState { Background = 0, Foreground = 1 };

struct AdError {
  int code = 0;
  std::string message;
};

struct AdRequest {
  std::map<std::string, std::string> extras;  // network extras, key -> value
};

struct RequestConfiguration {
  std::optional<bool> tagForUnderAgeOfConsent;      // unset: the SDK's default
  std::optional<bool> tagForChildDirectedTreatment;  // unset: the SDK's default
  std::vector<std::string> testDeviceIds;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode;
};

struct BannerSize {
  int width = 0;   // pixels
  int height = 0;  // pixels
};

// One loaded full-screen ad. Show at most once; Destroy releases it.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual AdFormat format() const = 0;
  // Whether a Show now puts the ad on screen.
  virtual bool CanShowAd() const = 0;
  // onReward (rewarded formats) may run before or after the closed notice.
  virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;
  virtual void Destroy() = 0;

  SyncMulticast<> OnAdFullScreenContentOpened;
  SyncMulticast<const AdError&> OnAdFullScreenContentFailed;
  SyncMulticast<> OnAdFullScreenContentClosed;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual float GetWidthInPixels() const = 0;
  virtual float GetHeightInPixels() const = 0;

  SyncMulticast<> OnBannerAdLoaded;
  SyncMulticast<const AdError&> OnBannerAdLoadFailed;
  SyncMulticast<> OnAdFullScreenContentOpened;
  SyncMulticast<> OnAdFullScreenContentClosed;
  SyncMulticast<const AdValue&> OnAdPaid;
};

class IMobileAds {
 public:
  using LoadHandler = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

  virtual ~IMobileAds() = default;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadHandler onLoaded) = 0;
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerSize size,
                                                       AdPosition position) = 0;
  // The anchored adaptive banner size for the current orientation at this width.
  virtual BannerSize AnchoredAdaptiveBannerSize(int width) const = 0;
  // Raised when the app goes to the background or comes back.
  virtual SyncMulticast<AppState>& AppStateChanged() = 0;
  // Opens the SDK's ad inspector; onClosed (may be empty) gets its closing error, if any.
  virtual void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) = 0;
};

}  // namespace engine
