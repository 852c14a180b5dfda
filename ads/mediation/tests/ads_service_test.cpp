/*
 * Drives the real ad service over two fake networks and a back-fill source, in a simulated world
 * whose priority document comes from a loopback server. The fixture wires the container,
 * constructs the service and swaps in the sources; a test then calls Start for Init and, when it
 * needs the networks, Settle. From there it sets `ready` on a fake, makes a request, reads the
 * fake's `calls` and closes the ad by hand. Time moves when the test steps the world, so cooldowns
 * and time limits are checked by stepping just short of them and then past them.
 */
#include "ads/mediation/ads_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/backfill/back_fill_implementation.h"
#include "ads/core/tests/fake_source.h"
#include "ads/tests/ads_test_world.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/di/di_container.h"
#include "services/app_config/app_config_provider.h"
#include "services/bootstrap/service_objects.h"
#include "services/general/main_thread_dispatcher.h"

namespace QuorSubmodules::QuorCommon::AdsService {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using AdsType = Quor_common::AdsService::AdsType;

// A service over fake sources and a back-fill source, with the priority document served by a
// loopback server (or no network, so that only the back-fill source serves).
class AdsServiceTest : public ::testing::Test {
 protected:
  explicit AdsServiceTest(std::string document = R"({"ads_priority": ["x", "y"]})") : document_(std::move(document)) {
    // The handler reads document_ when a request arrives, not when it is registered, so the member
    // has to stay alive as long as the server can answer.
    server_.server().Get("/ads/ads.php", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(document_, "application/json");
    });
    server_.Start();
    // Comes after the server's Start because the world's settings take the host the server is
    // listening on.
    ads_ = std::make_unique<ads_test::AdsWorld>(ads_test::WorldSettings{.priorityHost = server_.Host()});
    using namespace General::Installers;
    container_.Bind<engine::DiContainer>().FromInstance(&container_).AsSelf();
    container_.Bind<App::Provider::AppConfigProvider>().AsSelf().As<App::Provider::IAppConfigProvider>();
    container_.Bind<AppOpenEventDispatcher>().AsSelf().As<IAppOpenEventDispatcher>();
    container_.Bind<General::GlobalCoroutinePlayer>().AsSelf().FromFactory(
        OnNewObject<General::GlobalCoroutinePlayer>("GlobalCoroutinePlayer"));
    container_.Bind<General::MainThreadDispatcher>().As<General::IMainThreadExecutor>().FromFactory(
        OnNewObject<General::MainThreadDispatcher>("MainThreadDispatcher"));
    container_.Build();
    service_ = ads_->world().CreateWith<AdsService>("AdsService");
    // The pointer shares ownership with an empty shared_ptr, so it never deletes the container,
    // which is a member of the fixture. It also keeps nothing alive: the service must not use it
    // after the fixture is gone.
    service_->Construct(std::shared_ptr<engine::DiContainer>(std::shared_ptr<engine::DiContainer>(), &container_));
    // Has to follow Construct, which builds sources of its own, and come before Init, which starts
    // using the list. The back-fill source stands last here as well as in the final order.
    service_->UseImplementations({x, y, backFill});
  }

  // The list is what the sources receive at their init. The fakes report readiness from their own
  // `ready` set, so tests can still show interstitials, banners and app-open ads.
  void Start() { service_->Init({AdsType::Reward}); }
  // Until the priority process placed the networks.
  void Settle() {
    // The used list holds one source after Init and three once x and y are placed. The wait is
    // bounded by real time because the document travels over a real socket. A failed ASSERT leaves
    // this helper, not the test that called it.
    ASSERT_TRUE(ads_->StepUntilReal([this] { return service_->ImplementationsToTrack().size() == 3; }));
  }
  engine::testing::LogCapture& log() { return ads_->log(); }
  engine::testing::TestWorld& world() { return ads_->world(); }
  void Tap() {
    engine::CurrentSlot<engine::InputSystem>::instance->simulator().Tap({10, 10});
  }

