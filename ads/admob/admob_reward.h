// AdmobReward / AdmobRewardedInterstitial: the AdMob units whose close callback tells whether
// the player earned the reward. The rewarded unit waits up to 0.25 s of real time after a close
// without the reward notice, for one that comes late, and reports only then (it still counts
// as showing meanwhile); the rewarded interstitial reports at once. A reward notice counts only
// for the ad on screen. Main thread. Shown by tests/admob_units_test.cpp.
#pragma once

#include <functional>

#include "ads/admob/admob_full_screen_unit.h"

namespace QuorSubmodules::QuorAds {

class AdmobRewardedInterstitial : public AdmobFullScreenUnit {
 public:
  AdmobRewardedInterstitial()
      : AdmobFullScreenUnit(AdsType::RewardedInterstitial, engine::AdFormat::RewardedInterstitial,
                            "RewardedInterstitial") {}
  // Nothing happens, and the callback is never called, when no ad is ready.
  void Show(std::function<void(bool)> closeCallback);
  bool isPlayerEarnReward() const { return _isPlayerEarnReward; }

 protected:
  AdmobRewardedInterstitial(AdsType type, engine::AdFormat format, std::string name)
      : AdmobFullScreenUnit(type, format, std::move(name)) {}
  const std::string& UnitId() const override { return _mobileStoreConfig.Admob_idRewardInterstitial; }
  void OnClosed() override;
  void OnFailedToOpen(const std::string& message) override;

  std::function<void(bool)> _onClose;
  bool _isPlayerEarnReward = false;
};

class AdmobReward final : public AdmobRewardedInterstitial {
 public:

  AdmobReward() : AdmobRewardedInterstitial(AdsType::Reward, engine::AdFormat::Rewarded, "Reward") {}

 protected:
  const std::string& UnitId() const override { return _mobileStoreConfig.Admob_idReward; }
  void OnClosed() override;
  void OnFailedToOpen(const std::string& message) override;

 private:
  void HandleOnClose();

};

}  // namespace QuorSubmodules::QuorAds
