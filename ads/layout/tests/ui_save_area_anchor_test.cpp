/*
 * Checks where the layout components put their elements for simulated screens with and without
 * cut-outs. Each fixture picks a screen and safe area in pixels, and a fake ad service supplies
 * the banner height. Expected positions are in canvas units, so pixel values appear halved.
 * Anchors are placed when their object is activated, while the banner correction is placed by the
 * first world step.
 */
#include "ads/layout/ui_save_area_anchor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/layout/cross_promo_ads_banner_size.h"
#include "ads/tests/ads_test_world.h"
#include "ads/tests/fake_ads_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace QuorSubmodules::QuorCommon::AdsService {
namespace {

using ::testing::HasSubstr;

// A canvas whose scaler matches the width of half the screen: 0.5 canvas units per pixel.
class SafeArea : public ::testing::Test {
 protected:
  // For a screen 1080 wide the reference width is 540, so one canvas unit is 2 pixels. With the
  // match at 0 only the width counts, and the reference height of 960 has no effect. The device
  // has to be set up first, since the screen width is read here.
  explicit SafeArea(std::vector<std::string> device) : ads({.device = std::move(device)}) {
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {static_cast<float>(engine::Screen::width()) / 2, 960};
    scaler->matchWidthOrHeight = 0.f;
  }

  // The object is inactive while it is put together, because Awake reads the designed y and
  // needToSaveY, and looks for the service in the container if none was given. Activating it last
  // runs Awake and OnEnable with everything in place.
  UiSaveAreaAnchor* Anchor(Align align, engine::Vector2 designed, bool saveY = true) {
    engine::GameObject* o = engine::GameObject::Create("Element");
    o->transform().SetParent(&canvas->transform(), false);
    o->SetActive(false);
    engine::RectTransform& rt = engine::GetOrAddRectTransform(*o);
    rt.SetAnchoredPosition(designed);
    rt.SetSizeDelta({100, 100});
    auto* anchor = o->AddComponent<UiSaveAreaAnchor>();
    anchor->Construct(service);
    anchor->_align = align;
    anchor->needToSaveY = saveY;
    o->SetActive(true);
    return anchor;
  }