  // Declared before server_, so it is destroyed after the server whose handler reads it.
  std::string document_;
  ads_test::LocalServer server_;
  std::unique_ptr<ads_test::AdsWorld> ads_;
  engine::DiContainer container_;
  AdsService* service_ = nullptr;
  std::shared_ptr<FakeSource> x = std::make_shared<FakeSource>("X", "x");
  std::shared_ptr<FakeSource> y = std::make_shared<FakeSource>("Y", "y");
  // Built with a null argument, it has no ad to offer, so a reward request that reaches no ready
  // network is answered false.
  std::shared_ptr<Implementations::BackFill::BackFillImplementation> backFill =
      std::make_shared<Implementations::BackFill::BackFillImplementation>(nullptr);
};

// x is ready but not yet in the used list, which Init fills, so no source is found. Both answers
// are there on the next line without any stepping, which shows that the callbacks run inside the
// calls.
TEST_F(AdsServiceTest, BeforeInitEveryShowAnswersAtOnceWithNoAdAndOpensNoBracket) {
  std::vector<std::string> answers;
  x->ready = {AdsType::Reward, AdsType::Interstitial};
  service_->ShowReward([&](bool r) { answers.push_back(r ? "reward" : "no reward"); });
  service_->ShowInterstitial([&] { answers.push_back("closed"); });
  EXPECT_THAT(answers, ElementsAre("no reward", "closed"));
  EXPECT_FALSE(service_->IsAnyFullscreenAdsShowing());
  EXPECT_THAT(x->calls, IsEmpty());
}

TEST_F(AdsServiceTest, TheBackFillServesFromInitAndTheNetworksComeAheadInTheDownloadedOrder) {
  Start();
  EXPECT_THAT(service_->ImplementationsToTrack(), ElementsAre(backFill));
  EXPECT_EQ(x->inits, 0) << "networks wait for the priority process";
  // Banners start out paused and stay so until ShowBanners lifts the general permission token.
  EXPECT_TRUE(service_->IsBannerPaused());
  Settle();
  EXPECT_THAT(service_->ImplementationsToTrack(), ElementsAre(x, y, backFill));
  EXPECT_THAT(service_->Implementations(), ElementsAre(x, y, backFill));
  EXPECT_EQ(x->inits, 1);
  EXPECT_EQ(y->inits, 1);
  EXPECT_THAT(x->initTypes, ElementsAre(AdsType::Reward));
  EXPECT_THAT(log().Texts(), Contains("RemotePriority.Process DONE"));
  // Priority is the used count minus the index: x gives 3 - 0 = 3 and the back-fill source 3 - 2 =
  // 1, so a larger number means an earlier choice.
  EXPECT_EQ(service_->GetPriority(x.get()), 3);
  EXPECT_EQ(service_->GetPriority(backFill.get()), 1);
  EXPECT_TRUE(AdsService::IsRealAd(x.get()));
  EXPECT_FALSE(AdsService::IsRealAd(backFill.get()));
  EXPECT_TRUE(AdsService::IsRealAd(nullptr));
}

TEST_F(AdsServiceTest, ARewardedShowGoesToTheFirstReadySourceInsideTheFullScreenBracket) {
  Start();
  Settle();
  y->ready = {AdsType::Reward};
  EXPECT_TRUE(service_->IsReadyForShow_RealAd(AdsType::Reward));
  int shows = 0, ends = 0;
  service_->OnAdsShow().Add([&] { ++shows; });
  service_->OnAdsEnd().Add([&] { ++ends; });
  std::vector<bool> answers;
  service_->ShowReward([&](bool r) { answers.push_back(r); });
  EXPECT_THAT(y->calls, ElementsAre("ShowReward"));
  EXPECT_TRUE(service_->IsAnyFullscreenAdsShowing());
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_EQ(shows, 1);

  // x now outranks y, yet the request is refused at once because y's bracket is open. The refusal
  // is therefore the first answer, and y's own true comes second when it closes.
  x->ready = {AdsType::Reward};
  service_->ShowReward([&](bool r) { answers.push_back(r); });
  EXPECT_THAT(answers, ElementsAre(false)) << "another full-screen ad is on screen";
  EXPECT_THAT(x->calls, IsEmpty());

  y->Close(true);
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_FALSE(service_->IsAnyFullscreenAdsShowing());
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(log().Texts(), Contains("AudioListener.pause = TRUE;"));
  EXPECT_THAT(log().Texts(), Contains("AudioListener.pause = FALSE;"));
}

