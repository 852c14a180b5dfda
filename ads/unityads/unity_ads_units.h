// The Unity Ads units. UnityAdsInterstitial and UnityAdsReward load by placement id (nothing
// while one is loaded), are ready while loaded (a show clears it at once) and report through
// the SDK's load and show listeners, whose notices are handed to the main thread; the reward is
// earned exactly when the show completes as completed; each show's callback is answered once. Load and show failures reload after the
// error delay, a finished show after the normal one. UnityAdsBanner loads once at the top
// centre and is never reloaded after a failure. Main thread. Shown by tests/unity_ads_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/units/base_ad_script.h"
#include "engine/math/vector2.h"
#include "engine/platform/unity_ads.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::UnityAds {

engine::unityads::IUnityAds* UnityAdsSdk();

// The interstitial and rewarded units: one code, own placement, callback and close handling.
class UnityAdsFullScreenUnit : public BaseAdScript,
                               public engine::unityads::ILoadListener,
                               public engine::unityads::IShowListener {
 public:
  UnityAdsFullScreenUnit(AdsType type, std::string formatName) : BaseAdScript(type), _formatName(std::move(formatName)) {}
  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor, const App::AppConfig& appConfig) override;
  bool IsReadyToShow() const override { return _isLoaded; }
  bool IsExecutingNow() const override { return _isShowing; }
  void Dispose() override {}
  void LoadAd();
  void RequestNewAdAfter(float seconds);

  void OnAdLoaded(const std::string& placementId) override;
  void OnAdFailedToLoad(const std::string& placementId, engine::unityads::LoadError error,
                        const std::string& message) override;
  void OnShowFailure(const std::string& placementId, engine::unityads::ShowError error,
                     const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& /*placementId*/) override {}
  void OnShowComplete(const std::string& placementId, engine::unityads::ShowCompletionState state) override;

  App::MobileStoreConfig _mobileStoreConfig;
  bool _isLoaded = false;
  bool _isShowing = false;
  engine::Coroutine _waitForStartLoadCoroutine;

 protected:
  virtual const std::string& PlacementId() const = 0;
  virtual void Completed(engine::unityads::ShowCompletionState state) = 0;
  virtual void Failed() = 0;
  // Log "Show", clear the loaded flag, show with this unit as listener; false when not ready.
  bool ShowLoaded();

 private:
  std::string _formatName;
};

class UnityAdsInterstitial final : public UnityAdsFullScreenUnit {
 public:
  UnityAdsInterstitial() : UnityAdsFullScreenUnit(AdsType::Interstitial, "Interstitial") {}
  void Show(std::function<void()> callback);
  std::function<void()> _callOnClose;

 protected:
  const std::string& PlacementId() const override { return _mobileStoreConfig.UnityAds_idInterstitial; }
  void Completed(engine::unityads::ShowCompletionState state) override;
  void Failed() override;
};

class UnityAdsReward final : public UnityAdsFullScreenUnit {
 public:
  UnityAdsReward() : UnityAdsFullScreenUnit(AdsType::Reward, "Reward") {}
  void Show(std::function<void(bool)> callback);
  std::function<void(bool)> _callOnClose;

 protected:
  const std::string& PlacementId() const override { return _mobileStoreConfig.UnityAds_idReward; }
  void Completed(engine::unityads::ShowCompletionState state) override;
  void Failed() override;
};

class UnityAdsBanner final : public BaseAdScript {
 public:
  UnityAdsBanner() : BaseAdScript(AdsType::Banner) {}
  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor, const App::AppConfig& appConfig) override;
  bool IsReadyToShow() const override { return _isLoaded; }
  bool IsExecutingNow() const override { return _isShowingNominaly; }
  void Dispose() override {}
  void LoadAd();
  void Show();
  void Hide();
  engine::Vector2 GetBannerSize() const;
  // sqrt((width / dpi)^2 + (height / dpi)^2) of the screen.
  static float DeviceDiagonalInInches();
  // (screen width, dpi / 160 x 90 over 6.5 inches, else x 50) while nominally shown, else (0, 0).
  static engine::Vector2 BannerSizeFor(bool shown, float diagonalInches);

  App::MobileStoreConfig _mobileStoreConfig;
  engine::unityads::BannerPosition _bannerPosition = engine::unityads::BannerPosition::TOP_CENTER;
  bool _isLoaded = false;
  bool _isShowingNominaly = false;
  bool _isShowingReal = false;
  float _deviceDiagonalInInches = 0.f;  // inches
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::UnityAds
