/*
 * Tests the house-ad view, its windows and the back-fill service on top of it, using a small scene
 * built in code. The HouseAds fixture creates the canvas, the view and three windows while their
 * objects are inactive, and activates the view once everything is connected. A test then picks the
 * app with Promote, shows a format through the view, and checks callbacks, logged lines, recorded
 * service calls or the state of the elements. Animations advance only when a test steps the world,
 * so timing checks need no waiting. Windows read the shared configuration object, which tests may
 * alter between shows.
 */
#include "ads/backfill/cross_promo_ads_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/backfill/back_fill_implementation.h"
#include "ads/backfill/cross_promo_ads_window_full_screen.h"
#include "ads/core/ad_service_config.h"
#include "ads/layout/cross_promo_ads_banner_size.h"
#include "ads/tests/ads_test_world.h"
#include "ads/tests/fake_ads_service.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using AdsType = Quor_common::AdsService::AdsType;
using App::StoreId;

// Hands out its public member by reference, so a change to config after Construct is seen at the
// next read.
class FixedConfig final : public App::Provider::IAppConfigProvider {
 public:
  const App::AppConfig& AppConfig() const override { return config; }
  App::AppConfig config;
};

// A canvas holding the view with a rewarded and an interstitial full-screen window and a top
// banner window 150 canvas units high, every window promoting the one app the test names.
class HouseAds : public ::testing::Test {
 protected:
  // The device strings go to the simulated world; the German default decides which app names the
  // tests expect.
  explicit HouseAds(std::vector<std::string> device = {"locale=de_DE"}) : ads({.device = std::move(device)}) {
    Promote("com.quor.test.linked");
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {540, 960};
    scaler->matchWidthOrHeight = 0.f;  // 2 screen pixels per canvas unit
    viewObject = Child(*canvas, "View");
    // Kept inactive while the windows and fields are being set, so that nothing is enabled half
    // connected.
    viewObject->SetActive(false);
    view = viewObject->AddComponent<CrossPromoAdsView>();
    view->SetAdsService(service);
    reward = FullScreen("Reward", AdsType::Reward);
    inter = FullScreen("Interstitial", AdsType::Interstitial);
    engine::GameObject* bannerObject = Child(*viewObject, "Banner_Top");
    bannerObject->SetActive(false);
    banner = bannerObject->AddComponent<CrossPromoAdsWindowBanner>();
    banner->_adsType = AdsType::Banner;
    banner->Construct(config);
    Child(*bannerObject, "Size")->AddComponent<CrossPromoAdsBannerSize>()->_bannerHeight = 150.f;
    // No window handles RewardedInterstitial, which the test of a missing format relies on.
    view->_adsWindows = {reward, inter, banner};
    // Two different colours let a test see that the target store's entry is taken and not simply
    // the first.
    view->_colors = {{StoreId::STORE_APPSTORE, engine::Color::red()}, {StoreId::STORE_GOOGLEPLAY, engine::Color::green()}};
    viewObject->SetActive(true);
  }

  // Replaces the whole list for Google Play, the target store here, so the choice of app is never
  // in doubt. A window that has already chosen its app keeps it.
  void Promote(const std::string& id) {
    config->config.CrossPromoConfig.AvailableCrossPromos[StoreId::STORE_GOOGLEPLAY] = {id};
  }
  static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetParent(&parent.transform(), false);
    return o;
  }
  // Builds one window with all its elements. It stays inactive, so its OnEnable does not run
  // before a show.
  CrossPromoAdsWindowFullScreen* FullScreen(const std::string& name, AdsType type) {
    engine::GameObject* o = Child(*viewObject, name);
    o->SetActive(false);
    auto* w = o->AddComponent<CrossPromoAdsWindowFullScreen>();
    w->_adsType = type;
    w->Construct(config);
    w->_bgImage = Child(*o, "Bg")->AddComponent<engine::Image>();
    w->_progressBar = Child(*o, "Bar")->AddComponent<engine::Image>();
    engine::GameObject* close = Child(*o, "Close");
    close->AddComponent<engine::Image>();
    w->_closeButton = close->AddComponent<engine::Button>();
    // The link button is the close button here, so the store colour can be read from the image on
    // that same object.
    w->_linkButton = w->_closeButton;
    w->_appNameText = Child(*o, "Name")->AddComponent<engine::Text>();
    // The order fixes the slots: 0 is the splash, 1 the icon and 2 the banner. The picture tests
    // index by these numbers.
    for (auto kind : {CrossPromoGraphicsType::Splash, CrossPromoGraphicsType::Icon, CrossPromoGraphicsType::Banner})
      w->_graphicsImageTypes.push_back({Child(*o, "Picture")->AddComponent<engine::Image>(), kind});
    return w;
  }
  // One axis is enough, because Progress sets the same scale on all three.
  float CloseScale(CrossPromoAdsWindowFullScreen* w) { return w->_closeButton->transform().localScale().x; }

  // Declared first, so the world is built before the other members and destroyed after them.
  ads_test::AdsWorld ads;
  std::shared_ptr<FixedConfig> config = std::make_shared<FixedConfig>();
  std::shared_ptr<FakeAdsService> service = std::make_shared<FakeAdsService>();
  // The pointers from here on are plain references into the scene and own nothing.
  engine::GameObject* viewObject = nullptr;
  CrossPromoAdsView* view = nullptr;
  CrossPromoAdsWindowFullScreen* reward = nullptr;
  CrossPromoAdsWindowFullScreen* inter = nullptr;
  CrossPromoAdsWindowBanner* banner = nullptr;
};

