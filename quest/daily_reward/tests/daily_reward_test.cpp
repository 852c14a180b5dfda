/*
 * Runs the daily reward from check to grant against network dates that the tests hand out
 * themselves. FakeNet holds every request until Answer supplies a date and steps the world, and
 * Land flies the coins home, which grants them. Creating the reward in the fixture already sends
 * one request, so the first Answer in a test fills the cache and request counts start at 1. Device
 * time is moved through the world's clock, separately from the network dates. The last tests use
 * the sample content in place of the small template built here.
 */
#include "quest/daily_reward/daily_reward.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_system.h"
#include "engine/anim/register_anim.h"
#include "engine/core/asset.h"
#include "engine/core/find.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "quest/daily_reward/daily_reward_anim_ctrl.h"
#include "quest/hints/hint_system.h"
#include "quest/hints/hint_ui.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"
#include "quest/time/net_date_format.h"
#include "quest/ui_toggles/disable_in_scenes.h"
#include "services/popups/popup_service.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using DateTime = DailyReward::DateTime;
using namespace std::chrono_literals;

// The dates all lie in March 2026, so a test names just the day and the time.
DateTime At(int day, int hour, int minute, int second = 0) {
  return std::chrono::local_days{std::chrono::year{2026} / 3 / day} + std::chrono::hours{hour} +
         std::chrono::minutes{minute} + std::chrono::seconds{second};
}

// Network dates on demand: every request waits until the test answers it.
struct FakeNet {
  // The outer optional tells whether an answer has come, the inner one whether it holds a date. A
  // failed query is thus an answer without a date, and differs from no answer yet.
  std::vector<std::shared_ptr<std::optional<std::optional<DateTime>>>> pending;
  int requests = 0;

  DailyReward::DateSource Source() {
    return [this](DateTimeManager::Callback callback) { return Request(std::move(callback)); };
  }
  engine::Routine Request(DateTimeManager::Callback callback) {
    // Shared between the list and the routine, so the routine can still read its answer after
    // AnswerAll has emptied the list.
    auto slot = std::make_shared<std::optional<std::optional<DateTime>>>();
    pending.push_back(slot);
    ++requests;
    while (!*slot) co_await engine::NextFrame{};
    if (callback) callback(**slot);
  }
  void AnswerAll(std::optional<DateTime> date) {
    // All waiting requests get the same answer, including the one sent at creation if it is still
    // open.
    for (auto& slot : pending) *slot = date;
    pending.clear();
  }
};

class DailyRewardTest : public ::testing::Test {
 protected:
  explicit DailyRewardTest(engine::testing::TestWorldOptions options = quest_test::Options())
      : world(std::move(options)) {
    // Must come before Instance(), because Awake sends its first request as soon as the reward is
    // created.
    DailyReward::dateSource = net.Source();
    // The name matters: the test of listed scenes refers to "Start".
    world.LoadSceneJson(R"({"objects": []})", "Start");
    world.CreateWith<engine::Camera>("Main Camera")->gameObject().SetTag("MainCamera");
    reward = DailyReward::Instance();
    // With the sample content the reward comes with its own template; otherwise this small one is
    // built, whose coin flies for one second.
    if (!reward->rewardAnimTemplate)
      reward->rewardAnimTemplate = std::make_shared<engine::Template>(
          world.BuildTemplateJson(R"({"id": 1, "name": "RewardAnim", "components": [
              {"type": "DailyRewardAnimCtrl", "fields": {"item": 2, "animTime": 1}}],
              "children": [{"id": 2, "name": "Coin"}]})"),
          nlohmann::json::object());
  }

  // Answers the requests and lets their routines hand the date over.
  void Answer(std::optional<DateTime> date) {
    net.AnswerAll(date);
    // The waiting routines look at their slots once a frame, so an answer has no effect until the
    // world is stepped.
    world.Step();
  }
  void Save(DateTime date) { reward->SaveDateTime(date); }
  static int RewardAnims() { return static_cast<int>(engine::FindObjectsOfType<DailyRewardAnimCtrl>().size()); }
  // Lands every flying coin.
  void Land() {
    // Calls directly what the clip's event would call, so no clip is needed. Three frames of half
    // a second outlast the one-second flight.
    for (DailyRewardAnimCtrl* anim : engine::FindObjectsOfType<DailyRewardAnimCtrl>()) anim->MoveItem();
    world.StepFrames(3, 0.5f);
  }

  static int Purse() { return HintSystem::inst().Coins(); }

  // Declared before the world, so it is destroyed after it: the date source holds this object's
  // address.
  FakeNet net;
  quest_test::QuestWorld world;
  DailyReward* reward = nullptr;
};

