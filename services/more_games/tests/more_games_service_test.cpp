#include "services/more_games/more_games_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/prefs.h"
#include "engine/platform/platform_services.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui.h"
#include "services/more_games/store_links.h"
#include "services/rate/rate_buttons.h"
#include "services/rate/rate_service.h"
#include "services/register_services.h"

namespace QuorSubmodules::QuorCommon::MoreGamesService {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using StoreImplementations::Stores::StoreId;

struct StoreContent {
  engine::testing::TempDir dir{"stores"};
  StoreContent() {
    dir.Write("Resources/AppConfig/com.orbit.quest.morvent.json",
              R"({"Links": {"STORE_GOOGLEPLAY": "market://details?id=com.quor.quest", "STORE_HUAWEI": "appmarket://quest"}})");
  }
};

class StoresTest : public ::testing::Test {
 protected:
  const std::vector<std::string>& Opened() { return engine::Current<engine::DeviceState>().openedUrls; }
  template <class T>
  static std::shared_ptr<T> Unowned(T* p) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), p);
  }

  StoreContent content;
  engine::testing::TestWorld world{{.contentRoot = content.dir.path(),
                                    .registerTypes =
                                        [](engine::TypeRegistry& r) {
                                          engine::RegisterUiComponents(r);
                                          RegisterServicesComponents(r);
                                        },
                                    .install = [](engine::Context& c) { engine::InstallPlatform(c); }}};
  std::shared_ptr<App::Provider::AppConfigProvider> config = std::make_shared<App::Provider::AppConfigProvider>();
  ExternalCmds::ExternalCmdsService* commands = world.CreateWith<ExternalCmds::ExternalCmdsService>("Commands");
};

TEST_F(StoresTest, RatingStoresTheFlagFirstAndOpensTheGooglePlayPageEveryTime) {
  Rate::RateService rate;
  rate.Construct(nullptr, Unowned(commands), config);
  EXPECT_FALSE(rate.AlreadyRated());
  rate.TryToRate();
  rate.TryToRate();
  EXPECT_TRUE(rate.AlreadyRated());
  EXPECT_EQ(engine::Prefs::GetInt(Rate::RateService::RATED_PREFS_KEY), 1);
  EXPECT_THAT(Opened(), ElementsAre("market://details?id=com.quor.quest", "market://details?id=com.quor.quest"));
}

TEST_F(StoresTest, ABadVoteCountsAsRatedWithoutOpeningAnything) {
  Rate::RateService rate;
  rate.Construct(nullptr, Unowned(commands), config);
  rate.BadVote();
  EXPECT_TRUE(rate.AlreadyRated());
  EXPECT_THAT(Opened(), IsEmpty());
}

TEST_F(StoresTest, RatingWithoutAStoreLinkIsStillRememberedAndReportsTheMissingLink) {
  engine::testing::TempDir empty;
  empty.Write("Resources/AppConfig/com.orbit.quest.morvent.json", R"({"Links": {}})");
  engine::testing::TestWorld w{{.contentRoot = empty.path()}};
  Rate::RateService rate;
  rate.Construct(nullptr, nullptr, std::make_shared<App::Provider::AppConfigProvider>());
  rate.TryToRate();
  EXPECT_TRUE(rate.AlreadyRated());
  EXPECT_THAT(w.log().Errors(), ElementsAre("Store links: the app configuration has no link for store 1; nothing opens"));
  EXPECT_THAT(engine::Current<engine::DeviceState>().openedUrls, IsEmpty());
}

TEST_F(StoresTest, MoreGamesTakesTheRoadOfTheStore) {
  MoreGamesService more;
  more.Construct(Unowned(commands), config);
  more.OpenMoreGames();
  more.OpenMoreGames(StoreId::STORE_APPSTORE);
  more.OpenMoreGames(StoreId::STORE_HUAWEI);
  more.OpenMoreGames(StoreId::STORE_AMAZON);
  EXPECT_THAT(Opened(), ElementsAre(MoreGamesService::AndroidPublisherLink, MoreGamesService::AndroidPublisherLink,
                                    "appmarket://quest"));
  EXPECT_EQ(world.log().Errors().size(), 1u) << "no link for the Amazon store";
}

