/*
 * Checks the script parser on text alone, without starting the game. ParseScript turns the text
 * into a list of lines, each with its number, a tolerant flag and one command held in a variant,
 * and sets an error with a line number and text when a line cannot be read. The tests of good
 * scripts first make sure that there is no error, then take each command out by its expected type,
 * so a line parsed as another command throws.
 */
#include "app/quest/script.h"

#include <gtest/gtest.h>

#include <vector>

namespace quest_app {
namespace {

TEST(Script, ReadsEveryCommand) {
  Script s = ParseScript(
      "# a comment\n"
      "\n"
      "wait 1.5\n"
      "frames 10\n"
      "tap 100 200\n"
      "tap @Canvas/Options Button\n"
      "drag 1 2 3 4 0.5\n"
      "hold 5 6 2\n"
      "key Escape\n"
      "tilt 0 -1 0.5\n"
      "screenshot out/shot.png\n"
      "expect scene MainMenu\n"
      "expect pref OptionsSoundsVol 0.5\n"
      "expect pref Name two words\n"
      "expect active Canvas/Panel false\n"
      "expect log Loaded... 100%\n"
      "expect text UI/Canvas/Title Hello there\n"
      "expect pixel 540 960 E03020\n"
      "restart\n"
      "  quit  \n");
  // The message is only evaluated on failure, when the error is there to be dereferenced; stopping
  // here also protects the indexing below.
  ASSERT_FALSE(s.error) << s.error->line << ": " << s.error->text;
  ASSERT_EQ(s.lines.size(), 18u);
  for (const ScriptLine& line : s.lines) EXPECT_FALSE(line.tolerant) << line.text;
  EXPECT_EQ(std::get<WaitCommand>(s.lines[0].command).seconds, 1.5);
  EXPECT_EQ(s.lines[0].number, 3);
  EXPECT_EQ(std::get<FramesCommand>(s.lines[1].command).count, 10);
  EXPECT_EQ(std::get<TapCommand>(s.lines[2].command).at.y, 200.f);
  // In a tap the object path may hold spaces; the @ is not part of it.
  EXPECT_EQ(std::get<TapCommand>(s.lines[3].command).at.objectPath, "Canvas/Options Button");
  EXPECT_EQ(std::get<DragCommand>(s.lines[4].command).to.x, 3.f);
  EXPECT_EQ(std::get<DragCommand>(s.lines[4].command).seconds, 0.5);
  EXPECT_EQ(std::get<HoldCommand>(s.lines[5].command).at.x, 5.f);
  EXPECT_EQ(std::get<KeyCommand>(s.lines[6].command).name, "Escape");
  EXPECT_EQ(std::get<TiltCommand>(s.lines[7].command).y, -1.f);
  EXPECT_EQ(std::get<ScreenshotCommand>(s.lines[8].command).file, "out/shot.png");
  EXPECT_EQ(std::get<ExpectSceneCommand>(s.lines[9].command).name, "MainMenu");
  EXPECT_EQ(std::get<ExpectPrefCommand>(s.lines[10].command).value, "0.5");
  EXPECT_EQ(std::get<ExpectPrefCommand>(s.lines[11].command).value, "two words");
  EXPECT_FALSE(std::get<ExpectActiveCommand>(s.lines[12].command).active);
  EXPECT_EQ(std::get<ExpectLogCommand>(s.lines[13].command).text, "Loaded... 100%");
  // Here the path ends at the first space and the rest is the text, spaces included.
  EXPECT_EQ(std::get<ExpectTextCommand>(s.lines[14].command).path, "UI/Canvas/Title");
  EXPECT_EQ(std::get<ExpectTextCommand>(s.lines[14].command).text, "Hello there");
  EXPECT_EQ(std::get<ExpectPixelCommand>(s.lines[15].command).rgb, 0xE03020u);
  EXPECT_EQ(std::get<ExpectPixelCommand>(s.lines[15].command).at.x, 540.f);
  EXPECT_TRUE(std::holds_alternative<RestartCommand>(s.lines[16].command));
  EXPECT_TRUE(std::holds_alternative<QuitCommand>(s.lines[17].command));
}

TEST(Script, PointsNameObjectsAndPlacesWithinThem) {
  Script s = ParseScript(
      "tap @UI/Canvas/Inventory/Viewport:0.5,0.88\n"
      "drag @Room/SwipeCard @Room/SwipeCard/Up 0.3\n"
      "drag 10 20 @Inventory:0,1 0.4\n"
      "hold @Inventory/ButtonDown 0.6\n"
      "expect pixel @Back:0.1,0.6 5A4636\n"
      "try tap @Room/Drawer\n"
      "try  drag 1 2 3 4 0.5\n");
  ASSERT_FALSE(s.error) << s.error->line << ": " << s.error->text;
  ASSERT_EQ(s.lines.size(), 7u);
  const ScreenPoint& slot = std::get<TapCommand>(s.lines[0].command).at;
  EXPECT_EQ(slot.objectPath, "UI/Canvas/Inventory/Viewport");
  // The part after the colon leaves the path and becomes two fractions: 0.5 goes to fx and 0.88 to
  // fy.
  EXPECT_TRUE(slot.within);
  EXPECT_FLOAT_EQ(slot.fy, 0.88f);
  const DragCommand& swipe = std::get<DragCommand>(s.lines[1].command);
  EXPECT_EQ(swipe.from.objectPath, "Room/SwipeCard");
  EXPECT_FALSE(swipe.from.within);
  EXPECT_EQ(swipe.to.objectPath, "Room/SwipeCard/Up");
  const DragCommand& mixed = std::get<DragCommand>(s.lines[2].command);
  EXPECT_EQ(mixed.from.x, 10.f);
  // An empty path marks a point given by coordinates, and one drag may mix both kinds.
  EXPECT_TRUE(mixed.from.objectPath.empty());
  EXPECT_EQ(mixed.to.fx, 0.f);
  EXPECT_EQ(std::get<HoldCommand>(s.lines[3].command).at.objectPath, "Inventory/ButtonDown");
  EXPECT_EQ(std::get<ExpectPixelCommand>(s.lines[4].command).at.objectPath, "Back");
  EXPECT_FALSE(s.lines[4].tolerant);
  EXPECT_TRUE(s.lines[5].tolerant);
  EXPECT_EQ(std::get<TapCommand>(s.lines[5].command).at.objectPath, "Room/Drawer");
  // The word try sets the flag and the rest parses as usual, here even after two spaces.
  EXPECT_TRUE(s.lines[6].tolerant);
  EXPECT_EQ(std::get<DragCommand>(s.lines[6].command).seconds, 0.5);
}

TEST(Script, FirstUnreadableLineIsReportedWithItsNumberAndText) {
  // Among the rules broken here: words missing or left over, negative or non-finite numbers,
  // fractions outside 0 to 1, an empty name after @, a colour of other than six hex digits, and
  // try in front of something other than a gesture.
  const char* bad[] = {
      "wait", "wait -1", "wait soon", "wait 1 2", "frames 1.5", "frames -3", "tap 1", "tap @", "drag 1 2 3 4",
      "hold 1 2", "key", "key A B", "tilt 1 2", "screenshot", "expect", "expect scene", "expect pref Key",
      "expect active Path maybe", "expect text Path", "expect log", "quit now", "restart now", "jump 1", "wait nan",
      "expect pixel 1 2", "expect pixel 1 2 red", "expect pixel -1 2 FFFFFF", "expect pixel 1 2 FFFFFF00",
      "tap @A:0.5", "tap @A:1.5,0.5", "tap @A:0.5,x", "tap @:0.5,0.5", "drag @A 0.3", "drag @A @B", "hold @ 1",
      "expect pixel @A", "expect pixel @A B FFFFFF", "try", "try wait 1", "try expect scene Hall", "try try tap 1 2",
      "safearea 1 2 3", "safearea -1 0 0 0", "safearea 1.5 0 0 0", "safearea 1 2 3 4 5", "try safearea 1 2 3 4",
  };
  for (const char* line : bad) {
    Script s = ParseScript(std::string("wait 1\n") + line + "\nquit\n");
    ASSERT_TRUE(s.error) << line;
    EXPECT_EQ(s.error->line, 2) << line;
    EXPECT_EQ(s.error->text, line);
  }
}

TEST(Script, SafeAreaTakesTheFourMarginsInPixels) {
  Script s = ParseScript("safearea 150 0 20 30\n");
  ASSERT_FALSE(s.error) << s.error->line << ": " << s.error->text;
  const SafeAreaCommand& m = std::get<SafeAreaCommand>(s.lines.at(0).command);
  // Four different values would expose any swap of two margins.
  EXPECT_EQ((std::vector<int>{m.top, m.bottom, m.left, m.right}), (std::vector<int>{150, 0, 20, 30}));
}

}  // namespace
TEST(Script, AppStateSwitchesBetweenTheBackgroundAndTheForeground) {
  Script s = ParseScript("app background\napp foreground\n");
  ASSERT_FALSE(s.error) << s.error->line << ": " << s.error->text;
  ASSERT_EQ(s.lines.size(), 2u);
  EXPECT_TRUE(std::get<AppStateCommand>(s.lines[0].command).background);
  EXPECT_FALSE(std::get<AppStateCommand>(s.lines[1].command).background);
  // The state is missing, unknown, or followed by a further word.
  for (const char* line : {"app", "app sideways", "app background now"})
    EXPECT_TRUE(ParseScript(std::string(line) + "\n").error) << line;
}

}  // namespace quest_app