TEST_F(DailyRewardTest, ItAsksTheNetworkOnceAtCreationAndKeepsTheAnswer) {
  EXPECT_EQ(net.requests, 1);
  EXPECT_EQ(reward->MinutesScinceLastDateLoaded(), -1);
  // The date in memory keeps its 30 seconds; only saving drops them.
  Answer(At(2, 10, 0, 30));
  EXPECT_EQ(reward->currentDate, std::optional(At(2, 10, 0, 30)));
  EXPECT_THAT(world.log().Texts(), Contains("Loaded net date: 03/02/2026 10:00:30"));
  EXPECT_EQ(DailyReward::Instance(), reward);
}

TEST_F(DailyRewardTest, TheFirstCheckEverRewardsAtOnceWithTheFirstCoins) {
  Answer(At(1, 9, 0));
  reward->CheckForReward();
  // On a first check the date is saved at once, before the coin has landed.
  EXPECT_EQ(reward->LoadSavedDate(), std::optional(At(1, 9, 0)));
  EXPECT_EQ(RewardAnims(), 1);
  EXPECT_EQ(net.requests, 1) << "a fresh date is reused";

  Land();
  EXPECT_EQ(RewardAnims(), 0);
  EXPECT_EQ(Purse(), 2);
  EXPECT_EQ(engine::Prefs::GetInt("firstRewardOnStartGame"), 1);
  EXPECT_EQ(reward->DailyRewardShowCount(), 1);
  EXPECT_EQ(reward->LoadSavedDate(), std::optional(At(1, 9, 0)));
}

TEST_F(DailyRewardTest, WithoutRewardOnFirstEnterTheFirstCheckOnlyRecordsTheDate) {
  reward->rewardOnFirstEnter = false;
  Answer(At(1, 9, 0));
  reward->CheckForReward();
  // No further answer is needed, since the cached date is fresh and is saved during the check.
  EXPECT_EQ(reward->LoadSavedDate(), std::optional(At(1, 9, 0)));
  EXPECT_EQ(RewardAnims(), 0);
  EXPECT_EQ(Purse(), 0);
}

TEST_F(DailyRewardTest, TheRewardIsDueAfterTheFullIntervalBetweenNetworkDates) {
  struct Case {
    DateTime network;
    bool due;
  };
  // Counted from 10:00 the day before, 09:59 is a minute short and exactly 24 hours is enough. The
  // third date is well past the interval.
  for (const Case& c : {Case{At(2, 9, 59), false}, Case{At(2, 10, 0), true}, Case{At(3, 8, 0), true}}) {
    Save(At(1, 10, 0));
    // Marks the first reward as already given, so each due round brings one coin.
    engine::Prefs::SetInt("firstRewardOnStartGame", 1);
    reward->CheckForReward();
    Answer(c.network);
    EXPECT_EQ(RewardAnims(), c.due ? 1 : 0) << NetDateFormat::ToString(c.network);
    if (c.due) Land();
    // Eleven minutes make the cached date stale, so the next round's check asks the network for
    // its own date.
    world.clock().Advance(11 * 60);
  }
  EXPECT_THAT(world.log().Texts(),
              Contains("Waiting for next day. Date=03/02/2026 09:59:00, savedDate=03/01/2026 10:00:00, "
                       "delta=23.983333333333334, required=24"));
  EXPECT_EQ(Purse(), 2) << "one coin for each later reward";
}

TEST_F(DailyRewardTest, ASecondCheckWithinTenMinutesAsksTheNetworkNothingNew) {
  Save(At(1, 10, 0));
  // Only two hours after the saved date, so no reward gets in the way of counting requests.
  Answer(At(1, 12, 0));
  reward->CheckForReward();
  world.clock().Advance(9 * 60);
  world.Step();
  reward->CheckForReward();
  EXPECT_EQ(net.requests, 1);
  // Nine minutes and two more make eleven, past the limit of ten.
  world.clock().Advance(2 * 60);
  world.Step();
  reward->CheckForReward();
  EXPECT_EQ(net.requests, 2);
}

