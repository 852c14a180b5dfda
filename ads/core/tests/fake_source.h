// FakeSource: an ad source for the service tests whose readiness, showing state and answers the
// test sets; it records its calls and holds show callbacks until the test answers them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/core/i_ads_implementation.h"

class FakeSource final : public IAdsImplementation {
 public:
  FakeSource(std::string id, std::string priorityId) : id_(std::move(id)), priorityId_(std::move(priorityId)) {}

  std::string ImplId() const override { return id_; }
  std::string Description() const override { return "fake"; }
  std::string PriorityId() const override { return priorityId_; }
  // Counts the calls but keeps only the last call's types.
  void Init(const std::vector<AdsType>& types) override {
    ++inits;
    initTypes = types;
  }
  void ShowReward(std::function<void(bool)> cb) override {
    calls.push_back("ShowReward");
    // Both rewarded formats share this slot. A second show before Close replaces the first
    // callback, which then never runs.
    pendingReward = std::move(cb);
  }
  void ShowRewardedInterstitial(std::function<void(bool)> cb) override {
    calls.push_back("ShowRewardedInterstitial");
    pendingReward = std::move(cb);
  }
  void ShowInterstitial(std::function<void()> cb) override {
    calls.push_back("ShowInterstitial");
    // Shared with ShowAppOpen in the same way.
    pendingClose = std::move(cb);
  }
  void ShowAppOpen(std::function<void()> cb) override {
    calls.push_back("ShowAppOpen");
    pendingClose = std::move(cb);
  }
  void ShowBanner() override {
    calls.push_back("ShowBanner");
    bannerShown = true;
  }
  void HideBanner() override {
    calls.push_back("HideBanner");
    bannerShown = false;
  }
  engine::Vector2 GetBannerSize() override { return {320, 50}; }
  bool AppOpen_IsPaused() const override { return appOpenPaused; }
  void SetAppOpen_IsPaused(bool paused) override { appOpenPaused = paused; }
  // `ready` starts empty, so a new fake is ready for nothing. The show methods don't look at it:
  // they record the call and hold the callback either way.
  bool IsReadyForShow(AdsType type) const override {
    for (AdsType t : ready)
      if (t == type) return true;
    return false;
  }
  // The banner follows ShowBanner and HideBanner, and app-open follows the flag the test sets.
  // Other formats are never reported as running, even while a callback is held.
  bool IsExecutionNow(AdsType type) const override {
    return type == AdsType::Banner ? bannerShown : (type == AdsType::AppOpen && appOpenShowing);
  }
  void Dispose() override {}

  // Answers the held show callback.
  void Close(bool rewarded = true) {
    // The callback is moved out before it runs, so one that starts another show can store a new
    // callback without overwriting the running one. If a reward callback starts an interstitial,
    // the next line closes that too.
    if (auto cb = std::move(pendingReward)) cb(rewarded);
    if (auto cb = std::move(pendingClose)) cb();
  }

  std::vector<AdsType> ready;
  std::vector<std::string> calls;
  std::vector<AdsType> initTypes;
  int inits = 0;
  bool appOpenPaused = false;
  bool appOpenShowing = false;
  bool bannerShown = false;
  std::function<void(bool)> pendingReward;
  std::function<void()> pendingClose;

 private:
  std::string id_;
  std::string priorityId_;
};
