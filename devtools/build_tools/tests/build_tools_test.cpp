/*
 * Runs the build tools against real files and a small test world. The updater cases write a
 * project into a temporary folder, update it for one store and then look at what is on disk or at
 * the error thrown. The font case compares the captured log lines, and the last case looks at an
 * object's active flag. Each test starts from its own folder or world, so they share no state.
 */
#include "devtools/build_tools/multi_target_directory_updater.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devtools/build_tools/enable_on_debug.h"
#include "devtools/build_tools/set_font_tool.h"
#include "devtools/tests/devtools_test_world.h"
#include "engine/testing/temp_dir.h"
#include "engine/ui/text.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using StoreId = AMultiTargetDirectoryUpdater::StoreId;

// A project whose destination and rules are plain fields. The overrides read them at call time, so
// a case may change them between two updates of the same updater.
class Updater final : public AMultiTargetDirectoryUpdater {
 public:
  std::string dst = "Assets/Services/Current";
  std::vector<CheckRule> rules;
  std::string DirDst() const override { return dst; }
  std::string DirSrcPlatformRoot() const override { return "Assets/Services/Stores"; }
  std::vector<CheckRule> CheckRules() const override { return rules; }
};

class MultiTargetDirectoryUpdater : public ::testing::Test {
 protected:
  engine::testing::TempDir project;
  Updater updater;

