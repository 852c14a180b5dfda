/*
 * Tests how collections, integer sets and lists, vectors and quaternions are laid out in the
 * preferences and read back. Several checks read or write raw keys instead of using the helpers,
 * which fixes the key format: changing it would lose data already saved. Other checks cover stale,
 * missing and unreadable items.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/testing/test_world.h"
#include "foundation/utils/plon_utils.h"

namespace {

using ::testing::ElementsAre;

class PlonUtilsPrefs : public ::testing::Test {
 protected:
  // Serves as the converter for both saving and loading, since the items are already text.
  static std::string Text(const std::string& s) { return s; }
  engine::testing::TestWorld world;
};

TEST_F(PlonUtilsPrefs, CollectionKeysAndAShorterSaveLeavesStaleItemsThatNoReadSees) {
  const std::set<std::string> three = {"a", "b", "c"};
  // Keys are the prefix, then the name, then "len" or the index.
  PlonUtils::SaveCollection(three, "rewardedHints", "HintSystem", Text);
  EXPECT_EQ(engine::Prefs::GetInt("HintSystemrewardedHintslen"), 3);
  EXPECT_EQ(engine::Prefs::GetString("HintSystemrewardedHints2"), "c");

  // One item replaces three: the count drops to 1 and index 0 is overwritten, but indices 1 and 2
  // stay stored.
  PlonUtils::SaveCollection(std::vector<std::string>{"z"}, "rewardedHints", "HintSystem", Text);
  EXPECT_EQ(engine::Prefs::GetInt("HintSystemrewardedHintslen"), 1);
  EXPECT_EQ(engine::Prefs::GetString("HintSystemrewardedHints0"), "z");
  EXPECT_EQ(engine::Prefs::GetString("HintSystemrewardedHints2"), "c");

  std::vector<std::string> loaded;
  PlonUtils::LoadCollection(loaded, "rewardedHints", "HintSystem", Text);
  EXPECT_THAT(loaded, ElementsAre("z"));

  // Deletion follows the current count of 1, so it removes index 0 and the count and leaves index
  // 1 behind.
  PlonUtils::DeleteCollection("rewardedHints", "HintSystem");
  EXPECT_FALSE(engine::Prefs::HasKey("HintSystemrewardedHintslen"));
  EXPECT_FALSE(engine::Prefs::HasKey("HintSystemrewardedHints0"));
  EXPECT_TRUE(engine::Prefs::HasKey("HintSystemrewardedHints1")) << "beyond the count";
  loaded.clear();
  PlonUtils::LoadCollection(loaded, "rewardedHints", "HintSystem", Text);
  EXPECT_TRUE(loaded.empty());
}

TEST_F(PlonUtilsPrefs, LoadAddsToTheCollectionAndMissingItemsReadAsEmptyText) {
  // The keys are written by hand with index 1 left out, to make a gap inside the count.
  engine::Prefs::SetInt("Plen", 3);
  engine::Prefs::SetString("P0", "x");
  engine::Prefs::SetString("P2", "y");
  std::vector<std::string> col = {"kept"};
  PlonUtils::LoadCollection(col, "", "P", Text);
  EXPECT_THAT(col, ElementsAre("kept", "x", "", "y"));
  std::vector<std::string> none;
  PlonUtils::LoadStringCollection(none, "Absent", "P");
  EXPECT_TRUE(none.empty());
}

TEST_F(PlonUtilsPrefs, ItemTheConverterRejectsIsLoggedAndSkipped) {
  PlonUtils::SaveStringCollection({"1", "oops", "3"}, "Nums", "");
  std::vector<int> nums;
  // std::stoi throws on "oops"; the loader must catch that and go on with "3".
  PlonUtils::LoadCollection(nums, "Nums", "", [](const std::string& s) { return std::stoi(s); });
  EXPECT_THAT(nums, ElementsAre(1, 3));
  ASSERT_EQ(world.log().Errors().size(), 1u);
  // The message carries the full key, so the bad entry can be found.
  EXPECT_THAT(world.log().Errors()[0], ::testing::HasSubstr("\"Nums1\""));
}

TEST_F(PlonUtilsPrefs, IntFamiliesLoadOnlyWhenACountIsStored) {
  // The 42 shows that a failed load leaves the set untouched, and later that a successful one adds
  // to it.
  std::set<int> set = {42};
  EXPECT_FALSE(PlonUtils::LoadIntSet("Doors", set));
  EXPECT_THAT(set, ElementsAre(42));
  std::vector<int> list;
  EXPECT_FALSE(PlonUtils::LoadIntList("Doors", list));

  PlonUtils::SaveIntSet("Doors", {3, 1});
  // The list shares the name with the set but has its own prefix, and it keeps duplicates and
  // order.
  PlonUtils::SaveIntList("Doors", {7, 7, 5});
  EXPECT_EQ(engine::Prefs::GetInt("set_Doors_len"), 2);
  EXPECT_EQ(engine::Prefs::GetInt("lsi_Doors_2"), 5);
  EXPECT_TRUE(PlonUtils::LoadIntSet("Doors", set));
  EXPECT_THAT(set, ElementsAre(1, 3, 42));
  EXPECT_TRUE(PlonUtils::LoadIntList("Doors", list));
  EXPECT_THAT(list, ElementsAre(7, 7, 5));
}

TEST_F(PlonUtilsPrefs, VectorsAndQuaternionsAreFloatsPerComponent) {
  PlonUtils::SaveVector3("Cam", {1, 2, 3});
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Cam_y"), 2.f);
  const engine::Vector3 v = PlonUtils::LoadVector3("Cam");
  EXPECT_FLOAT_EQ(v.z, 3.f);
  PlonUtils::SaveQuaternion("Rot", engine::Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(engine::Prefs::HasKey("Rot_w"));
  // The angle passes through four stored floats and back, hence the tolerance.
  EXPECT_NEAR(PlonUtils::LoadQuaternion("Rot").eulerAngles().y, 90, 1e-3);
  PlonUtils::DeleteVector3("Cam");
  PlonUtils::DeleteQuaternion("Rot");
  EXPECT_FALSE(engine::Prefs::HasKey("Cam_x"));
  EXPECT_FALSE(engine::Prefs::HasKey("Rot_w"));
  // The keys were deleted above, so this reads the fallback values; w is 0 here, unlike the
  // identity rotation, where it is 1.
  const engine::Quaternion absent = PlonUtils::LoadQuaternion("Rot");
  EXPECT_EQ(absent.w, 0.f) << "absent components read as 0";
}

}  // namespace