// Readiness depends on the formats passed to Init, and not merely on the view having a window: the
// interstitial has one and is still not ready.
TEST_F(HouseAds, TheBackFillIsReadyOnlyForTheFormatsOfInit) {
  BackFill::BackFillImplementation backFill(view);
  EXPECT_FALSE(backFill.IsReadyForShow(AdsType::Reward)) << "before Init";
  backFill.Init({AdsType::Reward});
  EXPECT_TRUE(backFill.IsReadyForShow(AdsType::Reward));
  for (AdsType other : {AdsType::Interstitial, AdsType::Banner, AdsType::RewardedInterstitial, AdsType::AppOpen})
    EXPECT_FALSE(backFill.IsReadyForShow(other));
  // The locale was given as de_DE; the logged code already has the dash.
  EXPECT_TRUE(ads.log().Contains("CrossPromo lang - de-DE"));
  EXPECT_EQ(reward->_linkButton->GetComponent<engine::Image>()->color, engine::Color::green()) << "target store colour";
  int appOpen = 0;
  // There is no app-open window, yet the callback must still run, and exactly once.
  backFill.ShowAppOpen([&] { ++appOpen; });
  EXPECT_EQ(appOpen, 1);
  // A second service on the same view has had no Init of its own, so the first one's Init must not
  // make it ready.
  CrossPromoImplementation crossPromo(view);
  EXPECT_TRUE(crossPromo.IsReadyForShow(AdsType::Reward) == false);
  EXPECT_EQ(crossPromo.PriorityId(), "crosspromo");
}

TEST_F(HouseAds, CloseAnswersTrueAndSkipFalseAfterBannersResume) {
  std::vector<std::string> answers;
  auto record = [&](bool ok) {
    // Reads the last service call at the moment of the answer, which proves that banners were
    // resumed before the callback ran and not after it.
    answers.push_back(std::string(ok ? "true" : "false") + " after " + service->calls.back());
  };
  view->ShowReward(record);
  EXPECT_TRUE(view->IsWindowActive(AdsType::Reward));
  EXPECT_EQ(service->lastToken, view);
  reward->Close();
  // The same window is shown again, so closing must leave it reusable and the second answer must
  // reach the second callback.
  view->ShowReward(record);
  reward->Skip();
  EXPECT_THAT(answers, ElementsAre("true after Resume Banner", "false after Resume Banner"));
  EXPECT_FALSE(view->IsWindowActive(AdsType::Reward));
}

// Pausing and resuming banners must stay paired even when nothing can be shown. The answer is
// expected without stepping the world.
TEST_F(HouseAds, AFormatWithoutAWindowAnswersAtOnceWithNoAd) {
  std::vector<bool> answers;
  view->ShowRewardedInterstitial([&](bool ok) { answers.push_back(ok); });
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(service->calls, ElementsAre("Pause Banner", "Resume Banner"));
  EXPECT_TRUE(ads.log().Contains("View (CrossPromoAdsView): no window for RewardedInterstitial"));
}

// An unreadable app must not leave the caller waiting: the close callback runs once during the
// call and the window does not stay active.
TEST_F(HouseAds, AnAppThatCannotBeReadAnswersAtOnce) {
  Promote("com.quor.test.missing");
  int closed = 0;
  view->ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(view->IsWindowActive(AdsType::Interstitial));
}