TEST_F(DailyRewardTest, ADueRewardInAListedSceneWaitsAndTheNextCheckReusesTheOldDate) {
  auto* disable = world.CreateWith<DisableInScenes>("Hud");
  disable->scenes = {"Start"};
  reward->disableInScenes = disable;
  Save(At(1, 10, 0));
  Answer(At(2, 11, 0));
  reward->CheckForReward();
  EXPECT_EQ(RewardAnims(), 0);
  EXPECT_TRUE(reward->getRewardOnNextCheck);

  // The active scene is still "Start", but it is no longer listed, so the postponed reward may
  // come.
  disable->scenes = {"Room"};
  world.clock().Advance(3 * 3600);
  world.Step();
  reward->CheckForReward();
  EXPECT_EQ(net.requests, 1) << "the cached date decides however old";
  EXPECT_EQ(RewardAnims(), 1);
}

TEST_F(DailyRewardTest, WithoutANetworkDateNothingIsGranted) {
  Save(At(1, 10, 0));
  Answer(std::nullopt);
  // The failed first query left no cached date, so this check sends a request of its own, which
  // fails as well.
  reward->CheckForReward();
  Answer(std::nullopt);
  EXPECT_THAT(world.log().Texts(), Contains("Cannot check for reward! date = NULL, currentDate = NULL"));
  EXPECT_EQ(RewardAnims(), 0);
  reward->SaveCurrentDate(true);
  Answer(std::nullopt);
  EXPECT_EQ(reward->LoadSavedDate(), std::optional(At(1, 10, 0))) << "an absent date is not saved";
}

TEST_F(DailyRewardTest, TheSavedDateDropsTheSeconds) {
  Save(At(1, 10, 0, 59));
  EXPECT_EQ(reward->LoadSavedDate(), std::optional(At(1, 10, 0)));
  EXPECT_THAT(world.log().Texts(), Contains("Saving current date 03/01/2026 10:00:59"));
  // The stored key is the prefix followed directly by the part's name. One missing part is enough
  // for no saved date.
  engine::Prefs::DeleteKey("DAILY_REWARDMinute");
  EXPECT_EQ(reward->LoadSavedDate(), std::nullopt);
}

TEST_F(DailyRewardTest, TwoChecksAnsweredTogetherGrantOnce) {
  Save(At(1, 10, 0));
  // Without a cached date both checks have to ask, which makes three requests with the one from
  // creation.
  Answer(std::nullopt);
  reward->CheckForReward();
  reward->CheckForReward();
  EXPECT_EQ(net.requests, 3);
  // Both checks decide in the same step. The second finds the first one's coin already flying and
  // is refused.
  Answer(At(2, 11, 0));
  EXPECT_EQ(RewardAnims(), 1);
  Land();
  // One first reward of 2 coins; a second grant would have made it 3.
  EXPECT_EQ(Purse(), 2);
}

TEST_F(DailyRewardTest, AGrantWhoseNewDateFailsKeepsTheDateThatMadeItDue) {
  Save(At(1, 10, 0));
  Answer(std::nullopt);
  engine::Prefs::SetInt("firstRewardOnStartGame", 1);
  reward->CheckForReward();
  Answer(At(2, 11, 0));
  world.clock().Advance(11 * 60);  // the date is stale by the time the coin lands
  Land();
  EXPECT_EQ(Purse(), 1);
  // One request from creation, one from the check and one to save a new date after the landing.
  EXPECT_EQ(net.requests, 3);
  Answer(std::nullopt);
  // The last query failed, so the date that made the reward due is saved in its place.
  EXPECT_EQ(reward->LoadSavedDate(), std::optional(At(2, 11, 0)));

  reward->CheckForReward();
  // Half an hour after the saved 11:00. Had the old date been kept, more than 24 hours would have
  // passed and the reward would be due again.
  Answer(At(2, 11, 30));
  EXPECT_EQ(RewardAnims(), 0) << "the same reward is not due again";
}

