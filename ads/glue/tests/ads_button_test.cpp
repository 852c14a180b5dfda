/*
 * Drives the rewarded-ad button through a whole simulated app and checks three outcomes: an ad is
 * shown, the wait panel runs, or the no-connection panel opens. Tests set the simulated network,
 * fill or reward first, call ShowAd, then step time and look at the panels and the reward counter.
 * Time moves only when a test steps it, so each expectation belongs to a known moment. The last
 * test leaves the app out and checks the panel's fade and its handlers in a bare engine world.
 */
#include "ads/glue/ads_button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/glue/no_internet_ui.h"
#include "ads/tests/ads_test_world.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/root/simple_quest.h"
#include "services/bootstrap/app_container.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Result = NoInternetUi::Result;

// The whole app container over the simulated SDKs, with the priority document served locally,
// and a button with its wait panel, bar and no-internet panel in a scene.
class AdsButtonTest : public ::testing::Test {
 protected:
  // The order matters: the route is in place before the server starts, and the server runs before
  // the world is built, because the world's settings take the server's host. The scene objects
  // come last since they are created in that world.
  AdsButtonTest() {
    server.server().Get("/ads/ads.php", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"ads_priority": ["admob"]})", "application/json");
    });
    server.Start();
    ads = std::make_unique<ads_test::AdsWorld>(ads_test::WorldSettings{.priorityHost = server.Host()});
    ads->world().LoadSceneJson(R"({"objects": []})", "Room");
    ads->ads().config().showTime = 0;
    quest = SimpleQuest::Instance();
    button = ads->world().CreateWith<AdsButton>("Button");
    button->waitPanel = ads->world().CreateObject("Wait");
    // Starts hidden, so a test that finds it active knows that ShowAd opened it.
    button->waitPanel->SetActive(false);
    bar = ads->world().CreateWith<engine::Image>("Bar");
    button->waitProgressBar = bar;
    engine::GameObject* panelObject = ads->world().CreateObject("NoInternet");
    panel = panelObject->AddComponent<NoInternetUi>();
    panelObject->SetActive(false);
    button->noInternetPanel = panel;
    button->onRewardEvent.AddListener([this] { ++rewards; });
  }
  bool RewardReady() { return quest->AdsService()->IsReadyForShow_RealAd(Quor_common::AdsService::AdsType::Reward); }

  ads_test::LocalServer server;
  std::unique_ptr<ads_test::AdsWorld> ads;
  SimpleQuest* quest = nullptr;
  AdsButton* button = nullptr;
  engine::Image* bar = nullptr;
  NoInternetUi* panel = nullptr;
  int rewards = 0;
};

TEST_F(AdsButtonTest, WithANetworkAdReadyTheAdShowsAtOnceAndTheRewardFollowsItsClose) {
  // The ad becomes ready only after start-up work that includes a request to the local server, so
  // the test waits on the condition instead of a fixed number of steps.
  ASSERT_TRUE(ads->StepUntilReal([this] { return RewardReady(); }));
  button->ShowAd();
  EXPECT_FALSE(button->waitPanel->activeSelf());
  ads->StepFor(0.2f);
  EXPECT_TRUE(quest->AdsService()->IsAnyFullscreenAdsShowing());
  // Showing the ad must not grant anything yet; the count rises only after the close below.
  EXPECT_EQ(rewards, 0);
  ASSERT_TRUE(ads->ads().CloseShownAd());
  ads->StepFor(0.2f);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(quest->AdsService()->IsAnyFullscreenAdsShowing());
  // Three more seconds give a repeated grant the time to appear.
  ads->StepFor(3.f);
  EXPECT_EQ(rewards, 1) << "granted once";
}

TEST_F(AdsButtonTest, AnAdClosedWithoutTheRewardGrantsNothing) {
  ads->ads().config().reward = false;
  ASSERT_TRUE(ads->StepUntilReal([this] { return RewardReady(); }));
  button->ShowAd();
  ads->StepFor(0.2f);
  ads->ads().CloseShownAd();
  ads->StepFor(1.f);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(button->waitPanel->activeSelf());
}

