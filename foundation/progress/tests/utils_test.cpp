/*
 * Tests the progress helpers against the preference store and the scene listing against real
 * files. The store tests write through one side and read through the other, helper or
 * engine::Prefs, to pin down key format and stored type. The SceneNames tests work in a temporary
 * folder made the current directory, because the listing looks for "Assets" relative to it.
 */
#include "foundation/progress/utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/component.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"
#include "foundation/register_foundation.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class Progress : public ::testing::Test {
 protected:
  engine::testing::TestWorld world{{.registerTypes = RegisterFoundationComponents}};
};

TEST_F(Progress, FlagDefaultHoldsOnlyWhileTheKeyIsMissing) {
  EXPECT_TRUE(Custom::Utils::GetProgressFlag("Door", "CHECKPOINT_", true));
  Custom::Utils::SetProgressFlag("Door", "CHECKPOINT_", false);
  EXPECT_FALSE(Custom::Utils::GetProgressFlag("Door", "CHECKPOINT_", true));
  // The default of -1 tells a stored 0 from a missing key, so clearing a flag is shown to write a
  // value and not to remove the entry.
  EXPECT_EQ(engine::Prefs::GetInt("CHECKPOINT_Door", -1), 0);
}

TEST_F(Progress, FlagsAndWholeNumbersShareTheStoredInt) {
  struct Case {
    int stored;
    bool flag;
  };
  // Any number other than 0 reads as a set flag, negative ones too. Writing a flag over a number
  // loses it: after SetProgressFlag the stored value is exactly 1 or 0.
  for (const Case& c : {Case{1, true}, Case{5, true}, Case{-3, true}, Case{0, false}}) {
    Custom::Utils::SetProgress("Key", "P_", c.stored);
    EXPECT_EQ(Custom::Utils::GetProgressFlag("Key", "P_"), c.flag) << c.stored;
  }
  Custom::Utils::SetProgressFlag("Key", "P_", true);
  // The default 7 is neither 1 nor 0, so getting it back would reveal that the key was not found.
  EXPECT_EQ(Custom::Utils::GetProgress("Key", "P_", 7), 1);
  Custom::Utils::SetProgressFlag("Key", "P_", false);
  EXPECT_EQ(Custom::Utils::GetProgress("Key", "P_", 7), 0);
}

TEST_F(Progress, KeysAreJoinedWithoutSeparator) {
  // "AB" + "C" and "A" + "BC" both make "ABC", so two different prefix and name pairs share one
  // stored value. Prefixes have to be chosen with this in mind.
  Custom::Utils::SetProgress("C", "AB", 4);
  EXPECT_EQ(Custom::Utils::GetProgress("BC", "A"), 4);
  EXPECT_TRUE(engine::Prefs::HasKey("ABC"));
  Custom::Utils::SetProgress("Day", "", 2);
  EXPECT_EQ(engine::Prefs::GetInt("Day"), 2) << "an empty prefix makes a shorter key";
}

TEST_F(Progress, NumbersReadTheDefaultUntilWrittenAndNothingIsCached) {
  EXPECT_FLOAT_EQ(Custom::Utils::GetProgressF("Angle", "Scene1", 37.5f), 37.5f);
  EXPECT_EQ(Custom::Utils::GetProgress("Day", "DAILY_REWARD", -1), -1);
  Custom::Utils::SetProgressF("Angle", "Scene1", 90.f);
  EXPECT_FLOAT_EQ(Custom::Utils::GetProgressF("Angle", "Scene1", 37.5f), 90.f);
  // These writes bypass the helpers and use the joined keys directly. The next reads return 12 and
  // 3, which a cached 90 or -1 would not allow.
  engine::Prefs::SetFloat("Scene1Angle", 12.f);
  engine::Prefs::SetInt("DAILY_REWARDDay", 3);
  EXPECT_FLOAT_EQ(Custom::Utils::GetProgressF("Angle", "Scene1", 37.5f), 12.f);
  EXPECT_EQ(Custom::Utils::GetProgress("Day", "DAILY_REWARD", -1), 3);
}

