/*
 * Runs the timed show of a full-screen house ad as coroutines started when the window is enabled.
 * OnEnable settles the promoted app first, because the name lookup reads it, then starts the
 * background fade and Progress side by side. Progress holds the close button back until the bar
 * has filled. The animation lambdas keep their own references to the elements and test them at
 * every step instead of going through the window.
 */
#include "ads/backfill/cross_promo_ads_window_full_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/log.h"
#include "foundation/extensions/animate.h"
#include "services/app_config/store_id.h"

using QuorSubmodules::QuorCommon::StoreImplementations::Stores::TargetStore;

// With t = k - 1 the cubic meets both ends: k = 0 gives -(c + 1) + c + 1 = 0, and k = 1 gives 1.
float CrossPromoAdsWindowFullScreen::BackOut(float k) {
  constexpr float c = 1.70158f;
  const float t = k - 1.f;
  return t * t * ((c + 1.f) * t + c) + 1.f;
}

float CrossPromoAdsWindowFullScreen::ProgressTime() const {
  if (_adsType != AdsType::Reward && _adsType != AdsType::RewardedInterstitial) return INTERSTITIAL_TIME;
  bool skippable = false;
  // Without a provider, or without an entry for the target store, the longer REWARD_TIME applies.
  if (appConfigProvider) {
    const auto& stores = appConfigProvider->AppConfig().MobileStoreConfigs;
    auto it = stores.find(TargetStore::StoreId());
    skippable = it != stores.end() && it->second.BackFill_skippableReward;
  }
  return skippable ? CHILDRENS_REWARD_TIME : REWARD_TIME;
}

bool CrossPromoAdsWindowFullScreen::LocalizedAppName(std::string& name) const {
  if (!_promotedApp) return false;
  Localizator::Tables tables;
  auto stores = _promotedApp->LocalizedAppNameStores.find(TargetStore::StoreId());
  // The store's own names go in first, because the first table that holds a code wins.
  if (stores != _promotedApp->LocalizedAppNameStores.end()) tables.push_back(&stores->second);
  tables.push_back(&_promotedApp->LocalizedAppName);
  return _localizator.Localize(tables, name);
}

void CrossPromoAdsWindowFullScreen::OnEnable() {
  EnsurePromotedApp();
  if (_bgImage) {
    _bgImage->color = engine::Color(1, 1, 1, 0);
    engine::Ref<engine::Image> bg = _bgImage;
    StartCoroutine(Animate::DoRealTime(0.2f, [bg](float, float progress) {
      if (bg) bg->color.a = 0.92f * progress;
    }));
  }
  engine::Debug::Log("CrossPomo - appname lang: '" + _localizator.CurrentLangCode().value_or("") + "'");
  std::string name;
  if (!LocalizedAppName(name)) name = "Can't localize AppName";
  if (_appNameText) _appNameText->text = name;
  StartCoroutine(Progress(ProgressTime()));
}

engine::Routine CrossPromoAdsWindowFullScreen::Progress(float duration) {
  engine::Ref<engine::Image> bar = _progressBar;
  engine::Ref<engine::Button> close = _closeButton;
  // Scale 0 keeps the button out of sight until the bar is full.
  if (close) close->transform().SetLocalScale({0, 0, 0});
  if (bar) {
    bar->color.a = 0.5f;
    bar->SetFillAmount(0);
  }
  // Made apart from the co_await: GCC 12 destroys a temporary of a co_await expression twice.
  engine::Routine fill = Animate::DoRealTime(duration, [bar](float, float progress) {
    if (bar) bar->SetFillAmount(progress);
  });
  // Waits out the whole duration; the two animations after it are started without waiting, so they
  // overlap.
  co_await std::move(fill);
  StartCoroutine(Animate::DoRealTime(1.f, [bar](float, float progress) {
    if (bar) bar->color.a = progress;
  }));
  StartCoroutine(Animate::DoRealTime(0.5f, [close](float, float progress) {
    const float s = BackOut(progress);
    if (close) close->transform().SetLocalScale({s, s, s});
  }));
}
