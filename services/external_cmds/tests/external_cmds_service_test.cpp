/*
 * Checks the bridge and the play status reports against an inert host page that records outgoing
 * calls and lets a test inject incoming ones. The fixture creates the service in a test world and
 * writes each raised command into a list of strings. The tests then compare that list, the
 * recorded calls, the answers and the log with exact sequences, so order matters as well as
 * content.
 */
#include "services/external_cmds/external_cmds_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/platform/platform_services.h"
#include "engine/testing/test_world.h"
#include "services/ads/no_ads_service.h"
#include "services/external_cmds/game_play_status_service.h"
#include "services/general/application_event_service.h"
#include "services/register_services.h"

namespace QuorSubmodules::QuorCommon::ExternalCmds {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ExternalCmdsServiceTest : public ::testing::Test {
 protected:
  ExternalCmdsServiceTest() {
    service = world.CreateWith<ExternalCmdsService>("ExternalCmdsService");
    // Each event is kept as name, colon and text, so a command without text ends in the colon, as
    // in "Focused:".
    service->OnExternalCmdRecieved().Add(
        [this](ExternalRecieveCmdId id, const std::string& text) { events.push_back(NameOf(id) + ":" + text); });
  }
  // The cast is to a reference, so a different kind of page throws std::bad_cast instead of giving
  // null.
  engine::InertHostPage& Page() { return dynamic_cast<engine::InertHostPage&>(engine::Current<engine::IHostPage>()); }
  std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const auto& call : Page().calls()) names.push_back(call.name);
    return names;
  }

  // The page has to be installed before the service is created, or Awake would find none and never
  // subscribe.
  engine::testing::TestWorld world{
      {.registerTypes = RegisterServicesComponents, .install = [](engine::Context& c) { engine::InstallPlatform(c); }}};
  ExternalCmdsService* service = nullptr;
  std::vector<std::string> events;
};