// One timing case: the format, the store's skippable setting, and the seconds the bar is expected
// to take.
struct CloseDelay {
  AdsType type;
  bool skippable;
  float seconds;
};

class CloseButtonDelay : public HouseAds, public ::testing::WithParamInterface<CloseDelay> {};

TEST_P(CloseButtonDelay, GrowsInAfterTheBarInRealTime) {
  // Must be set before the show, because OnEnable asks ProgressTime for the duration just once.
  config->config.MobileStoreConfigs[StoreId::STORE_GOOGLEPLAY].BackFill_skippableReward = GetParam().skippable;
  CrossPromoAdsWindowFullScreen* w = GetParam().type == AdsType::Reward ? reward : inter;
  // At time scale 0 only real-time animations can advance, so any use of scaled time would make
  // the checks below fail.
  engine::Time::SetTimeScale(0.f);
  if (GetParam().type == AdsType::Reward)
    view->ShowReward(nullptr);
  else
    view->ShowInterstitial(nullptr);
  // Stops 0.1 s short of the end. In the 3 s case the bar is at 2.9 / 3, about 0.97, and the
  // button still has scale 0.
  ads.StepFor(GetParam().seconds - 0.1f);
  EXPECT_FLOAT_EQ(CloseScale(w), 0.f);
  EXPECT_GT(w->_progressBar->fillAmount, 0.9f);
  // Now about 0.25 s after the bar filled, halfway through the 0.5 s growth, where BackOut gives
  // about 1.088.
  ads.StepFor(0.35f);
  EXPECT_GT(CloseScale(w), 1.f) << "the back-out curve overshoots";
  // About 0.75 s after the fill the growth is over and the scale rests at 1.
  ads.StepFor(0.5f);
  EXPECT_FLOAT_EQ(CloseScale(w), 1.f);
  // Restores normal time. The checks above are EXPECTs, which do not end the test on failure, so
  // this line is still reached.
  engine::Time::SetTimeScale(1.f);
}

// The interstitial case sets skippable to true and still expects 3 s, since the setting applies to
// rewarded formats alone.
INSTANTIATE_TEST_SUITE_P(Formats, CloseButtonDelay,
                         ::testing::Values(CloseDelay{AdsType::Reward, true, 5.f}, CloseDelay{AdsType::Reward, false, 10.f},
                                           CloseDelay{AdsType::Interstitial, true, 3.f}));

TEST(CrossPromoAdsWindowFullScreen, BackOutOvershootsBeforeSettling) {
  EXPECT_FLOAT_EQ(CrossPromoAdsWindowFullScreen::BackOut(0.f), 0.f);
  // Here t = -0.5, so 0.25 * (-1.35079 + 1.70158) + 1 = 1.0876975, already past the final size.
  EXPECT_NEAR(CrossPromoAdsWindowFullScreen::BackOut(0.5f), 1.0876975f, 1e-5);
  EXPECT_FLOAT_EQ(CrossPromoAdsWindowFullScreen::BackOut(1.f), 1.f);
}

TEST_F(HouseAds, LinksGoToTheStorePageElseTheMakersSite) {
  view->ShowReward(nullptr);
  EXPECT_EQ(reward->_linkUri, "https://example.test/linked");
  reward->OnLinkClick();
  EXPECT_THAT(engine::Current<engine::DeviceState>().openedUrls, ElementsAre("https://example.test/linked"));
  // The second half uses the interstitial window, which has not chosen an app yet; the reward
  // window would keep the linked one.
  Promote("com.quor.test.plain");
  view->ShowInterstitial(nullptr);
  EXPECT_EQ(inter->_linkUri, AdServiceConfig::MakerSiteUrl);
}

