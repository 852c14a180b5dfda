/*
 * Turns requests for a format into one of the view's windows and brings the window's result back
 * to the caller. A full-screen request pauses banners, stores the caller's callback and opens a
 * window through ShowWindow; the window's close, or a failure to open, ends in the format's close
 * callback, which resumes banners and then calls the stored function. Both outcomes share that
 * path, so each pause gets its resume. Banner windows are opened and closed directly, without a
 * callback.
 */
#include "ads/backfill/cross_promo_ads_view.h"

#include <string>

#include "ads/core/ads_type_name.h"
#include "ads/layout/cross_promo_ads_banner_size.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/di/di_container.h"
#include "foundation/extensions/animate.h"
#include "foundation/general/list_extensions.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo {

using StoreImplementations::Stores::TargetStore;

// A service set through SetAdsService wins over the container. While neither has given one the
// result is null and the next call tries again, so callers test it.
Quor_common::AdsService::IAdsService* CrossPromoAdsView::adsService() {
  if (!_adsService && _diContainer) _adsService = _diContainer->TryResolve<Quor_common::AdsService::IAdsService>();
  return _adsService.get();
}

// The first entry for the target store is used. Without one the windows keep the colours they
// have, and they can still be shown.
void CrossPromoAdsView::Init() {
  const CrossPromoBtnColor* entry = nullptr;
  for (const CrossPromoBtnColor& c : _colors)
    if (c._storeId == TargetStore::StoreId()) {
      entry = &c;
      break;
    }
  if (!entry) {
    engine::Debug::LogError(gameObject().name() + " (CrossPromoAdsView): _colors has no entry for the target store");
    return;
  }
  for (const engine::Ref<CrossPromoAdsWindow>& window : _adsWindows)
    if (window) window->SetBtnColor(entry->_clr);
}

bool CrossPromoAdsView::ShowWindow(AdsType type, std::function<void(bool)> onClose) {
  std::vector<CrossPromoAdsWindow*> windows;
  for (const engine::Ref<CrossPromoAdsWindow>& window : _adsWindows)
    if (window && window->adsType() == type) windows.push_back(window.get());
  // An empty list gives null here, which the next test relies on.
  CrossPromoAdsWindow* window = Quor_common::General::Extentions::ListExtensions::GetRandomItem(&windows);
  if (!window) {
    engine::Debug::LogError(gameObject().name() + " (CrossPromoAdsView): no window for " +
                            std::string(Quor_common::AdsService::AdsTypeName(type)));
    return false;
  }
  // Init comes before Show so that link and pictures are in place when the window appears. When it
  // fails it has not taken over onClose, so the caller can answer by itself without a second
  // answer from the window.
  if (!window->Init(nullptr, std::move(onClose))) return false;
  window->Show();
  return true;
}

void CrossPromoAdsView::ShowReward(std::function<void(bool)> callback) {
  if (auto* service = adsService()) service->Pause(AdsType::Banner, this);
  // Must be stored before ShowWindow: if no window opens, RewardCloseCallback runs within this
  // same call and reads it.
  _rewardCloseCallback = std::move(callback);
  if (!ShowWindow(AdsType::Reward, [this](bool ok) { RewardCloseCallback(ok); })) RewardCloseCallback(false);
}

void CrossPromoAdsView::ShowRewardedInterstitial(std::function<void(bool)> callback) {
  if (auto* service = adsService()) service->Pause(AdsType::Banner, this);
  _rewardInterCloseCallback = std::move(callback);
  if (!ShowWindow(AdsType::RewardedInterstitial, [this](bool ok) { RewardInterCloseCallback(ok); }))
    RewardInterCloseCallback(false);
}

void CrossPromoAdsView::ShowInterstitial(std::function<void()> callback) {
  if (auto* service = adsService()) service->Pause(AdsType::Banner, this);
  _interstitialCloseCallback = std::move(callback);
  if (!ShowWindow(AdsType::Interstitial, [this](bool ok) { InterstitialCloseCallback(ok); }))
    InterstitialCloseCallback(false);
}