// Traces the token set: a and b pause, the second b adds nothing but a log line, and resuming a
// leaves {b}. One resume of b then empties the set, although b paused twice. The values of the
// ints are never used, just their addresses.
TEST_F(AdsServiceTest, PauseTokensAreCountedPerSuspender) {
  int a = 0, b = 0, c = 0;
  service_->Pause(AdsType::Reward, &a);
  service_->Pause(AdsType::Reward, &b);
  service_->Pause(AdsType::Reward, &b);
  EXPECT_THAT(log().Texts(), ElementsAre("AdsService can't pause 'Reward'. Because it's alredy paused by this suspender!"));
  service_->Resume(AdsType::Reward, &a);
  std::vector<bool> answers;
  Start();
  Settle();
  x->ready = {AdsType::Reward};
  service_->ShowReward([&](bool r) { answers.push_back(r); });
  EXPECT_THAT(answers, ElementsAre(false)) << "still paused by b";
  service_->Resume(AdsType::Reward, &b);
  // Drops what Init and the priority process logged, so that the failed resume by c is checked
  // alone.
  log().Clear();
  service_->Resume(AdsType::Reward, &c);
  EXPECT_THAT(log().Errors(), ElementsAre("AdsService can't resume 'Reward'. Because it's not paused earlier."));
  service_->ShowReward([&](bool r) { answers.push_back(r); });
  EXPECT_THAT(x->calls, ElementsAre("ShowReward"));
}

// When Pause runs, the used list holds just the back-fill source, so x can't be marked then. It
// has to pick up the pause at its own init, or it could announce an app-open ad while the format
// is paused.
TEST_F(AdsServiceTest, PausingAppOpenMarksEverySourceInUseAndLaterOnesAtTheirInit) {
  Start();
  int token = 0;
  service_->Pause(AdsType::AppOpen, &token);
  EXPECT_FALSE(backFill->AppOpen_IsPaused()) << "house ads announce no app-open ads";
  Settle();
  EXPECT_TRUE(x->appOpenPaused) << "initialised while AppOpen was paused";
  service_->Resume(AdsType::AppOpen, &token);
  EXPECT_FALSE(x->appOpenPaused);
  EXPECT_FALSE(backFill->AppOpen_IsPaused());
}

TEST_F(AdsServiceTest, TheInterstitialCooldownCountsFromTheCloseInRealTime) {
  Start();
  Settle();
  x->ready = {AdsType::Interstitial};
  int closes = 0;
  service_->ShowInterstitial([&] { ++closes; });
  x->Close();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(service_->IsInterstitialOnCooldown());
  // With the game clock stopped, a cooldown counted in scaled time would not move, so the 59 in
  // the message after a 1 s step proves real time.
  engine::Time::SetTimeScale(0);
  ads_->StepFor(1.f);
  log().Clear();
  service_->ShowInterstitial([&] { ++closes; });
  // A request refused by the cooldown still runs its callback, so a caller waiting for the close
  // can't get stuck.
  EXPECT_EQ(closes, 2);
  EXPECT_THAT(log().Texts(), ElementsAre("Trying to show Interstitial Ads, but he in a rest. Cooldown (59)."));
  EXPECT_THAT(x->calls, ElementsAre("ShowInterstitial")) << "a refused request shows nothing";
  // 1 s plus 59.5 s is 60.5 s since the close, just past the cooldown that had 59 s left after the
  // first second.
  ads_->StepFor(59.5f, 0.25f);
  // The time scale is static, so it is put back to 1 rather than left at zero.
  engine::Time::SetTimeScale(1);
  EXPECT_FALSE(service_->IsInterstitialOnCooldown());
  service_->ShowInterstitial([&] { ++closes; });
  EXPECT_THAT(x->calls, ElementsAre("ShowInterstitial", "ShowInterstitial"));
}