TEST_F(ExternalCmdsServiceTest, QuestionsGoToThePageByNameAndOnThisBuildNoAnswerComes) {
  int answers = 0;
  service->GetAutentificationState([&answers](bool) { ++answers; });
  service->TryToLogin([&answers](bool) { ++answers; });
  service->GetRateAvailiableState([&answers](bool) { ++answers; });
  service->ShowRateNativeDialog();
  service->GetCurrentLang([&answers](const std::string&) { ++answers; });
  service->GetCurrentDomain([&answers](const std::string&) { ++answers; });
  service->GetMoreGames([&answers](const std::string&) { ++answers; });
  // Gives a late answer ten frames to show up before the counts are checked.
  world.StepFrames(10);
  EXPECT_THAT(Sent(), ElementsAre("GetAutentificationState", "ShowAutentification", "GetRateAvailiableState",
                                  "ShowRateNative", "GetCurrentLanguage", "GetCurrentDomain", "GetMoreGames"));
  EXPECT_EQ(answers, 0);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(ExternalCmdsServiceTest, RecieveParsesExactNamesAndNumbersAndLogsWhatItCannot) {
  // "Focused" matches by name and "5" by number. The other three differ by case, by a space and by
  // being empty, so each leaves a log line and no event; the empty one leaves the bare prefix.
  for (const char* cmd : {"Focused", "5", "focused", "Focus ed", ""}) service->Recieve(std::string(cmd));
  EXPECT_THAT(events, ElementsAre("Focused:", "UnFocus:"));
  EXPECT_THAT(world.log().Texts(), ElementsAre("ExternalCmdsService: Cannot parse cmdfocused",
                                               "ExternalCmdsService: Cannot parse cmdFocus ed",
                                               "ExternalCmdsService: Cannot parse cmd"));
}

TEST_F(ExternalCmdsServiceTest, PageCallsAnswerTheStoredQuestionsAndRaiseTheirCommands) {
  std::vector<std::string> answers;
  service->GetCurrentLang([&answers](const std::string& l) { answers.push_back("lang1 " + l); });
  service->GetCurrentLang([&answers](const std::string& l) { answers.push_back("lang2 " + l); });
  // This callback is replaced by the next question before the page answers, so "old" must not
  // appear among the answers. Both language callbacks above do get theirs.
  service->GetAutentificationState([&answers](bool b) { answers.push_back(std::string("old ") + (b ? "1" : "0")); });
  service->GetAutentificationState([&answers](bool b) { answers.push_back(std::string("auth ") + (b ? "1" : "0")); });
  // Counted after the questions, so the last check sees only calls made in response to the page.
  const std::size_t asked = Sent().size();
  Page().InjectReceivedCall("SetCurrentLanguage", "ru");
  // The capital letter makes this a no, hence "auth 0". The next two calls run the same stored
  // callback again and give "auth 1" and "auth 0".
  Page().InjectReceivedCall("SetUserAutentificatedState", "True");
  Page().InjectReceivedCall("SetUserAutentificatedState", "true");
  Page().InjectReceivedCall("UserUnlogined", "");
  Page().InjectReceivedCall("SdkInited", "");
  Page().InjectReceivedCall("OnAdsRewardFailed", "no fill");
  Page().InjectReceivedCall("OnAdsInterstitialOpen", "");
  // Send is a method of the service but not in the tables of Dispatch, so the page cannot run it;
  // it is ignored like the unknown name that follows.
  Page().InjectReceivedCall("Send", "GetMoreGames");
  Page().InjectReceivedCall("../../etc/passwd", "x");
  EXPECT_THAT(answers, ElementsAre("lang1 ru", "lang2 ru", "auth 0", "auth 1", "auth 0"));
  EXPECT_THAT(events, ElementsAre("SetCurrentLanguage:ru", "Inited:Inited", "OnAdsRewardFailed:no fill",
                                  "OnAdsInterstitialOpen:"));
  EXPECT_THAT(world.log().Texts(), ElementsAre("yandex UserUnlogined"));
  EXPECT_EQ(Sent().size(), asked) << "a page call never makes the app call out";
}

// Reports nothing but the bridge's sends.
class SilentAds final : public Quor_common::AdsService::NoAdsService {
 public:
  engine::Multicast<>& OnBannerStateUpdated() override { return banner; }
  engine::Multicast<>& OnAdsShow() override { return show; }
  engine::Multicast<>& OnAdsEnd() override { return end; }
  // Public, so the test can raise the events itself and play the part of an ad opening and
  // closing.
  engine::Multicast<> banner, show, end;
};

TEST_F(ExternalCmdsServiceTest, PlayStatusReportsStartsAndAdPausesOnlyWhilePlayRuns) {
  auto ads = std::make_shared<SilentAds>();
  GamePlayStatusService::GamePlayStatusService status;
  // The aliasing constructor with an empty owner gives a shared_ptr that points to the service
  // without owning it, so dropping it does not delete the component made by the world.
  status.Construct(std::shared_ptr<ExternalCmdsService>(std::shared_ptr<ExternalCmdsService>(), service), ads);
  status.Initialize();
  status.GamePlayReady();
  // Play is not running yet, so this ad sends nothing.
  ads->show.Invoke();
  status.SetGamePlayStarted(true);
  ads->show.Invoke();
  ads->end.Invoke();
  // Losing focus during play sends the second GamePlayStop. Switching play off next adds no third
  // one.
  General::ApplicationEventService::OnAppFocus(false);
  status.SetGamePlayStarted(false);
  status.Dispose();
  // In order: ready, play on, ad shown, ad ended, focus lost.
  EXPECT_THAT(Sent(), ElementsAre("GamePlayReady", "GamePlayStart", "GamePlayStop", "GamePlayStart", "GamePlayStop"));
  EXPECT_FALSE(General::ApplicationEventService::OnAppFocus);
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::ExternalCmds
