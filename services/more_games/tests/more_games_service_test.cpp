/*
 * Checks where each store leads by reading what was recorded: addresses the device was asked to
 * open, calls sent to the host page, and scripts it was given. The fixture's configuration links
 * two stores only, so a third can show the failing case.
 */
#include "services/more_games/more_games_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/current.h"
#include "engine/platform/platform_services.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui.h"
#include "services/more_games/store_links.h"
#include "services/more_games/tests/stores_fixture.h"
#include "services/rate/rate_buttons.h"
#include "services/rate/rate_service.h"
#include "services/register_services.h"

namespace QuorSubmodules::QuorCommon::MoreGamesService {
namespace {

using ::testing::ElementsAre;
using StoreImplementations::Stores::StoreId;

// Four calls give three addresses: the build's own target store and the App Store share the
// publisher link, Huawei takes its configured one, and Amazon has none and logs the error.
// Initialize is not needed, as none of these waits for an answer.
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

// Opening only sends the question; the injected answers drive the rest. The quoted "ru" becomes a
// script, the second text holds characters outside the host-name set and gives the one warning,
// and "com" arrives after Dispose, so it leaves neither script nor warning.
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

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::MoreGamesService