TEST_F(AdsButtonTest, WithoutFillTheButtonWaitsTenSecondsWithItsBarThenGetsNothing) {
  ads->ads().config().fill = 0;
  ads->StepFor(1.f);
  button->ShowAd();
  EXPECT_TRUE(button->waitPanel->activeSelf());
  ads->StepFor(5.f);
  // Five of the ten seconds have passed, so the bar stands at 5 / 10 = 0.5; the tolerance of 0.02
  // allows for about 0.2 s of stepping error.
  EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
  // 5 + 5.1 = 10.1 s, just beyond the ten-second limit.
  ads->StepFor(5.1f);
  EXPECT_FALSE(button->waitPanel->activeSelf());
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsButtonTest, TheDeveloperSwitchRewardsAtOnceWithoutAnyAd) {
  AdsButton::NoRewardedAds = true;
  // Being offline would normally open the panel, so the closed panel below shows that the switch
  // is decided ahead of the network check.
  ads->SetReachable(false);
  button->ShowAd();
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(AdsButtonTest, OfflineTheNoInternetPanelOffersARetryAndCancelGivesUpSilently) {
  ads->SetReachable(false);
  button->ShowAd();
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_FALSE(button->waitPanel->activeSelf());
  panel->Hide(Result::Cancel);
  // Half a second covers the panel's default fade of 0.25 s, after which it deactivates and
  // reports the choice.
  ads->StepFor(0.5f);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_FALSE(button->waitPanel->activeSelf());

  button->ShowAd();
  // The network returns only after ShowAd has opened the panel, so it is the retry, not the first
  // press, that finds it.
  ads->SetReachable(true);
  panel->Hide(Result::TryAgain);
  ads->StepFor(0.5f);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_TRUE(button->waitPanel->activeSelf()) << "the retry found the network and waits for an ad";
}

TEST_F(AdsButtonTest, OfflineInTheTutorialTheButtonWaitsInsteadOfShowingThePanel) {
  ads->SetReachable(false);
  // This checkpoint is the only difference from the offline case above, and it turns the panel
  // into the plain wait.
  quest->Checkpoints()->SetLocalSceneCheckpoint("InTutor", true);
  button->ShowAd();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_TRUE(button->waitPanel->activeSelf());
  ads->StepFor(10.2f);
  EXPECT_FALSE(button->waitPanel->activeSelf());
  EXPECT_EQ(rewards, 0) << "the back-fill has nothing";
}

// The second Show must replace the first handler, and the second Hide must not lead to a second
// report, so exactly one "again" is heard.
TEST(NoInternetUi, FadesOutOnceAndReportsTheLatestHandlersChoice) {
  engine::testing::TestWorld world;
  engine::GameObject* object = world.CreateObject("Panel");
  auto* group = object->AddComponent<engine::CanvasGroup>();
  auto* ui = object->AddComponent<NoInternetUi>();
  ui->canvasGroup = group;
  object->SetActive(false);
  std::vector<std::string> heard;
  ui->Show([&](Result) { heard.push_back("first"); });
  ui->Show([&](Result r) { heard.push_back(r == Result::TryAgain ? "again" : "cancel"); });
  ui->Hide(Result::TryAgain);
  ui->Hide(Result::TryAgain);
  // Six frames of 0.025 s make 0.15 s of the 0.25 s fade, which leaves alpha at 1 - 0.15 / 0.25 =
  // 0.4. The ten frames after that bring the total to 0.4 s, well past the end.
  world.StepFrames(6, 0.025f);
  EXPECT_NEAR(group->alpha, 0.4f, 0.05f);
  world.StepFrames(10, 0.025f);
  EXPECT_THAT(heard, ElementsAre("again"));
  EXPECT_FALSE(object->activeSelf());
  // An empty handler is accepted, and showing the panel again must undo the alpha left by the
  // fade.
  ui->Show({});
  EXPECT_EQ(group->alpha, 1.f) << "reset when enabled";
}

}  // namespace