  // The root has to be set before an update runs: its default is the current working folder, and
  // an update deletes files below the root.
  void SetUp() override { updater.projectRoot = project.path(); }
  void Write(const std::string& path, const std::string& text = "x") {
    // An ofstream does not create missing folders, and a failed open would go unnoticed here, so
    // the parents are made first.
    fs::create_directories((project.path() / path).parent_path());
    std::ofstream(project.path() / path) << text;
  }
  bool Exists(const std::string& path) const { return fs::exists(project.path() / path); }
  std::string Read(const std::string& path) const {
    // A missing file reads as an empty string, so a match with non-empty text also shows that the
    // file exists.
    std::ifstream in(project.path() / path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(MultiTargetDirectoryUpdater, SwapsTheStoresFilesIntoTheDestination) {
  Write("Assets/Services/Stores/STORE_GOOGLEPLAY/config.json", "play");
  Write("Assets/Services/Stores/STORE_GOOGLEPLAY/sub/keys.txt", "play keys");
  Write("Assets/Services/Stores/STORE_HUAWEI/config.json", "huawei");
  // The destination starts with a different text under the same file name, so reading "play"
  // afterwards shows that the file was replaced.
  Write("Assets/Services/Current/config.json", "huawei");
  Write("Assets/Services/Current/own.txt", "kept");
  // This name ends in ".meta", one of the junk templates. It is the sole entry of "old", so
  // removing it leaves an empty folder that has to go too.
  Write("Assets/Services/Current/old/config.json.meta");
  Write("Assets/Services/Current/keep/file.txt");
  updater.UpdateContentForTarget(StoreId::STORE_GOOGLEPLAY);
  EXPECT_EQ(Read("Assets/Services/Current/config.json"), "play");
  EXPECT_EQ(Read("Assets/Services/Current/sub/keys.txt"), "play keys");
  EXPECT_EQ(Read("Assets/Services/Current/own.txt"), "kept") << "no store holds it";
  EXPECT_FALSE(Exists("Assets/Services/Current/old")) << "junk removed, then the emptied folder";
  EXPECT_TRUE(Exists("Assets/Services/Current/keep/file.txt"));
  // Nothing above wrote to this folder, so the update itself must have created it.
  EXPECT_TRUE(Exists("Assets/Services/Stores/STORE_DISTRIBUTION")) << "every store gets its folder";
}

TEST_F(MultiTargetDirectoryUpdater, AFileAnotherStoreNeedsIsMovedBackBeforeTheClear) {
  Write("Assets/Services/Stores/STORE_GOOGLEPLAY/config.json", "play");
  Write("Assets/Services/Current/huawei.json", "only copy");
  // The rule belongs to a store other than the one being built, which shows that validation covers
  // the rules of other stores as well.
  updater.rules = {{StoreId::STORE_HUAWEI, {"huawei.json"}, false}};
  updater.UpdateContentForTarget(StoreId::STORE_GOOGLEPLAY);
  EXPECT_EQ(Read("Assets/Services/Stores/STORE_HUAWEI/huawei.json"), "only copy");
  EXPECT_FALSE(Exists("Assets/Services/Current/huawei.json"));
}

TEST_F(MultiTargetDirectoryUpdater, AMissingRequiredFileStopsOnlyWhenTheRuleSaysSo) {
  Write("Assets/Services/Stores/STORE_GOOGLEPLAY/config.json", "play");
  updater.rules = {{StoreId::STORE_GOOGLEPLAY, {"keys.txt"}, false}};
  updater.UpdateContentForTarget(StoreId::STORE_GOOGLEPLAY);
  EXPECT_TRUE(Exists("Assets/Services/Current/config.json")) << "reported, and the copy ran";

  // The same file is still missing, but the rule now has stopIfNotExist set, so the second update
  // has to throw where the first one went on to copy.
  updater.rules = {{StoreId::STORE_GOOGLEPLAY, {"keys.txt"}, true}};
  try {
    updater.UpdateContentForTarget(StoreId::STORE_GOOGLEPLAY);
    FAIL() << "no failure";
  } catch (const AMultiTargetDirectoryUpdater::BuildStepError& e) {
    // The whole message is compared, so a change to its wording in the updater has to be made here
    // too.
    EXPECT_STREQ(e.what(), "You miss 'keys.txt' it necceserily!");
  }
}

TEST_F(MultiTargetDirectoryUpdater, ADestinationOutsideTheAssetsIsRefused) {
  // Three refused shapes: the assets folder without a sub folder, a path that begins elsewhere,
  // and an empty path.
  for (const char* dst : {"Assets", "Other/Place", ""}) {
    updater.dst = dst;
    try {
      updater.UpdateContentForTarget(StoreId::STORE_GOOGLEPLAY);
      // ADD_FAILURE records the problem and lets the loop go on to the remaining paths, where FAIL
      // would leave the test.
      ADD_FAILURE() << dst;
    } catch (const AMultiTargetDirectoryUpdater::BuildStepError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Yu try to create dir with strange path '" + std::string(dst) +
                    "'! Must have one sub dir and begins from 'Assets'!");
    }
  }
}

TEST(SetFontTool, ReportsTextsWithAnotherFontAndSkipsDebugObjects) {
  engine::testing::TestWorld world(devtools_test::Options());
  world.CreateWith<engine::Text>("Plain");
  world.CreateWith<engine::Text>("Hidden")->gameObject().SetActive(false);
  world.CreateWith<engine::Text>("DebugLabel")->gameObject().SetTag("Debug");
  world.CreateWith<engine::Text>("Expected")->font = engine::Font::Default();
  auto* tool = world.CreateWith<SetFontTool>("Tool");
  tool->font = engine::Font::Default();
  ASSERT_NE(tool->font, nullptr);
  tool->FindDifferentFonts();
  // ElementsAre checks the order too. Plain and Hidden have no font and are logged as NULL, the
  // latter although inactive; DebugLabel drops out by its tag and Expected by its font.
  EXPECT_THAT(world.log().Texts(engine::LogType::Log), ElementsAre("NULL : Plain", "NULL : Hidden"));
  world.log().Clear();
  // Plain and Hidden were given no tag, so ignoring "Untagged" removes the two remaining reports
  // and leads to the "None found!" line.
  tool->ignoreTags = {"Debug", "Untagged"};
  tool->FindDifferentFonts();
  EXPECT_THAT(world.log().Texts(engine::LogType::Log), ElementsAre("None found!"));
}

TEST(EnableOnDebug, HidesItsDebugObjectWhenMade) {
  engine::testing::TestWorld world(devtools_test::Options());
  engine::GameObject* debug = world.CreateObject("Debug");
  engine::GameObject* holder = world.CreateObject("Holder");
  // The holder stays inactive until the debug field is set, so the component already has its
  // object when the holder is activated.
  holder->SetActive(false);
  holder->AddComponent<EnableOnDebug>()->debug = debug;
  holder->SetActive(true);
  EXPECT_FALSE(debug->activeSelf());
}

}  // namespace