TEST_F(DailyRewardTest, TheCoinFliesToTheRightEdgeWithoutAHintButtonAndShrinks) {
  reward->StartRewardAnim();
  auto* anim = engine::FindObjectOfType<DailyRewardAnimCtrl>();
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->transform().position(), (engine::Vector3{0, 0, 1})) << "in front of the camera";
  engine::Transform* coin = anim->item.get();
  const engine::Vector3 target = engine::Camera::main()->ViewportToWorldPoint({1.f, 0.5f, 0.f});
  engine::Time::SetTimeScale(0);
  anim->MoveItem();
  // A quarter of the one-second flight: the coin has covered a quarter of the way and kept three
  // quarters of its size.
  world.Step(0.25f);
  EXPECT_NEAR(coin->position().x, target.x * 0.25f, 1e-4f) << "real time, even at time scale 0";
  EXPECT_NEAR(coin->position().z, 1.f, 1e-4f) << "its own depth";
  EXPECT_NEAR(coin->localScale().x, 0.75f, 1e-4f);
  world.StepFrames(4, 0.25f);
  EXPECT_EQ(engine::FindObjectOfType<DailyRewardAnimCtrl>(), nullptr);
  EXPECT_EQ(Purse(), 2);
  // The grant sets the time scale back to 1, although it was 0 during the flight.
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(DailyRewardTest, TheCoinFliesToTheHintButtonsMark) {
  auto* button = world.CreateWith<HintUi>("HintButton");
  // Placed two levels below the button, so a look at its direct children alone would miss it.
  engine::GameObject* mark = world.CreateObject("RewardAnimMoveTarget", world.CreateObject("Icon", &button->gameObject()));
  mark->transform().SetPosition({-2, 3, 5});
  HintSystem::inst().SetUi(button);
  reward->StartRewardAnim();
  auto* anim = engine::FindObjectOfType<DailyRewardAnimCtrl>();
  anim->animTime = 0.5f;
  anim->MoveItem();
  world.Step(0.25f);
  // Half of the half-second flight is over, so x is halfway from 0 to -2 and y halfway from 0 to
  // 3.
  EXPECT_NEAR(anim->item->position().x, -1.f, 1e-3f);
  EXPECT_NEAR(anim->item->position().y, 1.5f, 1e-3f);
}

// The sample content: its reward templates and popups, on a device whose notifications are
// available and not allowed.
class DailyRewardSampleTest : public DailyRewardTest {
 protected:
  // Static, because the constructor calls it before the base class has been built.
  static engine::testing::TestWorldOptions Options() {
    engine::testing::TestWorldOptions options = quest_test::Options([](engine::TypeRegistry& registry) {
      engine::RegisterRenderComponents(registry);
      engine::RegisterAnimationComponents(registry);
    });
    // The content folder is looked up below this directory, or below the current one when the
    // variable is not set.
    const char* source = std::getenv("QUEST_SOURCE_DIR");
    options.contentRoot = std::filesystem::path(source ? source : ".") / "content";
    options.device.Set("notifications", "1");
    // The earlier installer is captured under the same name and runs first; the platform,
    // animation and rendering parts are added after it.
    options.install = [install = options.install](engine::Context& context) {
      install(context);
      engine::InstallPlatform(context);
      engine::InstallAnimation(context);
      engine::InstallRender(context);
    };
    return options;
  }
  DailyRewardSampleTest() : DailyRewardTest(Options()) {}
};

TEST_F(DailyRewardSampleTest, TheReminderRequestOpensAfterTheFirstAndTheThirdReward) {
  std::vector<int> openedAt;
  // The popup opens before the count is raised, so the recorded numbers are those of the rewards
  // already given.
  SimpleQuest::Instance()->PopupService()->OnPopupOpened.Add(
      [&](Quor_common::PopupsService::PopupId) { openedAt.push_back(reward->DailyRewardShowCount()); });
  world.Step();  // the notification service starts on its first frame
  // Grants four times without any animation, so the count runs through 0, 1, 2 and 3. The popup
  // comes at 0 and 2.
  for (int i = 0; i < 4; ++i) reward->OnRewardAnimEnd();
  EXPECT_THAT(openedAt, ::testing::ElementsAre(0, 2));
  EXPECT_EQ(reward->DailyRewardShowCount(), 4);
}

TEST_F(DailyRewardSampleTest, TheSampleRewardAppearsFliesAndGrantsWhileTheGameIsPaused) {
  // Checked because the fixture would otherwise have put its own template in place if the content
  // had brought none.
  ASSERT_TRUE(reward->rewardAnimTemplate) << "the built-in template names the animation";
  engine::Time::SetTimeScale(0);
  reward->StartRewardAnim();
  EXPECT_NE(engine::FindObjectOfType<DailyRewardAnimCtrl>(), nullptr);
  // Two seconds of frames, with no call to MoveItem: the clip itself has to start the flight, and
  // both must finish at time scale 0.
  world.StepFrames(40, 0.05f);
  EXPECT_THAT(world.log().Texts(), ::testing::Each(Not(HasSubstr("DailyReward")))) << "the templates load whole";
  EXPECT_EQ(engine::FindObjectOfType<DailyRewardAnimCtrl>(), nullptr);
  EXPECT_EQ(Purse(), 2);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
