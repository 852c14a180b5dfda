/*
 * Plays the sample minigame templates from start to win through simulated finger input. Each test
 * places one template, drags, taps or holds at world points, steps enough frames for the game to
 * react, and then looks for the objects that the win switches on. World points become screen
 * pixels through the pointer room, so the coordinates below are in the templates' own units. Place
 * must come first, as it also brings in the room's objects that the finger needs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/prefs.h"
#include "minigames/games_shared/tests/games_fixture.h"

namespace {

// The sample templates placed at the origin of a scene with the program's camera (size 5) on its
// phone screen, solved by the finger moves a script would make.
engine::testing::TestWorldOptions ContentOptions() {
  engine::testing::TestWorldOptions options = games_test::Options();
  // getenv gives null when the variable is unset, and a path cannot be built from null, so the
  // working directory stands in.
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  options.contentRoot = std::filesystem::path(source ? source : ".") / "content";
  // Set after Options() so that it replaces the 200x200 screen chosen there.
  options.device.Set("screen", "1080x1920");
  return options;
}

class DragGamesTemplates : public ::testing::Test {
 protected:
  void Place(const std::string& templatePath) {
    // The room's objects and the template share one JSON list, so id 3 must stay free among the
    // objects that PointerRoom::Objects writes.
    const std::string scene = "{\"objects\": [" + engine::testing::PointerRoom::Objects(5.f) +
                              R"(, {"template": ")" + templatePath + R"(", "id": 3}]})";
    auto built = world.LoadSceneJson(scene, "Games");
    ASSERT_TRUE(built.errors.empty()) << built.errors.front();
    world.Step();
  }
  engine::Vector2 Px(float x, float y) const { return engine::testing::PointerRoom::Screen({x, y, 0.f}); }
  engine::InputSimulator& sim() { return room.finger(); }
  void PlayOut() { room.Settle(0, 2000); }
  void Drag(engine::Vector2 from, engine::Vector2 to, float seconds) {
    sim().Drag(Px(from.x, from.y), Px(to.x, to.y), seconds);
    PlayOut();
  }
  // Counts 60 frames to a second. The added half rounds to the nearest frame, so a product just
  // under 12 for 0.2 s is not cut to 11.
  void Wait(float seconds) { world.StepFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
  // A path that finds nothing counts as inactive instead of crashing the test.
  static bool Active(const char* path) {
    engine::GameObject* o = engine::Find(path);
    return o && o->activeInHierarchy();
  }

  // Must be declared before room, which is built from it.
  engine::testing::TestWorld world{ContentOptions()};
  engine::testing::PointerRoom room{world};
};

TEST_F(DragGamesTemplates, ColourMixingIsSolvedByNineteenPoursAndAFlush) {
  Place("Sample/Minigames/ColourMixing/ColourMixing");
  const float bottleX[] = {-1.5f, 0.f, 1.5f};
  // One list per vessel, each entry picking a bottle by index; the lengths 3, 3, 4, 3, 3, 3 add up
  // to 19. The first pour, code 1 for vessel 0, drags from (0, 2.5) to (-2, 0).
  const std::vector<std::vector<int>> pours = {{1, 1, 0}, {1, 1, 2}, {0, 0, 2, 2}, {1, 2, 2}, {0, 1, 2}, {0, 0, 2}};
  for (int v = 0; v < 6; ++v)
    for (int code : pours[static_cast<std::size_t>(v)]) {
      Drag({bottleX[code], 2.5f}, {-2.f + 0.8f * static_cast<float>(v), 0.f}, 0.4f);
      Wait(1.f);
    }
  sim().Tap(Px(0.f, -2.6f));
  Wait(1.f);
  EXPECT_FALSE(Active("ColourMixing/Won"));
  Wait(2.f);
  EXPECT_TRUE(Active("ColourMixing/Won"));
  // The default of -1 tells a stored level of 0 from a key that was not written.
  EXPECT_EQ(engine::Prefs::GetInt("HoleLevelposForLiquidA", -1), 0);
}

TEST_F(DragGamesTemplates, RoachesAreWonWithBothUnderTheGlass) {
  Place("Sample/Minigames/Roaches/Roaches");
  Drag({-1.2f, 1.f}, {-0.2f, -2.5f}, 0.5f);
  Wait(0.5f);
  Drag({1.2f, 1.f}, {0.2f, -2.5f}, 0.5f);
  Wait(0.5f);
  EXPECT_TRUE(Active("Roaches/Won"));
  EXPECT_EQ(engine::Prefs::GetInt("MiniGameLighter"), 1);
}

TEST_F(DragGamesTemplates, SawWoodIsWonByStrokesOnItsMark) {
  Place("Sample/Minigames/SawWood/SawWood");
  Drag({0.f, -2.f}, {1.f, -2.f}, 0.5f);  // the mark at -1 under the saw
  Wait(0.5f);
  sim().Tap(Px(0.f, 1.f));
  PlayOut();
  Wait(1.f);
  // The saw's wide handle takes every stroke at (0.25, -1.2), whichever depth it cuts.
  int passes = 0;
  // Even passes pull left to -0.8 and odd ones right to 1.3. The cap of 40 ends the loop if the
  // win does not come.
  while (!Active("SawWood/Won") && passes < 40) {
    Drag({0.25f, -1.2f}, {passes % 2 == 0 ? -0.8f : 1.3f, -1.2f}, 1.f);
    ++passes;
    Wait(0.5f);
  }
  EXPECT_TRUE(Active("SawWood/Won"));
  EXPECT_EQ(passes, 14);
}

TEST_F(DragGamesTemplates, SecateursAreWonByFiveCuts) {
  Place("Sample/Minigames/Secateurs/Secateurs");
  for (int cut = 0; cut < 5; ++cut) {
    sim().Hold(Px(1.f, 0.f), 0.3f);
    PlayOut();
    Wait(3.f);
  }
  EXPECT_TRUE(Active("Secateurs/Won"));
}

TEST_F(DragGamesTemplates, EightQueensAreWonByASafePlacing) {
  Place("Sample/Minigames/EightQueens/EightQueens");
  // No two queens share a row or a diagonal. Column 1 with row 6, for example, goes to x = -1.5, y
  // = 2.
  const int rows[] = {0, 6, 4, 7, 1, 3, 5, 2};  // of the queen waiting below each column
  for (int column = 0; column < 8; ++column) {
    const float x = -2.1f + 0.6f * static_cast<float>(column);
    Drag({x, -3.4f}, {x, -1.6f + 0.6f * static_cast<float>(rows[column])}, 1.5f);
    Wait(0.2f);
  }
  Wait(0.6f);
  EXPECT_TRUE(Active("EightQueens/Won"));
}

TEST_F(DragGamesTemplates, HairIsBrushedRightLeftRight) {
  Place("Sample/Minigames/HairBrushing/HairBrushing");
  // Each stroke starts at (0, -3.5) again, because ending a drag puts the brush back at its start
  // position.
  Drag({0.f, -3.5f}, {2.45f, 0.5f}, 1.f);
  Wait(1.f);
  EXPECT_TRUE(Active("HairBrushing/Styled0"));
  Drag({0.f, -3.5f}, {-2.45f, 0.5f}, 1.f);
  Wait(1.f);
  EXPECT_TRUE(Active("HairBrushing/Styled1"));
  Drag({0.f, -3.5f}, {2.45f, 0.5f}, 1.f);
  Wait(1.f);
  EXPECT_TRUE(Active("HairBrushing/Styled2"));
  EXPECT_FALSE(Active("HairBrushing/Brush"));
}

TEST_F(DragGamesTemplates, TheLineIsTracedInOneStroke) {
  Place("Sample/Minigames/TraceGames/LineTrace");
  Drag({-2.4f, -0.5f}, {2.4f, -0.5f}, 3.f);
  EXPECT_TRUE(Active("LineTrace/Won"));
}

}  // namespace
