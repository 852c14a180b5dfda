/*
 * Tests the panels in two ways: the OpenedPanel tests open them through CheatService in the
 * devtools test content, while the others build a panel by hand in a world of their own. Lists and
 * self-removal are checked only after a world step, because that work happens in the frame and not
 * in the call that creates or opens the object. Label texts and reports can be checked at once,
 * since enabling a panel fills them directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/cheat_service/cheat_service.h"
#include "devtools/service_panels/daily_reward_chet_panel.h"
#include "devtools/service_panels/game_leftovers.h"
#include "devtools/service_panels/general_cheat_panel.h"
#include "devtools/service_panels/list_cheat_panels.h"
#include "devtools/service_panels/log_cheat_panel.h"
#include "devtools/service_panels/notifications_cheat_panel.h"
#include "devtools/tests/devtools_test_world.h"
#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/find.h"
#include "engine/core/prefs.h"
#include "engine/di/di_container.h"
#include "engine/net/network_status.h"
#include "quest/daily_reward/daily_reward.h"
#include "services/bootstrap/app_container.h"

namespace Quor_common::Cheats::Panels {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The overlay of the test content, with a panel opened through it.
class OpenedPanel : public ::testing::Test {
 protected:
  // The world must be declared before service: members are initialised in this order, and the
  // service is resolved from the application container once the world is up.
  engine::testing::TestWorld world{devtools_test::Options()};
  CheatService& service = *TestAds::Core::AppContainer::Get()->Resolve<CheatService>();

  template <class Panel>
  Panel* Open(const std::string& id) {
    // The overlay is enabled first, then the panel is picked by its id. The search goes by type,
    // so callers check the result for null before using it.
    service.Enable();
    service.CheatToolClick(id);
    return engine::FindObjectOfType<Panel>();
  }
  template <class Button>
  static std::vector<std::string> Captions(engine::Component& panel) {
    std::vector<std::string> captions;
    for (Button* b : panel.GetComponentsInChildren<Button>())
      if (b->_text) captions.push_back(b->_text->text);
    return captions;
  }
};

TEST_F(OpenedPanel, TheScenePanelOffersOnlyFrameworkScenesTheBuildHolds) {
  auto* panel = Open<QuorSubmodules::QuorCommon::Cheats::Panels::Scenes::ScenesCheatPanel>("Scenes");
  ASSERT_NE(panel, nullptr) << "opened with its scene service injected";
  // The buttons are made in the panel's Start, which runs in this step.
  world.Step();
  EXPECT_TRUE(panel->GetComponentsInChildren<Scenes::ScenePanelBtn>().empty())
      << "the test build has no scene named Main";
  // Offering no scene at all must not be logged as an error.
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

TEST_F(OpenedPanel, ThePopupPanelOffersEveryPopupIdNoneFirst) {
  auto* panel = Open<QuorSubmodules::QuorCommon::Cheats::Panels::Popups::PopupsCheatPanel>("Popups");
  ASSERT_NE(panel, nullptr);
  world.Step();
  std::vector<std::string> names;
  // Reads the ids the buttons hold, not their captions, so the test covers the items handed to
  // BuildList.
  for (auto* b : panel->GetComponentsInChildren<PopupPanelBtn>()) names.push_back(NameOf(b->item()));
  // ElementsAre fixes both number and order, so a new popup id has to be added here at its place
  // by value.
  EXPECT_THAT(names, ElementsAre("None", "PushRequest", "DoYouWantToLogin", "AlreadyRated", "NoSignal"));
}

TEST_F(OpenedPanel, TheNotificationPanelSwitchesModesAndRefreshesItsPermissionLine) {
  auto* panel = Open<Notifications::NotificationsCheatPanel>("Notifications");
  ASSERT_NE(panel, nullptr);
  const std::string prod = panel->_label->text;
  EXPECT_EQ(prod, "Alarm push notifications in prod mode now. Pushes will come at intervals of DAYS");
  EXPECT_EQ(panel->_btnAlarmPushLabel->text, "Enable debug mode");
  // The texts are checked without a step in between, as the toggle updates them itself instead of
  // waiting for the timer.
  panel->ToggleAlarmPushesMode();
  EXPECT_EQ(panel->_btnAlarmPushLabel->text, "Disable debug mode");
  EXPECT_THAT(panel->_label->text, HasSubstr("debug mode now. Pushes will come at intervals of SECONDS"));
  panel->ToggleAlarmPushesMode();
  EXPECT_EQ(panel->_label->text, prod);
  // Just the start is compared, which leaves the platform's answer in the second line open.
  EXPECT_THAT(panel->_permissionLabel->text, testing::StartsWith("IsUserConfirmed: False\nIsAvailiableForCurrentPlatform: "));

  // Emptying the label makes the next refresh visible, since its text would otherwise look the
  // same before and after.
  panel->_permissionLabel->SetText("");
  // 30 frames of 1/60 s take about 0.5 s off the initial 1 s, so the timer is still above zero;
  // the 35 frames further down bring the total to about 1.08 s and cross it.
  world.StepFrames(30, 1.f / 60.f);
  EXPECT_EQ(panel->_permissionLabel->text, "") << "the first timed refresh comes about 1 s in";
  world.StepFrames(35, 1.f / 60.f);
  EXPECT_NE(panel->_permissionLabel->text, "");
}

TEST(GeneralCheatPanel, TheReportIsRebuiltAtEveryOpeningAndKillPrefsWipesEverything) {
  // These options fix the device id and the screen size, so the report can be compared with exact
  // text: 1080 / 1920 gives 0.5625.
  engine::testing::TestWorld world(devtools_test::Options({"deviceid=abc", "screen=1080x1920"}));
  auto* panel = world.CreateWith<General::GeneralCheatPanel>("General");
  panel->_appInfo = world.CreateWith<engine::InputField>("Info", &panel->gameObject());
  // The field is assigned after the panel was created, so the panel is switched off and on to run
  // OnEnable with the field in place.
  panel->gameObject().SetActive(false);
  panel->gameObject().SetActive(true);
  const std::string report = panel->_appInfo->text;
  EXPECT_THAT(report, testing::StartsWith(">>>APPLICATION INFO:\nAppId = com.quor.quest\n"));
  EXPECT_THAT(report, HasSubstr("\nengineVersion =1.0\n"));
  EXPECT_THAT(report, HasSubstr("\ndeviceUniqueIdentifier = abc\n"));
  EXPECT_THAT(report, HasSubstr("\n\n>>>VIDEO INFO:\nScreenResolution = 1080x1920\nAspectRatio = 0.5625\n"));
  EXPECT_THAT(report, HasSubstr("InternetActive = ReachableViaLocalAreaNetwork"));

  // The change alone does not touch the shown text; the following off and on rebuilds it.
  engine::Current<engine::NetworkStatus>().SetReachability(engine::NetworkReachability::NotReachable);
  panel->gameObject().SetActive(false);
  panel->gameObject().SetActive(true);
  EXPECT_THAT(panel->_appInfo->text, HasSubstr("InternetActive = NotReachable"));

  // The key is written first, as its absence afterwards would otherwise prove nothing.
  engine::Prefs::SetInt(CheatService::CHEAT_SERVICE_PREFS_KEY, 1);
  panel->KillPrefs();
  EXPECT_FALSE(engine::Prefs::HasKey(CheatService::CHEAT_SERVICE_PREFS_KEY));
}

TEST(LogCheatPanel, ClearLeavesOnlyTheColouredClearedLine) {
  engine::testing::TestWorld world(devtools_test::Options());
  auto* panel = world.CreateWith<Log::LogCheatPanel>("Log");
  panel->_ifLog = world.CreateWith<engine::InputField>("Text", &panel->gameObject());
  panel->Log("one");
  panel->Log("two");
  EXPECT_EQ(panel->_ifLog->text, "one\ntwo\n");
  panel->ClearLog();
  // The earlier lines are gone, and the notice ends with a line break like every other entry.
  EXPECT_EQ(panel->_ifLog->text, "<color=#0000FF>Log cleared</color>\n");
}

// A language service with two languages that records the switch.
class TwoLanguages final : public Localizations::ILocalizationService {
 public:
  // Holds the last switch as "language/code", so one comparison checks both arguments.
  std::string set;
  engine::Multicast<>& OnLocalizationChanged() override { return changed_; }
  std::vector<std::string> GetAllLanguages() const override { return {"English", "Russian"}; }
  std::string CurrentLangCode() const override { return "en"; }
  std::string GetText(const std::string&) const override { return {}; }
  void SetLanguageAndCode(const std::string& id, const std::string& code) override { set = id + "/" + code; }
  void SetLanguageCode(const std::string&) override {}
  // Any name other than "Russian" gives "en", so the expected "ru" can only come from the pressed
  // button's language.
  std::string GetLanguageCode(const std::string& language) const override { return language == "Russian" ? "ru" : "en"; }
  std::string GetDeviceLangCode() const override { return "en"; }

 private:
  engine::Multicast<> changed_;
};

TEST(LangCheatPanel, OneButtonPerLanguageSwitchesAndHidesThePanel) {
  engine::testing::TestWorld world(devtools_test::Options());
  using QuorSubmodules::QuorCommon::Cheats::Panels::Languages::LangCheatPanel;
  engine::GameObject* root = world.CreateObject("Langs");
  // The object stays inactive while it is put together, so Start cannot run before the reference
  // button and the service are set.
  root->SetActive(false);
  auto* panel = root->AddComponent<LangCheatPanel>();
  auto* reference = world.CreateWith<Languages::LangCheatButton>("Button", root);
  reference->_text = world.CreateWith<engine::Text>("Caption", &reference->gameObject());
  panel->_referenceButton = reference;
  auto languages = std::make_shared<TwoLanguages>();
  panel->Construct(languages);
  root->SetActive(true);
  // Start runs here and makes the buttons from the reference.
  world.Step();
  auto buttons = root->GetComponentsInChildren<Languages::LangCheatButton>();
  // The service names two languages; the reference would make a third button if it were still
  // active.
  ASSERT_EQ(buttons.size(), 2u) << "the reference is hidden";
  EXPECT_EQ(buttons[1]->_text->text, "Russian");
  engine::PointerEventData click;
  // The click goes through the button's own handler, so the whole path is covered: button,
  // callback, code lookup, service, and then hiding the panel.
  buttons[1]->OnPointerClick(click);
  EXPECT_EQ(languages->set, "Russian/ru");
  EXPECT_FALSE(root->activeSelf());
}

// Answers at once that there is no date. The co_return makes this a coroutine, as the Routine
// return type needs, although it waits for nothing.
engine::Routine NoDate(DateTimeManager::Callback callback) {
  callback(std::nullopt);
  co_return;
}

TEST(DailyRewardChetPanel, PlaysTheRewardFlightAndCloses) {
  engine::testing::TestWorld world(devtools_test::Options());
  // The source is replaced before the instance is fetched, so it is in place however early the
  // reward asks for the date.
  DailyReward::dateSource = &NoDate;
  DailyReward* reward = DailyReward::Instance();
  // A bare object with just a name serves as the animation template.
  reward->rewardAnimTemplate =
      std::make_shared<engine::Template>(world.BuildTemplateJson(R"({"name": "RewardAnim"})"), nlohmann::json::object());
  auto* panel = world.CreateWith<Game::Scripts::Game::Cheats::DailyRewardChetPanel>("Reward");
  panel->GetCheatDailyHint();
  // No step is taken after the call, so this sees the reward while it is still running; the panel
  // is already hidden by then.
  EXPECT_TRUE(reward->IsRewardInProgress()) << "the coin is flying";
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST(GameLeftovers, ChatsUiRemovesItselfAndCheatsTellsTheApplicationsNames) {
  engine::testing::TestWorld world(devtools_test::Options());
  world.CreateWith<ChatsUI>("Chats");
  // The object's removal has taken effect after this step, so the search by name finds nothing.
  world.Step();
  EXPECT_EQ(engine::Find("Chats"), nullptr);
  // The leading :: is needed, because inside this namespace plain Cheats means the enclosing
  // namespace and not the class.
  EXPECT_EQ(::Cheats::GetVersion(), engine::Application::version());
  EXPECT_EQ(::Cheats::GetProductName(), "Quest");
  EXPECT_EQ(::Cheats::GetCompanyName(), "Quor");
}

}  // namespace
}  // namespace Quor_common::Cheats::Panels