TEST_F(StoresTest, TheWebStoreRoadOpensThePagesDomainAndNeverTurnsPageTextIntoScript) {
  MoreGamesService more;
  more.Construct(Unowned(commands), config);
  more.Initialize();
  more.OpenMoreGames(StoreId::STORE_YANDEX);
  auto& page = dynamic_cast<engine::InertHostPage&>(engine::Current<engine::IHostPage>());
  ASSERT_EQ(page.calls().size(), 1u);
  EXPECT_EQ(page.calls().front().name, "GetCurrentDomain");
  page.InjectReceivedCall("SetDomain", "\"ru\"");
  page.InjectReceivedCall("SetDomain", "ru');alert(1);('");
  more.Dispose();
  page.InjectReceivedCall("SetDomain", "com");
  EXPECT_THAT(page.scripts(),
              ElementsAre("window.open('https://yandex.ru/games/developer?name=Quor%20Games','_top')"));
  EXPECT_EQ(world.log().Texts(engine::LogType::Warning).size(), 1u);
}

TEST_F(StoresTest, TheButtonsCallTheirServicesOnClickAndTheGameButtonsOpenFixedLinks) {
  Rate::RateService rate;
  rate.Construct(nullptr, Unowned(commands), config);
  engine::GameObject* object = world.CreateObject("Buttons");
  object->SetActive(false);
  auto* button = object->AddComponent<engine::Button>();
  object->AddComponent<Rate::RateButton>()->Construct(Unowned<Rate::IRateService>(&rate));
  object->SetActive(true);
  button->Press();
  EXPECT_TRUE(rate.AlreadyRated());
  object->SetActive(false);
  world.CreateWith<::RateButton>("GameRate")->OnClick();
  world.CreateWith<::MoreGamesButton>("GameMore")->OnClick();
  EXPECT_THAT(Opened(), ElementsAre("market://details?id=com.quor.quest", ProjectConfig::RateUs_GooglePlayUrl,
                                    ProjectConfig::MoreGames_GooglePlayUrl));
}

TEST_F(StoresTest, TheLikeScalerPulsesThroughItsSizesOnceOrAgainAfterItsDelay) {
  for (bool loop : {false, true}) {
    engine::GameObject* object = world.CreateObject("Like");
    object->SetActive(false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {100, 100};
    auto* scaler = object->AddComponent<LikeScaler>();
    scaler->firstState = {120, 100};
    scaler->secondState = {90, 100};
    scaler->finalState = {100, 100};
    scaler->speed = 10;
    scaler->loop = loop;
    scaler->loopDelay = 1;
    object->SetActive(true);
    std::vector<float> widths;
    for (int i = 0; i < 60; ++i) {
      world.Step(0.1f);
      widths.push_back(rect->sizeDelta.x);
    }
    EXPECT_FLOAT_EQ(widths[2], 114.f) << "phase one at 70 units per second";
    EXPECT_FLOAT_EQ(widths[3], 120.f) << "never past the target";
    EXPECT_FLOAT_EQ(widths[4], 116.f) << "phase two at 40";
    EXPECT_FLOAT_EQ(*std::min_element(widths.begin(), widths.end()), 90.f);
    // Phase three (20 per second) ends at 100 on step 16.
    EXPECT_FLOAT_EQ(widths[16], 100.f);
    EXPECT_FLOAT_EQ(widths[25], 100.f) << "waiting or done";
    const bool grewAgain = std::any_of(widths.begin() + 26, widths.end(), [](float w) { return w > 100.f; });
    EXPECT_EQ(grewAgain, loop);
    engine::Destroy(object);
  }
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::MoreGamesService