TEST_F(AdsServiceTest, TheSafetyNetEndsAHungBracketOnTheFirstTapAfterTenSecondsAndAnswersOnce) {
  Start();
  Settle();
  x->ready = {AdsType::Interstitial};
  int closes = 0, ends = 0;
  service_->OnAdsEnd().Add([&] { ++ends; });
  service_->ShowInterstitial([&] { ++closes; });
  // This tap falls before the limit and is not remembered: at 10.5 s the bracket is still open and
  // needs a new tap.
  Tap();
  ads_->StepFor(9.5f);
  EXPECT_TRUE(service_->IsAnyFullscreenAdsShowing()) << "a tap before 10 s does nothing";
  ads_->StepFor(1.f);
  EXPECT_TRUE(service_->IsAnyFullscreenAdsShowing()) << "waits for a tap";
  Tap();
  // A tap is noticed when the world is stepped, hence the short step before the checks.
  ads_->StepFor(0.1f);
  EXPECT_FALSE(service_->IsAnyFullscreenAdsShowing());
  // For an interstitial the net itself answers the caller, as x has not closed yet. The late close
  // further down must then change neither count.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(log().Texts(), Contains("Clicked in emergency cor"));
  log().Clear();
  x->Close();
  EXPECT_EQ(closes, 1) << "the late close does not answer the caller again";
  EXPECT_EQ(ends, 1) << "nor ends the bracket again";
  EXPECT_THAT(log().Errors(), IsEmpty());
}

TEST_F(AdsServiceTest, AfterTheSafetyNetARewardStillComesOnlyFromTheSourcesCloseAndTheBracketEndsOnce) {
  Start();
  Settle();
  x->ready = {AdsType::Reward};
  int ends = 0;
  service_->OnAdsEnd().Add([&] { ++ends; });
  std::vector<bool> answers;
  service_->ShowReward([&](bool r) { answers.push_back(r); });
  ads_->StepFor(10.5f);
  Tap();
  ads_->StepFor(0.1f);
  EXPECT_FALSE(service_->IsAnyFullscreenAdsShowing());
  // Unlike an interstitial, a reward is not answered by the net: whether it was earned is known
  // from the source's close alone. The bracket is already over by then, so that close delivers the
  // answer and leaves `ends` at 1.
  EXPECT_THAT(answers, IsEmpty());
  x->Close(true);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(log().Errors(), IsEmpty()) << "no resume of formats the net already freed";
}

// A network ad that never closes, then the house ad: the hung ad's late close must not end the
// house ad's bracket, and each caller hears exactly one answer, its own.
TEST_F(AdsServiceTest, ALateCloseOfAnEarlierShowLeavesTheShowOnScreenAlone) {
  Start();
  Settle();
  x->ready = {AdsType::Reward};
  std::vector<std::string> answers;
  service_->ShowReward([&](bool r) { answers.push_back(r ? "first: reward" : "first: none"); });
  // Takes the callback out of the fake, so the test can fire the first show's close after the
  // second show has opened.
  std::function<void(bool)> hung = std::move(x->pendingReward);
  ads_->StepFor(10.5f);
  Tap();
  ads_->StepFor(0.1f);
  ASSERT_FALSE(service_->IsAnyFullscreenAdsShowing());
  x->ready = {};
  y->ready = {AdsType::Reward};
  service_->ShowReward([&](bool r) { answers.push_back(r ? "second: reward" : "second: none"); });
  ASSERT_TRUE(service_->IsAnyFullscreenAdsShowing());
  // The first call is the first caller's one answer, false. The second call brings true but comes
  // after that answer and is dropped. Neither ends the bracket, which by now belongs to the second
  // show.
  hung(false);
  hung(true);
  EXPECT_TRUE(service_->IsAnyFullscreenAdsShowing()) << "the second show's bracket stays open";
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_THAT(answers, ElementsAre("first: none"));
  y->Close(true);
  EXPECT_FALSE(service_->IsAnyFullscreenAdsShowing());
  EXPECT_THAT(answers, ElementsAre("first: none", "second: reward"));
  EXPECT_THAT(log().Errors(), IsEmpty());
}

// The game's clock stopped (the hint shop) does not stop the safety net: it counts real time.
TEST_F(AdsServiceTest, AtTimeScaleZeroTheSafetyNetStillFiresAfterTenSecondsOfRealTime) {
  Start();
  Settle();
  x->ready = {AdsType::Reward};
  service_->ShowReward([](bool) {});
  engine::Time::SetTimeScale(0);
  // The tap comes at 9.5 s and is processed by 9.6 s, too early. The next one comes at 10.6 s of
  // real time and ends the bracket, though the game clock has not moved.
  ads_->StepFor(9.5f);
  Tap();
  ads_->StepFor(0.1f);
  EXPECT_TRUE(service_->IsAnyFullscreenAdsShowing()) << "not before 10 s";
  ads_->StepFor(1.f);
  Tap();
  ads_->StepFor(0.1f);
  EXPECT_FALSE(service_->IsAnyFullscreenAdsShowing());
  EXPECT_FALSE(engine::AudioListener::pause());
  engine::Time::SetTimeScale(1);
}

