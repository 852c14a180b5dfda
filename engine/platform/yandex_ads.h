// The Yandex ad SDK as its adapter calls it: loaders per full-screen format (interstitial,
// rewarded, app-open) answering each load with exactly one loaded or failed notice, loaded ads
// with shown / dismissed / failed-to-show / rewarded notices, banner views of a fixed dp size,
// the app-state observer and the screen scale. Every notice may arrive on any thread.
// Implemented by SimulatedYandexAds (tests/simulated_networks_test.cpp).
#pragma once

#include <memory>
#include <string>

#include "engine/core/sync_multicast.h"

namespace engine::yandex {

enum class AdKind { Interstitial, Rewarded, AppOpen };
enum class BannerPosition { TopCenter, BottomCenter };

struct AdRequestConfiguration {
  std::string adUnitId;
};

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual AdKind kind() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  SyncMulticast<> OnAdShown;                         // app-open only
  SyncMulticast<> OnAdDismissed;
  SyncMulticast<const std::string&> OnAdFailedToShow;  // the message
  SyncMulticast<> OnRewarded;                        // rewarded only
};

class AdLoader {
 public:
  virtual ~AdLoader() = default;
  virtual void LoadAd(const AdRequestConfiguration& request) = 0;

  SyncMulticast<std::shared_ptr<FullScreenAd>> OnAdLoaded;
  SyncMulticast<const std::string&> OnAdFailedToLoad;  // the message
};

class Banner {
 public:
  virtual ~Banner() = default;
  virtual void LoadAd() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  SyncMulticast<> OnAdLoaded;
  SyncMulticast<const std::string&> OnAdFailedToLoad;
};

class IYandexAds {
 public:
  virtual ~IYandexAds() = default;
  virtual std::shared_ptr<AdLoader> CreateLoader(AdKind kind) = 0;
  virtual std::shared_ptr<Banner> CreateBanner(const std::string& adUnitId, int widthDp, int heightDp,
                                               BannerPosition position) = 0;
  // Raised with true when the app went to the background, false when it came back.
  virtual SyncMulticast<bool>& AppStateChanged() = 0;
  // Screen pixels per dp.
  virtual float ScreenScale() const = 0;
  virtual int ConvertPixelsToDp(int pixels) const = 0;
};

}  // namespace engine::yandex
