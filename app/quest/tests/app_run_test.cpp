#include "app/quest/app.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/quest/tests/one_scene_content.h"
#include "engine/testing/temp_dir.h"

namespace quest_app {
namespace {

using engine::testing::TempDir;

using Fixture = OneSceneContent;

constexpr const char* kSafeAreaScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [{"name": "Screen", "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "Image", "fields": {"color": "#203040"}}],
   "children": [{"name": "Safe", "components": [{"type": "SafeAreaFitter"}, {"type": "Image", "fields": {"color": "#E03020"}}]}]}]}]})";

struct ExitCase {
  const char* name;
  const char* script;   // null: no script
  const char* extra;    // written as Scenes/Only.scene.json when set
  bool check;
  int code;
};

class ExitCodes : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitCodes, TellTheOutcome) {
  const ExitCase& c = GetParam();
  Fixture f;
  if (c.extra) f.content.Write("Scenes/Only.scene.json", c.extra);
  Options o = f.Headless();
  o.check = c.check;
  if (c.script) o.script = f.content.Write("run.qs", c.script);
  EXPECT_EQ(QuestApp(o).Run(), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    App, ExitCodes,
    ::testing::Values(ExitCase{"ScriptPasses", "expect scene Only\nexpect active Thing true\nquit\n", nullptr, false, 0},
                      ExitCase{"EveryGestureIsGiven",
                               "wait 0.1\nframes 2\ntap 1 1\ndrag 1 1 5 5 0.1\nhold 1 1 0.1\nkey Escape\n"
                               "tilt 0 0 -1\nexpect scene Only\nquit\n",
                               nullptr, false, 0},
                      ExitCase{"FailedExpectation", "expect scene Elsewhere\n", nullptr, false, 1},
                      ExitCase{"UnreadableScript", "wait\n", nullptr, false, 2},
                      ExitCase{"GoodContentChecks", nullptr, nullptr, true, 0},
                      ExitCase{"BrokenContentChecks", nullptr, R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
                               true, 1},
                      ExitCase{"UnparsableFirstScene", "quit\n", R"({"objects": [)", false, 1},
                      // A red panel fitted to the safe area over a blue screen: the notch's band stays blue,
                      // also after a restart; margins that leave nothing cannot be played.
                      ExitCase{"SafeAreaMarginsReachTheScreen",
                               "safearea 300 0 0 0\nframes 2\nexpect pixel 540 1800 203040\nexpect pixel 540 1500 E03020\n"
                               "restart\nframes 2\nexpect pixel 540 1800 203040\nquit\n",
                               kSafeAreaScene, false, 0},
                      ExitCase{"SafeAreaWithoutAnArea", "safearea 0 0 600 600\nquit\n", kSafeAreaScene, false, 2}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

TEST(App, AMissingScriptFileExits2) {
  Fixture f;
  Options o = f.Headless();
  o.script = f.content.path() / "absent.qs";
  EXPECT_EQ(QuestApp(o).Run(), 2);
}

// The sample quest starts through the composition root and the preloader to the main menu and
// logs no error on the way, on a device without a network (the ad priority download waits).
TEST(App, TheSampleStartsWithoutErrors) {
  TempDir scripts;
  Options o;
  o.content = QUEST_DEFAULT_CONTENT;
  o.headless = true;
  o.fresh = true;
  o.device = {"reachable=0"};
  o.script = scripts.Write("run.qs", "wait 2\nexpect scene MainMenu\n");
  QuestApp app(o);
  ASSERT_EQ(app.Run(), 0);
  for (const engine::LogMessage& m : app.history())
    EXPECT_TRUE(m.type != engine::LogType::Error && m.type != engine::LogType::Exception &&
                m.type != engine::LogType::Assert)
        << m.text;
}

// The menu's Exit quits the game: on the script's last line that is the end of the run, before
// it the lines after it were never played.
TEST(App, TheGamesOwnExitEndsTheRunWellOnlyOnTheLastLine) {
  const std::string toExit = "wait 1.2\nexpect scene MainMenu\ntap @CanvasForUi/MainMenu/Exit\n";
  const struct {
    std::string script;
    int code;
    std::string printed;
  } cases[] = {
      {toExit + "# the end\n", 0, ""},
      {toExit + "wait 1\nexpect scene Nowhere\n", 1,
       "run.qs:3: tap @CanvasForUi/MainMenu/Exit: the game quit before the script's last line (line 5)\n"},
  };
  for (const auto& c : cases) {
    TempDir scripts;
    Options o;
    o.content = QUEST_DEFAULT_CONTENT;
    o.headless = true;
    o.fresh = true;
    o.device = {"reachable=0"};
    o.script = scripts.Write("run.qs", c.script);
    QuestApp app(o);
    ::testing::internal::CaptureStderr();
    const int code = app.Run();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.code) << c.script;
    EXPECT_TRUE(printed.ends_with(c.printed)) << printed;
  }
}

// A device setting that cannot be read is said on the program's output with the default it keeps.
TEST(App, UnreadableDeviceSettingsAreSaidWithTheirDefault) {
  Fixture f;
  Options o = f.Headless();
  o.device = {"screen=abc", "dpi=abc"};
  o.script = f.content.Write("run.qs", "frames 1\n");
  QuestApp app(o);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(app.Run(), 0);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  for (const std::string warning : {"DEVICE: unreadable setting screen=abc; the default 1080x1920 stays",
                                    "DEVICE: unreadable setting dpi=abc; the default 420 stays"}) {
    EXPECT_NE(printed.find("[Warning] " + warning + "\n"), std::string::npos) << printed;
    EXPECT_TRUE(std::any_of(app.history().begin(), app.history().end(),
                            [&](const engine::LogMessage& m) { return m.text == warning; }))
        << warning;
  }
}

// A --fresh run neither reads nor writes the data folder it was given: the stale order saved
// there is not applied, no lock is left, and its own temporary folder is gone at exit.
TEST(App, AFreshRunKeepsItsFilesInATemporaryFolderThatGoesAtExit) {
  TempDir scripts, data, temporary;
  const std::string stale = R"({"ads_priority": ["unityads_standalone"]})";
  data.Write("RemotePriority.json", stale);
  ASSERT_EQ(::setenv("TMPDIR", temporary.path().c_str(), 1), 0);
  Options o;
  o.content = QUEST_DEFAULT_CONTENT;
  o.data = data.path();
  o.headless = true;
  o.fresh = true;
  o.device = {"ads.priorityhost=http://127.0.0.1:1"};
  o.script = scripts.Write("run.qs", "wait 2\nexpect log RemotePriority.Process DONE\n");
  QuestApp app(o);
  const int code = app.Run();
  ::unsetenv("TMPDIR");
  ASSERT_EQ(code, 0);
  for (const engine::LogMessage& m : app.history())
    EXPECT_NE(m.text, "RemotePriority - APPLY: (1) [unityads_standalone, ]") << "the stale order was read";
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(data.path())) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"RemotePriority.json"});
  EXPECT_EQ(engine::testing::ReadFile(data.path() / "RemotePriority.json"), stale);
  EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

}  // namespace
}  // namespace quest_app
