/*
 * Exercises Resources on real files in a temporary folder, from lookup and caching to unloading.
 * The fixture writes the files and builds a test world whose content root is that folder, with a
 * loader for Bundle installed. The tests call the static Resources functions and read the cache
 * size and the log through that world. Pointer equality tells a cached asset from one that was
 * read again.
 */
#include "engine/core/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

// An asset that holds another one, as an atlas holds its texture.
class Bundle final : public Asset {
 public:
  explicit Bundle(std::shared_ptr<TextAsset> part) : part(std::move(part)) {}
  std::shared_ptr<TextAsset> part;
};

// Loads the part through Resources::Load while the bundle itself is being loaded, so the part gets
// its own cache entry. Loading "Kit" asks for "Kit-part", which leaves two entries, one held by
// the other.
void InstallBundles(Context& c) {
  c.resources().RegisterLoader(typeid(Bundle), {".bundle"}, [](const std::filesystem::path&, const std::string& path) {
    return std::make_shared<Bundle>(Resources::Load<TextAsset>(path + "-part"));
  });
}

class ResourceLoading : public ::testing::Test {
 protected:
  ResourceLoading() {
    content.Write("Resources/Texts/b.txt", "bee");
    content.Write("Resources/Texts/a.json", R"({"a": 1})");
    content.Write("Resources/Texts/a.txt", "ay");
    content.Write("Resources/Texts/Sub/c.txt", "sea");
    content.Write("Resources/Texts/ignored.png", "not text");
    content.Write("Resources/Kit.bundle", "");
    content.Write("Resources/Kit-part.txt", "part");
    content.Write("secret.txt", "outside the resource folder");
  }

  // Must be declared before the world: the world's initializer reads its path, and members are
  // destroyed in reverse order, so the folder outlives the world.
  TempDir content;
  TestWorld world{{.contentRoot = content.path(), .install = InstallBundles}};
};

TEST_F(ResourceLoading, LoadsByPathWithoutExtensionTryingTheLoadersExtensionsInOrder) {
  auto a = Resources::Load<TextAsset>("Texts/a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(), "ay") << ".txt comes before .json";
  EXPECT_EQ(a->name(), "a");
  EXPECT_EQ(a->resourcePath(), "Texts/a");
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/Sub/c")->text(), "sea");
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/a"), a) << "cached";
}

TEST_F(ResourceLoading, BinaryAssetsAreTheFilesRawBytes) {
  // The explicit length keeps the zero byte and what follows it. Without it the string would end
  // after 4 of the 6 bytes.
  content.Write("Resources/Raw/pic.png", std::string("\x89PNG\0\1", 6));
  content.Write("Resources/Raw/blob.bytes", "abc");
  auto pic = Resources::Load<BinaryAsset>("Raw/pic");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->bytes(), std::string("\x89PNG\0\1", 6));
  EXPECT_EQ(Resources::Load<BinaryAsset>("Raw/blob")->bytes(), "abc");
  EXPECT_EQ(Resources::Load<BinaryAsset>("Raw/none"), nullptr);
}

TEST_F(ResourceLoading, AMissingResourceIsNoneAndLogsNothing) {
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/nope"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/ignored"), nullptr) << "no loader for .png here";
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("Nowhere").empty());
  EXPECT_TRUE(world.log().messages().empty());
}

TEST_F(ResourceLoading, PathsThatLeaveTheResourceFolderAreRefused) {
  // Both links lie inside the resource folder and lead out of it, so a check of the path's text
  // alone would let "Link/secret" and "Texts/leak" through.
  std::filesystem::create_directory_symlink(content.path(), content / "Resources/Link");
  std::filesystem::create_symlink(content / "secret.txt", content / "Resources/Texts/leak.txt");
  for (const char* path : {"../secret", "Texts/../../secret", "/etc/hostname", "./Texts/a", "Texts\\a", "Link/secret",
                           "Texts/leak", ""}) {
    world.log().Clear();
    EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
    EXPECT_EQ(world.log().Errors(), (std::vector<std::string>{"RESOURCES: refused path '" + std::string(path) +
                                                               "' (it leaves the resource folder)"}))
        << path;
  }
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("..").empty());
}

TEST_F(ResourceLoading, LoadAllGivesAFoldersOwnFilesOfTheTypeByName) {
  auto all = Resources::LoadAll<TextAsset>("Texts");
  // a.txt and a.json share the path "Texts/a" and give one asset, from the .txt file. Sub/c.txt is
  // a level deeper and ignored.png has no text loader, which leaves a and b.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->resourcePath(), "Texts/a");
  EXPECT_EQ(all[0]->text(), "ay");
  EXPECT_EQ(all[1]->text(), "bee");
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/b"), all[1]) << "through the same cache";
}

TEST_F(ResourceLoading, UnloadUnusedAssetsReleasesOnlyAssetsNobodyHolds) {
  auto held = Resources::Load<TextAsset>("Texts/a");
  Resources::Load<TextAsset>("Texts/b");
  Resources::Load<Bundle>("Kit");  // holds Kit-part, and nobody holds the bundle
  content.Write("Resources/Thing.prefab.json", R"({"name": "Thing"})");
  ASSERT_NE(Resources::Load<Template>("Thing"), nullptr);
  EXPECT_EQ(world.context().resources().cachedCount(), 5u);

  // The part becomes free only once the bundle is released, so a single look at each entry could
  // miss it. The count goes from 5 to 2.
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 3) << "b, the bundle, then the part it held";

  EXPECT_EQ(Resources::Load<TextAsset>("Texts/a"), held);
  EXPECT_EQ(world.context().resources().cachedCount(), 2u) << "templates stay loaded";
  auto again = Resources::Load<TextAsset>("Texts/b");
  EXPECT_EQ(again->text(), "bee");
}

TEST_F(ResourceLoading, UnloadAssetDropsOnlyThatAssetAndTheNextLoadReadsItAgain) {
  auto a = Resources::Load<TextAsset>("Texts/a");
  auto b = Resources::Load<TextAsset>("Texts/b");
  content.Write("Resources/Thing.prefab.json", R"({"name": "Thing"})");
  auto thing = Resources::Load<Template>("Thing");

  // The test still holds a, so the old object stays alive and the new one can't get its address,
  // which makes the pointer comparison below conclusive.
  EXPECT_TRUE(Resources::UnloadAsset(a));
  EXPECT_FALSE(Resources::UnloadAsset(a)) << "no longer cached";
  EXPECT_FALSE(Resources::UnloadAsset(thing)) << "templates stay loaded";
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/b"), b);
  auto reloaded = Resources::Load<TextAsset>("Texts/a");
  EXPECT_NE(reloaded, a);
  EXPECT_EQ(reloaded->text(), "ay");
}

}  // namespace
}  // namespace engine::testing
