#include "services/progress_record/player_progress_service.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/testing/test_world.h"

namespace {

using Quor_common::Progress::PlayerProgressService;

TEST(PlayerProgressService, TheFirstCreationStoresAFirstLaunchAndLaterOnesDoNot) {
  engine::testing::TestWorld world;
  {
    PlayerProgressService service;
    EXPECT_TRUE(service.PlayerProgress().IsFirstLaunch);
    EXPECT_EQ(engine::Prefs::GetString("Com.Player.Progress"), R"({"IsFirstLaunch":true})");
  }
  PlayerProgressService later;
  EXPECT_FALSE(later.PlayerProgress().IsFirstLaunch);
  EXPECT_EQ(engine::Prefs::GetString("Com.Player.Progress"), R"({"IsFirstLaunch":false})");
}

TEST(PlayerProgressService, TheRecordsSaveWritesAndRaisesOnce) {
  engine::testing::TestWorld world;
  PlayerProgressService service;
  int updates = 0;
  service.OnPlayerProgressUpdated.Add([&updates] { ++updates; });
  engine::Prefs::DeleteKey("Com.Player.Progress");
  service.PlayerProgress().Save();
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(engine::Prefs::HasKey("Com.Player.Progress"));
}

TEST(PlayerProgressService, AnUnreadableRecordIsLoggedAndStartsANewOne) {
  engine::testing::TestWorld world;
  engine::Prefs::SetString("Com.Player.Progress", "{oops");
  PlayerProgressService service;
  EXPECT_EQ(world.log().Errors().size(), 1u);
  EXPECT_EQ(engine::Prefs::GetString("Com.Player.Progress"), R"({"IsFirstLaunch":true})");
}

}  // namespace