TEST_F(Progress, StateTellsEmptyTextFromMissingKey) {
  // The variable starts with a value so that the test sees the failed read clear it, not just
  // leave it alone.
  std::optional<std::string> value = "stale";
  EXPECT_FALSE(Custom::Utils::GetProgressState("Lock", "CHECKPOINT_Scene2", value));
  EXPECT_FALSE(value.has_value());
  Custom::Utils::SetProgressState("Lock", "CHECKPOINT_Scene2", "");
  EXPECT_TRUE(Custom::Utils::GetProgressState("Lock", "CHECKPOINT_Scene2", value));
  EXPECT_EQ(value, std::optional<std::string>(""));
  Custom::Utils::SetProgressState("Lock", "CHECKPOINT_Scene2", "open");
  EXPECT_TRUE(Custom::Utils::GetProgressState("Lock", "CHECKPOINT_Scene2", value));
  EXPECT_EQ(value, std::optional<std::string>("open"));
}

// A plain interface that is no engine type, so the search below has to match components by what
// they implement.
class IMarker {
 public:
  virtual ~IMarker() = default;
};

class Marker : public engine::Behaviour, public IMarker {};

TEST_F(Progress, ObjectsInSceneIncludeInactiveButNotPersistentObjects) {
  // B is a child of A, so the expected order A, B, C follows the hierarchy. B's object is inactive
  // and C's component is disabled, yet both are listed; Kept drops out because DontDestroyOnLoad
  // takes it out of the active scene.
  engine::GameObject* a = world.CreateObject("A");
  engine::GameObject* b = world.CreateObject("B", a);
  engine::GameObject* c = world.CreateObject("C");
  engine::GameObject* kept = world.CreateObject("Kept");
  auto* ma = a->AddComponent<Marker>();
  auto* mb = b->AddComponent<Marker>();
  auto* mc = c->AddComponent<Marker>();
  kept->AddComponent<Marker>();
  engine::DontDestroyOnLoad(kept);
  b->SetActive(false);
  mc->SetEnabled(false);
  EXPECT_THAT(Custom::Utils::GetAllObjectsInScene<IMarker>(),
              ElementsAre(static_cast<IMarker*>(ma), static_cast<IMarker*>(mb), static_cast<IMarker*>(mc)));
}

class SceneNames : public Progress {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    // The test name in the folder name keeps the tests of this fixture apart. A repeated run can
    // produce the same seed and so the same name, hence the removal of leftovers before the folder
    // is created.
    folder_ = std::filesystem::temp_directory_path() /
              ("scene-names-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    // The working directory is restored before the folder is deleted, since some platforms refuse
    // to remove a directory that is in use as the current one.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  static void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "{}";
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

TEST_F(SceneNames, ListsSceneFilesOfEveryFolderWithoutExtension) {
  // Two files should be found at different depths. AppConfig.json lacks the scene extension and
  // Stray lies outside "Assets", so both must be left out. The order is not compared, because
  // directory iteration does not promise one.
  Touch("Assets/Scenes/MainMenu.scene.json");
  Touch("Assets/Scenes/Levels/Scene10.scene.json");
  Touch("Assets/Resources/AppConfig.json");
  Touch("Other/Stray.scene.json");
  EXPECT_THAT(Custom::Utils::GetAllScenesNames(), UnorderedElementsAre("MainMenu", "Scene10"));
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

TEST_F(SceneNames, MissingAssetsFolderIsLoggedAndGivesNoNames) {
  // SetUp leaves the temporary folder empty, so "Assets" does not exist here.
  EXPECT_THAT(Custom::Utils::GetAllScenesNames(), IsEmpty());
  ASSERT_EQ(world.log().Errors().size(), 1u);
  EXPECT_THAT(world.log().Errors()[0], ::testing::HasSubstr("no folder \"Assets\""));
}

}  // namespace
