/*
 * Checks the interstitial loading screen: how it is found, how its bar advances, and how pausing,
 * closing and resetting affect it. The fixture builds the hierarchy that the static lookup
 * searches, and most tests then start the animation and step simulated time frame by frame.
 * Callbacks count into local variables, so a missing call and a repeated one both show up.
 */
#include "ads/glue/loading_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/tests/ads_test_world.h"
#include "engine/core/transform.h"
#include "foundation/persist/persist_game_object.h"

namespace {

using ::testing::Contains;

class LoadingScreen : public ::testing::Test {
 protected:
  // The persistent "UI" root holding an inactive screen with a bar and a close button.
  LoadingScreen() {
    engine::GameObject* ui = engine::GameObject::Create("UI");
    ui->AddComponent<PersistGameObject>();
    engine::GameObject* screen = engine::GameObject::Create("Loading");
    screen->transform().SetParent(&ui->transform(), false);
    screen->SetActive(false);
    loading = screen->AddComponent<InterstitialLoadingUi>();
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    bar->transform().SetParent(&screen->transform(), false);
    loading->progress = bar->AddComponent<engine::Image>();
    close = engine::GameObject::Create("Close");
    close->transform().SetParent(&screen->transform(), false);
    loading->closeButton = close;
  }

  // Members are built before the constructor body runs, so the world already stands when
  // GameObject::Create, which is given no world, is called there.
  ads_test::AdsWorld ads;
  InterstitialLoadingUi* loading = nullptr;
  engine::GameObject* close = nullptr;
};

TEST_F(LoadingScreen, InstanceIsTheScreenBelowThePersistentUiRoot) {
  EXPECT_EQ(InterstitialLoadingUi::Instance(), loading);
}

TEST_F(LoadingScreen, ThreeSecondsAtSixtyFramesEndAfterAbout180FramesAndTheCloseButtonFollows) {
  int ended = 0, frames = 0;
  ASSERT_TRUE(InterstitialLoadingUi::Instance()->StartLoadingAnim([&] { ++ended; }));
  EXPECT_FALSE(close->activeSelf());
  // The limit of 400 frames ends the loop if the callback never comes, so the test fails instead
  // of hanging.
  while (ended == 0 && frames < 400) {
    ads.world().Step(1.f / 60);
    ++frames;
  }
  // 3 s at 60 frames a second is 180 frames.
  EXPECT_NEAR(frames, 180, 2);
  EXPECT_LT(loading->progress->fillAmount, 1.f) << "the fill is not set to 1";
  // The two checks place the button's appearance between 1.9 s and 2.1 s after the loading ended.
  ads.StepFor(1.9f);
  EXPECT_FALSE(close->activeSelf());
  ads.StepFor(0.2f);
  EXPECT_TRUE(close->activeSelf());
}

TEST_F(LoadingScreen, ALongFrameAdvancesAQuarterSecondOnly) {
  loading->StartLoadingAnim(nullptr, 1.f);
  ads.world().Step(1.f / 60);
  ads.world().Step(2.f);
  ads.world().Step(1.f / 60);
  // The 2 s frame counts as 0.25 s, so the bar stands near 0.267 of its one second. Only one of
  // the two short frames is in that sum: another 0.017 would exceed the tolerance of 0.01.
  EXPECT_NEAR(loading->progress->fillAmount, (1.f / 60 + 0.25f), 0.01f);
}

TEST_F(LoadingScreen, APauseHeldFromTheStartKeepsTheBarAtZero) {
  int ended = 0;
  loading->Pause(this);
  loading->StartLoadingAnim([&] { ++ended; }, 1.f);
  ads.StepFor(2.f);
  EXPECT_EQ(loading->progress->fillAmount, 0.f);
  EXPECT_EQ(ended, 0);
  // Unpause passes the same object that paused. The two paused seconds do not count, so the full
  // second still has to run, which 1.1 s covers.
  loading->Unpause(this);
  ads.StepFor(1.1f);
  EXPECT_EQ(ended, 1);
}

TEST_F(LoadingScreen, ANonPositiveTimeIsAnErrorAndLeavesTheScreenShown) {
  EXPECT_FALSE(loading->StartLoadingAnim(nullptr, 0.f));
  // The fixture leaves the screen inactive, so the refused call has activated it before returning
  // false.
  EXPECT_TRUE(loading->gameObject().activeSelf());
  EXPECT_THAT(ads.log().Errors(), Contains("Wait time should be a positive number! waitTime=0"));
}

TEST_F(LoadingScreen, CloseHidesAndCallsOnClosedUnlessResetToDefaults) {
  int closed = 0;
  loading->StartLoadingAnim(nullptr);
  loading->OnClosed = [&] { ++closed; };
  loading->OnCloseBtn();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(loading->gameObject().activeSelf());
  loading->Pause(loading);
  // Resetting drops both the pause and the OnClosed handler, so the Close below leaves the count
  // at 1.
  loading->ResetToDefaults();
  EXPECT_FALSE(loading->Paused());
  loading->Close();
  EXPECT_EQ(closed, 1);
}

TEST(LoadingScreenLookup, IsNoneWhenTheRootHoldsNoScreenAndFailsWithoutTheRoot) {
  ads_test::AdsWorld ads;
  // A missing root throws, whereas a root without a screen gives null; callers have to tell the
  // two apart.
  EXPECT_THROW(InterstitialLoadingUi::Instance(), std::runtime_error);
  engine::GameObject::Create("UI")->AddComponent<PersistGameObject>();
  EXPECT_EQ(InterstitialLoadingUi::Instance(), nullptr);
}

}  // namespace