  ads_test::AdsWorld ads;
  engine::GameObject* canvas = nullptr;
  std::shared_ptr<FakeAdsService> service = std::make_shared<FakeAdsService>();
};

class PortraitWithNotch : public SafeArea {
 protected:
  // 40 pixels cut at the top, 60 at the bottom.
  PortraitWithNotch() : SafeArea({"screen=1080x1920", "safearea=0,60,1080,1820"}) {}
};

class PlainPortrait : public SafeArea {
 protected:
  PlainPortrait() : SafeArea({"screen=1080x1920"}) {}
};

TEST_F(PlainPortrait, TopWithoutBannerOrNotchSitsAtItsDesignedYAndXZero) {
  UiSaveAreaAnchor* a = Anchor(Align::Top, {30, 200});
  // The designed x of 30 is dropped, while y keeps its 200 because nothing is taken off for a
  // banner or notch.
  EXPECT_EQ(a->_rt->anchoredPosition, (engine::Vector2{0, 200}));
}

TEST_F(PortraitWithNotch, TopGoesBelowTheBannerAndTheNotch) {
  service->bannerSize = {1080, 150};
  UiSaveAreaAnchor* a = Anchor(Align::Top, {0, 200});
  // The banner's 150 pixels are 75 units. The notch is 1920 - (60 + 1820) = 40 pixels, or 20
  // units, which leaves 105.
  EXPECT_EQ(a->_rt->anchoredPosition, (engine::Vector2{0, 200 - 75 - 20}));
  UiSaveAreaAnchor* fromZero = Anchor(Align::Top, {0, 200}, false);
  // Without the designed y the count starts at 0, giving 0 - 75 - 20.
  EXPECT_EQ(fromZero->_rt->anchoredPosition, (engine::Vector2{0, -95}));
  UiSaveAreaAnchor* bottom = Anchor(Align::Bottom, {0, 10});
  // The bottom inset of 60 pixels adds 30 units to the designed 10. The banner height plays no
  // part at the bottom.
  EXPECT_EQ(bottom->_rt->anchoredPosition, (engine::Vector2{0, 40}));
}

TEST_F(PortraitWithNotch, FullChangesOnlyTheVerticalOffsets) {
  service->bannerSize = {1080, 100};
  UiSaveAreaAnchor* a = Anchor(Align::Full, {0, 0});
  engine::RectTransform& rt = *a->_rt;
  // The x offsets are set after the anchor's first placement, so the second UpdatePosition shows
  // that they survive.
  rt.SetOffsetMin({12, 0});
  rt.SetOffsetMax({-8, 0});
  a->UpdatePosition();
  EXPECT_EQ(rt.offsetMin(), (engine::Vector2{12, 30}));
  EXPECT_EQ(rt.offsetMax(), (engine::Vector2{-8, -(50 + 20)}));
}

class LandscapeLeftCutout : public SafeArea {
 protected:
  LandscapeLeftCutout() : SafeArea({"screen=1920x1080", "orientation=landscape", "safearea=100,0,1820,1080"}) {}
};

TEST_F(LandscapeLeftCutout, FullScreenInsetsTheCutoutSideOnly) {
  UiSaveAreaAnchor* a = Anchor(Align::FullScreen, {0, 0});
  // The left inset is 100 pixels, or 50 units. On the right 1920 - (100 + 1820) leaves 0, so that
  // edge does not move.
  EXPECT_EQ(a->_rt->offsetMin(), (engine::Vector2{50, 0}));
  EXPECT_EQ(a->_rt->offsetMax(), (engine::Vector2{0, 0}));
}

TEST_F(PlainPortrait, ABannerChangeMovesEnabledAnchorsAndDisabledOnesWhenEnabledAgain) {
  UiSaveAreaAnchor* on = Anchor(Align::Top, {0, 0});
  UiSaveAreaAnchor* off = Anchor(Align::Top, {0, 0});
  // Disabling removes the listener, so the banner event passes this anchor by and it stays at 0.
  // Enabling it again recomputes the position: 100 pixels become -50.
  off->SetEnabled(false);
  service->bannerSize = {1080, 100};
  service->bannerUpdated.Invoke();
  EXPECT_EQ(on->_rt->anchoredPosition.y, -50.f);
  EXPECT_EQ(off->_rt->anchoredPosition.y, 0.f);
  off->SetEnabled(true);
  EXPECT_EQ(off->_rt->anchoredPosition.y, -50.f);
}

TEST_F(PortraitWithNotch, BannerCorrectionPlacesOnceAndRefusesOtherAligns) {
  using Implementations::CrossPromo::CrossPromoAdsBannerCorrectToSaveArea;
  std::vector<CrossPromoAdsBannerCorrectToSaveArea*> made;
  for (Align align : {Align::Top, Align::Bottom, Align::Full}) {
    engine::GameObject* o = engine::GameObject::Create("Banner");
    o->transform().SetParent(&canvas->transform(), false);
    auto* c = o->AddComponent<CrossPromoAdsBannerCorrectToSaveArea>();
    // Can be set after AddComponent, because the component reads it in Start, which runs in the
    // step below.
    c->align = align;
    made.push_back(c);
  }
  ads.world().Step(1.f / 60);
  // The insets alone count here: 40 pixels at the top give -20 and 60 at the bottom give 30. The
  // third banner, set to Full, is only reported.
  EXPECT_EQ(engine::GetOrAddRectTransform(made[0]->gameObject()).anchoredPosition, (engine::Vector2{0, -20}));
  EXPECT_EQ(engine::GetOrAddRectTransform(made[1]->gameObject()).anchoredPosition, (engine::Vector2{0, 30}));
  EXPECT_THAT(ads.log().Errors(),
              ::testing::ElementsAre("Banner (CrossPromoAdsBannerCorrectToSaveArea).align: Can't process value of allign 'Full'!"));
}

TEST_F(PlainPortrait, BannerSizeIsItsHeightInScreenPixels) {
  engine::GameObject* o = engine::GameObject::Create("Size");
  o->transform().SetParent(&canvas->transform(), false);
  auto* size = o->AddComponent<Implementations::CrossPromo::CrossPromoAdsBannerSize>();
  size->_bannerHeight = 75.f;
  // The 75 canvas units times 2 pixels per unit.
  EXPECT_EQ(size->GetBannerSize().y, 150.f);
}

// Scene data without a scaler above: a data error naming the object and field, no exception.
TEST_F(PlainPortrait, WithoutAScalerAboveEachComponentReportsItsObjectAndStaysPut) {
  engine::GameObject* o = engine::GameObject::Create("Loose");
  o->SetActive(false);
  o->AddComponent<UiSaveAreaAnchor>()->Construct(service);
  o->SetActive(true);
  auto* size = engine::GameObject::Create("LooseSize")->AddComponent<Implementations::CrossPromo::CrossPromoAdsBannerSize>();
  size->_bannerHeight = 75.f;
  EXPECT_EQ(size->GetBannerSize(), (engine::Vector2{0, 0}));
  engine::GameObject::Create("LooseBanner")->AddComponent<Implementations::CrossPromo::CrossPromoAdsBannerCorrectToSaveArea>();
  ads.world().Step(1.f / 60);
  // The order follows the calls: Awake on activation, GetBannerSize, then Start in the step. The
  // anchor reports once, since UpdatePosition returns silently when the canvas data is not set up.
  EXPECT_THAT(ads.log().Errors(),
              ::testing::ElementsAre(
                  "Loose (UiSaveAreaAnchor)._canvasInfo: You must have CanvasScaler in up of hierarchy!",
                  "LooseSize (CrossPromoAdsBannerSize)._canvasInfo: You must have CanvasScaler in up of hierarchy!",
                  "LooseBanner (CrossPromoAdsBannerCorrectToSaveArea)._canvasInfo: You must have CanvasScaler in up of "
                  "hierarchy!"));
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::AdsService