// The plain app has a splash but no icon. Loading follows slot order, so the banner slot after the
// icon is never reached.
TEST_F(HouseAds, PicturesLoadOnceAndStopAtTheFirstMissingOne) {
  Promote("com.quor.test.plain");
  std::shared_ptr<engine::Sprite> kept = engine::Sprite::Create(engine::Texture::Solid(1, 1, {1, 2, 3, 255}));
  reward->_graphicsImageTypes[2]._image->sprite = nullptr;
  reward->_graphicsImageTypes[1]._image->sprite = nullptr;
  // A sprite already in the last slot shows that a stopped load leaves later slots untouched and
  // does not clear them.
  inter->_graphicsImageTypes[2]._image->sprite = kept;
  view->ShowReward(nullptr);
  const auto& slots = reward->_graphicsImageTypes;
  // ASSERT ends the test here on failure, because the next lines dereference the sprite.
  ASSERT_TRUE(slots[0]._image->sprite);
  EXPECT_EQ(slots[0]._image->sprite->texture()->width(), 4);
  EXPECT_EQ(slots[0]._image->sprite->texture()->GetPixel(0, 0).a, 255);
  EXPECT_TRUE(slots[0]._image->preserveAspect);
  EXPECT_FALSE(slots[1]._image->sprite) << "no icon resource";
  EXPECT_FALSE(slots[2]._image->sprite) << "loading stopped at the icon";
  std::shared_ptr<engine::Sprite> splash = slots[0]._image->sprite;
  reward->Close();
  view->ShowReward(nullptr);
  // Compares the pointers, so a freshly loaded but identical picture would fail.
  EXPECT_EQ(slots[0]._image->sprite, splash) << "pictures are loaded once";
  EXPECT_EQ(reward->promotedApp()->AppId, "com.quor.test.plain");
  view->ShowInterstitial(nullptr);
  EXPECT_EQ(inter->_graphicsImageTypes[2]._image->sprite, kept);
}

TEST_F(HouseAds, AWrongBannerSizeIsLoggedAndUsed) {
  Promote("com.quor.test.plain");
  // The fixture gives the banner window no picture slots, so the test adds the one it needs.
  banner->_graphicsImageTypes = {{Child(banner->gameObject(), "Pic")->AddComponent<engine::Image>(), CrossPromoGraphicsType::Banner}};
  view->ShowBanner();
  // The 8x2 picture does not fit the size wanted for a banner; the mismatch is logged and the
  // picture is set all the same.
  EXPECT_TRUE(ads.log().Contains("BackFill Banner loaded with wrong size(8x2) use (1024x150)!"));
  EXPECT_TRUE(banner->_graphicsImageTypes[0]._image->sprite);
}

TEST_F(HouseAds, TheSecondShowKeepsTheAppAndRestartsTheFade) {
  view->ShowReward(nullptr);
  EXPECT_EQ(reward->_appNameText->text, "Verlinkt im Laden") << "the store's table comes first";
  // 0.5 s is well past the 0.2 s fade, so the background has reached its final alpha; the bar
  // stands near 0.05 of its 10 s.
  ads.StepFor(0.5f);
  EXPECT_NEAR(reward->_bgImage->color.a, 0.92f, 1e-4);
  reward->Close();
  Promote("com.quor.test.plain");
  view->ShowReward(nullptr);
  // No step has run since the second show, so the zero alpha here and the empty bar below come
  // directly from the enable code.
  EXPECT_EQ(reward->_bgImage->color.a, 0.f);
  EXPECT_EQ(reward->promotedApp()->AppId, "com.quor.test.linked");
  EXPECT_EQ(reward->_progressBar->fillAmount, 0.f);
}

// The same scene on an English device. The locale has to go through the constructor, as the world
// is created there.
class HouseAdsInEnglish : public HouseAds {
 protected:
  HouseAdsInEnglish() : HouseAds({"locale=en_US"}) {}
};

// The search tries en-US, en and any code beginning with en, and the English fallback then finds
// nothing more, so the placeholder is shown.
TEST_F(HouseAdsInEnglish, AnAppWithoutTheLanguageOrEnglishCannotBeNamed) {
  Promote("com.quor.test.plain");
  view->ShowInterstitial(nullptr);
  EXPECT_EQ(inter->_appNameText->text, "Can't localize AppName");
  EXPECT_TRUE(ads.log().Contains("CrossPomo - appname lang: 'en-US'"));
}

// Only an active banner has a size. The scale is 1080 / 540 = 2 pixels per unit, so a height of
// 150 units becomes 300 pixels, with the full screen width beside it.
TEST_F(HouseAds, BannerSizeIsTheActiveTopBannersHeightInPixels) {
  EXPECT_EQ(view->GetBannerSize(), (engine::Vector2{0, 0}));
  view->ShowBanner();
  EXPECT_TRUE(view->IsWindowActive(AdsType::Banner));
  EXPECT_EQ(view->GetBannerSize(), (engine::Vector2{1080, 300}));
  view->HideBanner();
  EXPECT_EQ(view->GetBannerSize(), (engine::Vector2{0, 0}));
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo
