// The quest program given bad input: unreadable or unbounded scripts, lines that cannot be
// played, bad command lines, a data folder in use, content that --check must refuse because
// the run would. Each gives a named message and the documented exit code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/quest/app.h"
#include "app/quest/options.h"
#include "engine/core/data_folder_lock.h"
#include "app/quest/tests/one_scene_content.h"
#include "engine/testing/temp_dir.h"

namespace quest_app {
namespace {

using ::testing::HasSubstr;
using engine::testing::TempDir;

using Content = OneSceneContent;

// Runs the program and keeps what it printed on stderr.
int RunQuest(const Options& o, std::string& printed) {
  ::testing::internal::CaptureStderr();
  // The QuestApp is a temporary that is destroyed at the end of this statement, so whatever it
  // prints while going away is still captured.
  int code = QuestApp(o).Run();
  printed = ::testing::internal::GetCapturedStderr();
  return code;
}

// One row: a script, the exit code it must give and a part of what it must print. An empty message
// is found in any output, so such a row tests the code alone.
struct ScriptCase {
  const char* name;
  std::string script;
  int code;
  std::string message;  // printed on stderr
};

class BadScripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(BadScripts, StopWithTheLineAndTheDocumentedCode) {
  Content c;
  Options o = c.Headless();
  // The messages in the rows start with this file name, so changing it here means changing the
  // rows.
  o.script = c.content.Write("run.qs", GetParam().script);
  std::string printed;
  EXPECT_EQ(RunQuest(o, printed), GetParam().code);
  EXPECT_THAT(printed, HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    App, BadScripts,
    ::testing::Values(
        ScriptCase{"EndlessWait", "wait 1e7\n", 2, "run.qs:1: cannot parse: wait 1e7 (a duration is at most 3600 seconds)"},
        ScriptCase{"WaitOverflowingIntoNoFrames", "wait 1e20\nexpect scene Elsewhere\n", 2,
                   "run.qs:1: cannot parse: wait 1e20 (a duration is at most 3600 seconds)"},
        ScriptCase{"EndlessFrames", "frames 9223372036854775807\n", 2,
                   "run.qs:1: cannot parse: frames 9223372036854775807 (a frame count is at most 1000000)"},
        ScriptCase{"EndlessDrag", "wait 0\ndrag 1 1 2 2 4000\n", 2, "run.qs:2: cannot parse: drag 1 1 2 2 4000 (a duration"},
        ScriptCase{"EndlessHold", "hold 1 1 1e9\n", 2, "run.qs:1: cannot parse: hold 1 1 1e9 (a duration"},
        ScriptCase{"InfiniteCoordinate", "tap 1e39 10\n", 2, "run.qs:1: cannot parse: tap 1e39 10"},
        ScriptCase{"TapOffTheScreen", "tap 5000 10\n", 2,
                   "run.qs:1: cannot play: tap 5000 10 (off the screen of 1080 x 1920 pixels)"},
        ScriptCase{"TapBelowTheScreen", "tap 10 -1\n", 2, "run.qs:1: cannot play: tap 10 -1 (off the screen"},
        ScriptCase{"DragOffTheScreen", "drag 10 10 10 99999 0.5\n", 2, "run.qs:1: cannot play: drag 10 10 10 99999 0.5"},
        ScriptCase{"HoldOffTheScreen", "hold -5 10 1\n", 2, "run.qs:1: cannot play: hold -5 10 1"},
        ScriptCase{"TapAtAMissingObject", "tap @Nowhere\n", 1, "run.qs:1: tap @Nowhere: found no active object at that path"},
        ScriptCase{"PixelOfAMissingObject", "expect pixel @Nowhere 000000\n", 1,
                   "run.qs:1: expect pixel @Nowhere 000000: found no active object at that path"},
        ScriptCase{"TriedGesturesThatCannotBeGiven", "try tap @Nowhere\ntry tap 5000 10\ntry hold @Thing:0.5,0.5 1\nquit\n",
                   0, ""},
        ScriptCase{"PixelBeyondAnInteger", "expect pixel 99999999999 0 FFFFFF\n", 2, "run.qs:1: cannot parse"},
        ScriptCase{"FailedScreenshot", "screenshot /nonexistent-folder/x.png\n", 1,
                   "run.qs:1: screenshot /nonexistent-folder/x.png: found no screenshot written"},
        ScriptCase{"TooLarge", std::string(kMaxScriptBytes + 1, '#'), 2, "larger than 1048576 bytes"},
        ScriptCase{"HexWait", "wait 0x10\n", 2, "run.qs:1: cannot parse: wait 0x10"},
        ScriptCase{"HexTap", "wait 0\ntap 0x10 5\n", 2, "run.qs:2: cannot parse: tap 0x10 5"},
        ScriptCase{"HexDrag", "drag 1 1 2 2 0x1\n", 2, "run.qs:1: cannot parse: drag 1 1 2 2 0x1"},
        ScriptCase{"HexTilt", "tilt 0 0x0p0 1\n", 2, "run.qs:1: cannot parse: tilt 0 0x0p0 1"},
        ScriptCase{"NotANumber", "hold 1 1 nan\n", 2, "run.qs:1: cannot parse: hold 1 1 nan"},
        ScriptCase{"QuitBeforeTheLastLine", "wait 0.1\nquit\n# the end\nexpect scene Elsewhere\n", 1,
                   "run.qs:2: quit: the game quit before the script's last line (line 4)"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// Scripts that exist but are not regular files must be refused before they are read.
TEST(App, AScriptThatIsNoRegularFileExits2) {
  Content c;
  std::filesystem::create_directory(c.content / "folder.qs");
  // Opening a fifo for reading normally blocks until there is a writer, and /dev/zero has no end,
  // so a program that read first and checked later would hang here instead of failing.
  ASSERT_EQ(::mkfifo((c.content / "fifo.qs").c_str(), 0600), 0);
  for (std::filesystem::path script : {c.content / "folder.qs", c.content / "fifo.qs", std::filesystem::path("/dev/zero")}) {
    Options o = c.Headless();
    o.script = script;
    std::string printed;
    EXPECT_EQ(RunQuest(o, printed), 2) << script;
    EXPECT_THAT(printed, HasSubstr("cannot read script " + script.string() + " (not a file)"));
  }
}

// Runs ParseOptions alone, without a QuestApp, on lines that must give 2 and then on --help, which
// must give 0.
TEST(App, ABadCommandLineExits2AndHelpExits0) {
  // Each row is the arguments after the program name. The last one shows that every --device is
  // checked: the good "lang=en" does not make up for "dpi", which has no '='.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--fps", "0"}, {"--frames", "soon"}, {"--frames", "-1"}, {"--seed", "-1"}, {"stray"},
      {"--device", "noequals"}, {"--device", "=5"}, {"--device", "lang=en", "--device", "dpi"}};
  // Taken by value because the program name is inserted into it.
  for (std::vector<std::string> args : bad) {
    // The parser takes the first argument as the name of the program. The insertion must come
    // before the pointers are collected, since it moves the strings and would leave them dangling.
    args.insert(args.begin(), "quest");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // Both streams are captured and dropped, which keeps the parser's usage messages out of the
    // test output.
    auto parsed = ParseOptions(static_cast<int>(argv.size()), argv.data());
    ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    // Asserted rather than expected, because std::get<int> below throws when the line was
    // accepted. args[1] is the first argument after the name, enough to tell the rows apart in
    // most failures.
    ASSERT_TRUE(std::holds_alternative<int>(parsed)) << args[1];
    EXPECT_EQ(std::get<int>(parsed), 2) << args[1];
  }
  std::string help = "--help";
  char name[] = "quest";
  // argv needs writable characters, hence the array and the std::string instead of literals.
  char* argv[] = {name, help.data()};
  ::testing::internal::CaptureStdout();
  auto parsed = ParseOptions(2, argv);
  ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(std::holds_alternative<int>(parsed));
  EXPECT_EQ(std::get<int>(parsed), 0);
}

// Runs the same options twice, first with the lock held elsewhere and then with it released, so
// the refusal can only come from the lock.
TEST(App, ADataFolderInUseByAnotherProgramExits1) {
  Content c;
  Options o = c.Headless();
  // A fresh run keeps its files in a temporary folder and would never meet the lock on this one.
  o.fresh = false;
  o.script = c.content.Write("run.qs", "quit\n");
  std::string error, printed;
  {
    // Held until the end of this block. It takes the lock file that the program itself uses, found
    // through QuestApp::kLockFile.
    auto other = engine::DataFolderLock::Acquire(c.data / QuestApp::kLockFile, error);
    ASSERT_NE(other, nullptr) << error;
    EXPECT_EQ(RunQuest(o, printed), 1);
    EXPECT_THAT(printed, HasSubstr("quest: the data folder " + c.data.path().string() +
                                   " cannot be used: in use by another program"));
  }
  // The lock went with the block above, so the same run now succeeds.
  EXPECT_EQ(RunQuest(o, printed), 0) << printed;
}

// One row: the files that spoil the good content, and a part of the report that must name the
// problem.
struct BrokenContent {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // written over the good content
  std::string error;                                       // one of the problems --check lists
};

class CheckRefuses : public ::testing::TestWithParam<BrokenContent> {};

// Lays the row's files over content that passes the check, so the reported problem comes from
// them.
TEST_P(CheckRefuses, WhatTheRunWouldRefuse) {
  Content c;
  for (const auto& [file, text] : GetParam().files) c.content.Write(file, text);
  Options o = c.Headless();
  o.check = true;
  ::testing::internal::CaptureStdout();
  // No script is set, as a check does not play one. The problems are expected on stdout, not on
  // stderr where the script errors go.
  int code = QuestApp(o).Run();
  std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 1) << printed;
  EXPECT_THAT(printed, HasSubstr(GetParam().error));
}

// The start of a scene, left open after a comma inside the component list. A row appends one more
// component and closes the text with "]}]}".
const char* kCanvas = R"({"objects": [{"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, )";

// 1e400 and 1e999 are well-formed JSON numbers but lie beyond the largest double, about 1.8e308.
// Column 37 is where the digits of 1e400 begin in that one-line scene. The rows on the app
// configuration also write the AppContainer template; with that template alone the check already
// asks for a configuration, as the MissingAppConfiguration row shows. The last two rows are valid
// JSON with a field value out of range, so they reach the checks of the components themselves.
INSTANTIATE_TEST_SUITE_P(
    App, CheckRefuses,
    ::testing::Values(
        BrokenContent{"EmptyBuildOrder", {{"build.json", R"({"scenes": []})"}},
                      "SCENE: build.json: the build order lists no scene to play"},
        BrokenContent{"NumberBeyondADouble", {{"Scenes/Only.scene.json", R"({"objects": [{"name": "A", "layer": 1e400}]})"}},
                      "SCENE: Scenes/Only.scene.json: number out of range at line 1, column 37"},
        BrokenContent{"BrokenMixer", {{"Resources/Audio/Main.mixer.json", R"({"groups": [)"}},
                      "AUDIO: mixer Resources/Audio/Main.mixer.json: not valid JSON"},
        BrokenContent{"MixerWithoutGroups", {{"Resources/Audio/Main.mixer.json", R"({"groups": []})"}},
                      "AUDIO: mixer Resources/Audio/Main.mixer.json: has no groups"},
        BrokenContent{"BrokenJsonText", {{"Resources/Texts/terms.json", R"({"terms": )"}},
                      "RESOURCES: Resources/Texts/terms.json: syntax error at line 1"},
        BrokenContent{"BrokenTemplate", {{"Resources/Props/Box.prefab.json", R"({"name": "Box", "tag": 1e999})"}},
                      "SCENE: Resources/Props/Box.prefab.json: number out of range"},
        BrokenContent{"BrokenAppConfiguration",
                      {{"Resources/AppContainer.prefab.json", R"({"name": "AppContainer"})"},
                       {"Resources/AppConfig/com.orbit.quest.morvent.json", R"([1, 2])"}},
                      "AppConfig: Resources/AppConfig/com.orbit.quest.morvent is not a JSON object"},
        BrokenContent{"AppConfigurationWithoutTheTargetStore",
                      {{"Resources/AppContainer.prefab.json", R"({"name": "AppContainer"})"},
                       {"Resources/AppConfig/com.orbit.quest.morvent.json",
                        R"({"AppId": "a", "MobileStoreConfigs": {"STORE_HUAWEI": {}}})"}},
                      "AdsService: the app configuration has no MobileStoreConfigs entry for STORE_GOOGLEPLAY"},
        BrokenContent{"MissingAppConfiguration", {{"Resources/AppContainer.prefab.json", R"({"name": "AppContainer"})"}},
                      "AppConfigProvider: no app configuration at Resources/AppConfig/com.orbit.quest.morvent"},
        BrokenContent{"ZeroReferenceResolution",
                      {{"Scenes/Only.scene.json",
                        std::string(kCanvas) + R"({"type": "CanvasScaler", "fields": {"referenceResolution": [0, 0]}}]}]})"}},
                      "UI (CanvasScaler).referenceResolution: expected a positive width and height"},
        BrokenContent{"NegativeFontSize",
                      {{"Scenes/Only.scene.json", std::string(kCanvas) + R"({"type": "Text", "fields": {"fontSize": -4}}]}]})"}},
                      "UI (Text).fontSize: expected a size from 1 to 1024"}),
    [](const ::testing::TestParamInfo<BrokenContent>& info) { return std::string(info.param.name); });

// Puts a fifo in the place of the scene and a link that leads out of the content in the place of a
// template, then checks both in one run.
TEST(App, CheckNamesFilesThatAreNoRegularFilesAndLinksAsTheContentNamesThem) {
  Content c;
  // mkfifo fails on a name that exists, so the fifo is made beside the scene file and renamed once
  // that file is gone.
  ASSERT_EQ(::mkfifo((c.content / "Scenes/Only.scene.json.fifo").c_str(), 0600), 0);
  std::filesystem::remove(c.content / "Scenes/Only.scene.json");
  std::filesystem::rename(c.content / "Scenes/Only.scene.json.fifo", c.content / "Scenes/Only.scene.json");
  // A second temporary folder, so that the target of the link lies outside the content root. The
  // template in it is valid JSON, which leaves its location as the reason for the refusal.
  TempDir outside;
  outside.Write("Evil.prefab.json", R"({"name": "Evil"})");
  std::filesystem::create_directories(c.content / "Resources/Props");
  std::filesystem::create_symlink(outside / "Evil.prefab.json", c.content / "Resources/Props/Linked.prefab.json");
  Options o = c.Headless();
  o.check = true;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(QuestApp(o).Run(), 1);
  std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_THAT(printed, HasSubstr("SCENE: Scenes/Only.scene.json: not a file"));
  // The link is refused under its resource name, without the extension; the next line expects the
  // failed template under its file name.
  EXPECT_THAT(printed, HasSubstr("RESOURCES: refused path 'Props/Linked' (it leaves the resource folder)"));
  EXPECT_THAT(printed, HasSubstr("SCENE: Resources/Props/Linked.prefab.json: the template could not be built"));
  // Messages must use the name inside the content and not the place the link resolves to.
  EXPECT_THAT(printed, ::testing::Not(HasSubstr(outside.path().string())));
}

}  // namespace
}  // namespace quest_app