TEST_F(AdsServiceTest, AppOpenAnnouncementsOfTheFirstReadySourceShowAndRepeatsWithinHalfASecondDrop) {
  Start();
  Settle();
  // Resolved from the container the service was constructed with, so that the announcements reach
  // the service.
  auto dispatcher = container_.Resolve<IAppOpenEventDispatcher>();
  x->ready = {AdsType::AppOpen};
  y->ready = {AdsType::AppOpen};
  log().Clear();
  dispatcher->DispatchShowEvent(y.get());
  EXPECT_THAT(y->calls, IsEmpty());
  EXPECT_THAT(log().Texts(), IsEmpty()) << "not the first one ready: silent";
  // Follows y's ignored announcement with no step between, so an announcement that shows nothing
  // does not hold back the next one.
  dispatcher->DispatchShowEvent(x.get());
  EXPECT_THAT(x->calls, ElementsAre("ShowAppOpen"));
  EXPECT_THAT(log().Texts(), Contains("AdsService: showing X appOpen"));
  x->Close();
  // x has closed, so no bracket stands in the way here; the repeat is dropped purely for coming
  // too soon. After 0.6 s it is accepted.
  dispatcher->DispatchShowEvent(x.get());
  EXPECT_THAT(x->calls, ElementsAre("ShowAppOpen")) << "dropped within 0.5 s";
  ads_->StepFor(0.6f);
  dispatcher->DispatchShowEvent(x.get());
  EXPECT_THAT(x->calls, ElementsAre("ShowAppOpen", "ShowAppOpen"));
}

TEST_F(AdsServiceTest, BannersComeFromTheHighestPrioritySourceAtEachRecheck) {
  Start();
  Settle();
  int updates = 0;
  service_->OnBannerStateUpdated().Add([&] { ++updates; });
  service_->ShowBanners();
  EXPECT_FALSE(service_->IsBannerShowed()) << "nothing ready: stays hidden";
  y->ready = {AdsType::Banner};
  ads_->StepFor(2.f);
  EXPECT_FALSE(service_->IsBannerShowed()) << "the re-check only switches a shown banner";
  // Hiding and showing again forces a fresh choice of source, which now finds y. The hide raises
  // no update because no banner was up, so the count is 1.
  service_->HideBanners();
  service_->ShowBanners();
  EXPECT_THAT(y->calls, ElementsAre("ShowBanner"));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(service_->GetBannerSize(), engine::Vector2(320, 50));
  x->ready = {AdsType::Banner};
  // Long enough for a periodic re-check to run, which finds x ahead of y. The switch hides one
  // banner and shows another but raises a single update, taking the count from 1 to 2.
  ads_->StepFor(61.f, 0.25f);
  EXPECT_THAT(y->calls, ElementsAre("ShowBanner", "HideBanner"));
  EXPECT_THAT(x->calls, ElementsAre("ShowBanner"));
  EXPECT_EQ(updates, 2);
  // Sets the flag by hand while x has its banner up, so two sources claim a banner when the size
  // is asked for, and that logs the error.
  y->bannerShown = true;
  service_->GetBannerSize();
  EXPECT_THAT(log().Errors(), ElementsAre("You have many banners in on time? This is not good!"));
}

class AdsServiceOffline : public AdsServiceTest {
 protected:
  // Runs after the base constructor and before a test calls Start, so the priority process meets
  // an unreachable network from its first attempt.
  AdsServiceOffline() { ads_->SetReachable(false); }
};

TEST_F(AdsServiceOffline, WithoutANetworkOnlyTheBackFillServesAndNothingIsLogged) {
  Start();
  ads_->StepFor(5.f);
  EXPECT_THAT(service_->ImplementationsToTrack(), ElementsAre(backFill));
  EXPECT_EQ(x->inits, 0);
  EXPECT_THAT(log().Errors(), IsEmpty());
  std::vector<bool> answers;
  service_->ShowReward([&](bool r) { answers.push_back(r); });
  EXPECT_THAT(answers, ElementsAre(false)) << "the placeholder back-fill has no ad";
  // No second Init is needed: once the network is back, the waiting priority process places x and
  // y by itself.
  ads_->SetReachable(true);
  Settle();
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::AdsService