void CrossPromoAdsView::RewardCloseCallback(bool isSuccess) {
  // Resume comes before the callback because the callback may start the next ad, which pauses
  // banners again; resuming afterwards would undo that new pause.
  if (auto* service = adsService()) service->Resume(AdsType::Banner, this);
  // Runs a copy, since the callback may call ShowReward and so replace the member while it is
  // running.
  if (std::function<void(bool)> callback = _rewardCloseCallback) callback(isSuccess);
}

void CrossPromoAdsView::RewardInterCloseCallback(bool isSuccess) {
  if (auto* service = adsService()) service->Resume(AdsType::Banner, this);
  if (std::function<void(bool)> callback = _rewardInterCloseCallback) callback(isSuccess);
}

// Closed, skipped and not shown are all the same to an interstitial's caller, so the flag is
// dropped.
void CrossPromoAdsView::InterstitialCloseCallback(bool /*isSuccess*/) {
  if (auto* service = adsService()) service->Resume(AdsType::Banner, this);
  if (std::function<void()> callback = _interstitialCloseCallback) callback();
}

void CrossPromoAdsView::ShowBanner() {
  for (const engine::Ref<CrossPromoAdsWindow>& window : _adsWindows) {
    if (!window || window->adsType() != AdsType::Banner) continue;
    const std::string& name = window->gameObject().name();
    // The length test keeps the unsigned size() - 4 from wrapping around for short names.
    // "Banner_Top" passes, "Banner_Bottom" does not.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, "_Top") != 0) continue;
    if (window->Init(nullptr, nullptr)) window->Show();
  }
}

// Covers banner windows of any name, not just the "_Top" ones. Their close handler is empty after
// ShowBanner, so Close only hides them.
void CrossPromoAdsView::HideBanner() {
  for (const engine::Ref<CrossPromoAdsWindow>& window : _adsWindows)
    if (window && window->adsType() == AdsType::Banner) window->Close();
}

bool CrossPromoAdsView::IsWindowActive(AdsType type) const {
  for (const engine::Ref<CrossPromoAdsWindow>& window : _adsWindows)
    if (window && window->adsType() == type && window->gameObject().activeInHierarchy()) return true;
  return false;
}

// The first active banner window decides. The width is the full screen's and only the height comes
// from the component below the window; without it the height is 0.
engine::Vector2 CrossPromoAdsView::GetBannerSize() const {
  for (const engine::Ref<CrossPromoAdsWindow>& window : _adsWindows) {
    if (!window || window->adsType() != AdsType::Banner || !window->gameObject().activeInHierarchy()) continue;
    auto* size = window->GetComponentInChildren<CrossPromoAdsBannerSize>(true);
    if (!size) {
      engine::Debug::LogError(window->gameObject().name() + " (CrossPromoAdsWindow): no CrossPromoAdsBannerSize below it");
      return {static_cast<float>(engine::Screen::width()), 0};
    }
    return {static_cast<float>(engine::Screen::width()), size->GetBannerSize().y};
  }
  return {0, 0};
}

void CrossPromoAdsView::EnableDummy() {
  if (_dummyCanvas) _dummyCanvas->SetActive(true);
  if (!_dummyBg) return;
  // Starts from transparent and fades to half opacity over 0.2 s of real time; at progress 0.5 the
  // alpha is 0.25.
  _dummyBg->color.a = 0;
  // The coroutine outlives this call, so it holds its own reference and tests it on each step in
  // case the image is gone.
  engine::Ref<engine::Image> bg = _dummyBg;
  StartCoroutine(Animate::DoRealTime(0.2f, [bg](float, float progress) {
    if (bg) bg->color.a = 0.5f * progress;
  }));
}

void CrossPromoAdsView::DisableDummy() {
  if (_dummyBg) _dummyBg->color.a = 0;
  if (_dummyCanvas) _dummyCanvas->SetActive(false);
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo
