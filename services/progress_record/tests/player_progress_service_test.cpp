/*
 * Creates the service over preferences in various states and compares the flag in memory with the
 * JSON written back. Each test world brings its own preferences and log, so services made within
 * one world share a record while separate cases do not.
 */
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
  // Same world, so this one finds the record stored by the first service, with its true, and still
  // reads false.
  PlayerProgressService later;
  EXPECT_FALSE(later.PlayerProgress().IsFirstLaunch);
  EXPECT_EQ(engine::Prefs::GetString("Com.Player.Progress"), R"({"IsFirstLaunch":false})");
}

TEST(PlayerProgressService, TheRecordsSaveWritesAndRaisesOnce) {
  engine::testing::TestWorld world;
  PlayerProgressService service;
  int updates = 0;
  service.OnPlayerProgressUpdated.Add([&updates] { ++updates; });
  // The constructor has already saved; deleting the key proves that the record's own Save writes
  // it again. The handler was added after that first save, so it counts one.
  engine::Prefs::DeleteKey("Com.Player.Progress");
  service.PlayerProgress().Save();
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(engine::Prefs::HasKey("Com.Player.Progress"));
}

TEST(PlayerProgressService, AStoredRecordReadsAsALaterLaunchAndOnlyAnUnreadableOneStartsANewOne) {
  struct Case {
    const char* stored;
    bool firstLaunch;
    bool error;
  };
  // An empty object is still a record, hence no first launch. "Coins" is ignored and gone after
  // the save. Broken JSON, an array and a flag of the wrong type each log one error and start
  // anew.
  const Case cases[] = {{"{}", false, false},
                        {R"({"IsFirstLaunch":true,"Coins":3})", false, false},
                        {"{oops", true, true},
                        {"[true]", true, true},
                        {R"({"IsFirstLaunch":"no"})", true, true}};
  for (const Case& c : cases) {
    engine::testing::TestWorld world;
    engine::Prefs::SetString("Com.Player.Progress", c.stored);
    PlayerProgressService service;
    EXPECT_EQ(service.PlayerProgress().IsFirstLaunch, c.firstLaunch) << c.stored;
    EXPECT_EQ(world.log().Errors().size(), c.error ? 1u : 0u) << c.stored;
    EXPECT_EQ(engine::Prefs::GetString("Com.Player.Progress"),
              c.firstLaunch ? R"({"IsFirstLaunch":true})" : R"({"IsFirstLaunch":false})")
        << c.stored;
  }
}

}  // namespace
