// Damaged and hostile scene, template and build-order files: each gives a named error and no
// crash, hang or unbounded cost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/core/find.h"
#include "engine/core/json_read.h"
#include "engine/core/resources.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tests/sample_components.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// An object entry with `levels` levels of children named L1, L2, ...
std::string Chain(int levels) {
  // The text grows from both ends: `open` is appended to and `close` is prepended to, so the
  // brackets pair up. For two levels, `open` ends as {"name": "L1", "children": [{"name": "L2" and
  // `close` as }]}. Each level but the last opens an object and a list, so JSON nesting grows
  // about twice as fast as object depth.
  std::string open, close;
  for (int i = 1; i <= levels; ++i) {
    open += "{\"name\": \"L" + std::to_string(i) + "\"" + (i < levels ? ", \"children\": [" : "");
    close = (i < levels ? "]}" : "}") + close;
  }
  return open + close;
}

// Follows first children only and counts the root as 1, which gives the depth of a single chain
// but not of a tree whose deepest branch lies elsewhere.
int Levels(GameObject& root) {
  int levels = 1;
  for (GameObject* o = &root; !o->children().empty(); o = o->children().front()) ++levels;
  return levels;
}

// Builds scene files straight through SceneBuilder, without the scene system, so the fixture
// itself has to destroy the objects that a build returns.
class BadSceneFiles : public ::testing::Test {
 protected:
  BuildResult Build(const std::string& relative) {
    SceneBuilder builder(world.world(), world.registry(), &world.context().resources());
    // The second argument is the name that errors carry, so messages hold the relative path and
    // not the temporary folder.
    BuildResult r = builder.BuildSceneFile((content / relative).string(), relative);
    // Only the roots of the latest build are remembered. A test that builds twice and gets objects
    // both times would leave the first ones out of the cleanup.
    built = r.roots;
    return r;
  }
  // The body runs before the members are destroyed, so the world still exists while its objects
  // are removed.
  ~BadSceneFiles() override {
    for (GameObject* root : built) world.world().DestroyImmediate(*root);
  }

  TempDir content;
  // Must stay below `content`: members are initialized in order of declaration, and this
  // initializer reads content.path().
  TestWorld world{{.contentRoot = content.path(), .registerTypes = RegisterSampleComponents}};
  std::vector<GameObject*> built;
};

struct BadScene {
  const char* name;
  std::string text;   // written as Scenes/X.scene.json
  std::string error;  // the start of the first error after "SCENE: Scenes/X.scene.json: "
  // False when the text is not JSON or not a scene document at all; true when the document was
  // read and only parts of it were refused.
  bool parsed;
};

class UnreadableScene : public BadSceneFiles, public ::testing::WithParamInterface<BadScene> {};

TEST_P(UnreadableScene, GivesANamedErrorAndNoCrash) {
  content.Write("Scenes/X.scene.json", GetParam().text);
  BuildResult r = Build("Scenes/X.scene.json");
  EXPECT_EQ(r.parsed, GetParam().parsed);
  // Stops the test here, since the next checks read the first element.
  ASSERT_FALSE(r.errors.empty());
  EXPECT_THAT(r.errors[0], StartsWith("SCENE: Scenes/X.scene.json: " + GetParam().error));
  // The error has to reach the log as well as the result.
  EXPECT_THAT(world.log().Errors(), ::testing::Contains(r.errors[0]));
}

// The numbers sit on two different limits. 1e400 is beyond a double (about 1.8e308), so the parser
// rejects the whole file, and column 55 is where that number begins. 1e300 and 1e39 fit a double
// but not a float (about 3.4e38), so the file parses and the field is refused. The two chains
// differ likewise: 20000 levels pass the JSON nesting limit of 1024, while kMaxObjectDepth + 40
// levels still parse and meet only the object bound.
INSTANTIATE_TEST_SUITE_P(
    Scenes, UnreadableScene,
    ::testing::Values(
        BadScene{"NumberBeyondADouble", R"({"objects": [{"name": "A", "transform": {"position": [1e400, 0, 0]}}]})",
                 "number out of range at line 1, column 55: number overflow parsing '1e400'", false},
        BadScene{"NumberBeyondADoubleInAField",
                 R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"speed": -2e999}}]}]})",
                 "number out of range at line 1, column 81", false},
        BadScene{"NullDocument", "null", "a scene file is an object with a list \"objects\"", false},
        BadScene{"JsonNestedTwentyThousandDeep", R"({"objects": [)" + Chain(20000) + "]}",
                 "nested deeper than 1024 levels at line 1", false},
        BadScene{"ObjectsNestedPastTheBound", R"({"objects": [)" + Chain(kMaxObjectDepth + 40) + "]}",
                 "L1/L2/L3", true},
        BadScene{"FloatBeyondAFloat", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"speed": 1e300}}]}]})",
                 "A (Probe).speed: expected a number", true},
        BadScene{"ScaleBeyondAFloat", R"({"objects": [{"name": "A", "transform": {"scale": [1, 1e39]}}]})",
                 "A: transform.scale: expected a list of 2 to 3 numbers", true}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return std::string(info.param.name); });

TEST_F(BadSceneFiles, AFileBrokenAfterItsFirstObjectsBuildsNoneOfThem) {
  // A and B are complete and the text ends inside the third object, so a builder that created
  // objects while reading would leave A, A1 and B behind.
  content.Write("Scenes/X.scene.json", R"({"objects": [{"name": "A", "children": [{"name": "A1"}]}, {"name": "B"}, {)");
  BuildResult r = Build("Scenes/X.scene.json");
  EXPECT_FALSE(r.parsed);
  EXPECT_TRUE(r.roots.empty());
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_THAT(r.errors[0], StartsWith("SCENE: Scenes/X.scene.json: syntax error at line 1"));
  std::vector<std::string> left;
  // Walks the world itself, because objects left behind would not show in the empty list of roots.
  world.world().ForEachObject([&left](GameObject& o) { left.push_back(o.name()); }, true);
  EXPECT_THAT(left, ::testing::IsEmpty());
}

TEST_F(BadSceneFiles, ObjectsDeeperThanTheBoundAreSkippedWithOneError) {
  content.Write("Scenes/X.scene.json", R"({"objects": [)" + Chain(kMaxObjectDepth + 40) + "]}");
  BuildResult r = Build("Scenes/X.scene.json");
  ASSERT_EQ(r.roots.size(), 1u);
  EXPECT_EQ(Levels(*r.roots[0]), kMaxObjectDepth);
  // Forty levels are too many, yet one error covers them: it is reported at the last object built,
  // and nothing below that is visited.
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_THAT(r.errors[0], HasSubstr("/L" + std::to_string(kMaxObjectDepth) + ": objects nest deeper than " +
                                     std::to_string(kMaxObjectDepth) + " levels; the children are skipped"));
}

TEST_F(BadSceneFiles, ATemplateThatWouldNestTooDeepIsSkipped) {
  content.Write("Resources/Tall.prefab.json", Chain(100));
  // Sized to miss by one: the template has 100 levels and hangs under the last object of this
  // chain, so it would reach kMaxObjectDepth - 99 + 100, which is kMaxObjectDepth + 1. The same
  // template fits as a root in the second entry.
  std::string scene = Chain(kMaxObjectDepth - 99);
  // The first closing brace in a chain ends its innermost object, so the text inserted before it
  // becomes that object's child list.
  scene.insert(scene.find('}'), R"(, "children": [{"template": "Tall"}])");
  content.Write("Scenes/X.scene.json", R"({"objects": [)" + scene + R"(, {"template": "Tall", "name": "Fits"}]})");
  BuildResult r = Build("Scenes/X.scene.json");
  ASSERT_EQ(r.roots.size(), 2u);
  // The chain is kept at its full length; only the template below it is left out.
  EXPECT_EQ(Levels(*r.roots[0]), kMaxObjectDepth - 99);
  EXPECT_EQ(Levels(*r.roots[1]), 100);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_THAT(r.errors[0], HasSubstr("the template 'Tall' would nest objects deeper than"));
}

TEST_F(BadSceneFiles, TemplatesNestedInTemplatesStopAtTheLoadBound) {
  // Each file names the next one as a child. The files run past the bound, so the load stops
  // because of the bound and not because a file is missing.
  for (std::size_t i = 0; i <= kMaxNestedLoads + 5; ++i)
    content.Write("Resources/T" + std::to_string(i) + ".prefab.json",
                  R"({"name": "T", "children": [{"template": "T)" + std::to_string(i + 1) + R"("}]})");
  // T0 is load number one, so kMaxNestedLoads loads are already open when the template with that
  // number is asked for, and that is the one refused. The result is ignored; the log tells where
  // it stopped.
  Resources::Load<Template>("T0");
  EXPECT_TRUE(world.log().Contains("RESOURCES: 'T" + std::to_string(kMaxNestedLoads) + "' is nested in more than " +
                                   std::to_string(kMaxNestedLoads) + " resources being loaded"));
}

TEST_F(BadSceneFiles, OnlyRegularFilesAreRead) {
  std::filesystem::create_directories(content / "Scenes/Folder.scene.json");
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here. The
  // file's kind must therefore be checked before it is opened, or this test hangs.
  ASSERT_EQ(::mkfifo((content / "Scenes/Fifo.scene.json").c_str(), 0600), 0);
  for (const char* file : {"Scenes/Folder.scene.json", "Scenes/Fifo.scene.json"}) {
    BuildResult r = Build(file);
    EXPECT_FALSE(r.parsed);
    EXPECT_THAT(r.errors, ElementsAre(std::string("SCENE: ") + file + ": not a file"));
  }
}

TEST_F(BadSceneFiles, ATemplateLinkedOutOfTheContentIsNamedByItsResourcePath) {
  TempDir outside;
  outside.Write("Evil.prefab.json", R"({"name": "Evil"})");
  std::filesystem::create_directories(content / "Resources/Props");
  // The resource path looks ordinary and has no "..", so the refusal can only come from finding
  // out where the link leads.
  std::filesystem::create_symlink(outside / "Evil.prefab.json", content / "Resources/Props/Linked.prefab.json");
  content.Write("Scenes/X.scene.json", R"({"objects": [{"template": "Props/Linked"}]})");
  BuildResult r = Build("Scenes/X.scene.json");
  // Two errors in this order: the resource system refuses the path, then the scene reports the
  // template as missing. Both give the resource path, not the place on disk.
  EXPECT_THAT(world.log().Errors(),
              ElementsAre("RESOURCES: refused path 'Props/Linked' (it leaves the resource folder)",
                          "SCENE: Scenes/X.scene.json: missing template 'Props/Linked'"));
}

struct BadBuildOrder {
  const char* name;
  std::string text;
  std::string error;  // the first error
  bool loads;         // LoadBuildOrder's answer
  // How many entries are left after the refused ones are dropped.
  int scenes;
};

// Does not use BadSceneFiles: each case needs its build.json on disk before its world is created.
class UnusableBuildOrder : public ::testing::TestWithParam<BadBuildOrder> {};

TEST_P(UnusableBuildOrder, IsRefusedWithANamedError) {
  TempDir content;
  content.Write("build.json", GetParam().text);
  TestWorld world{{.contentRoot = content.path()}};
  // Drops what was logged while the world started, so the errors checked below come from this call
  // to LoadBuildOrder.
  world.log().Clear();
  SceneSystem& scenes = world.context().scenes();
  EXPECT_EQ(scenes.LoadBuildOrder(), GetParam().loads);
  EXPECT_EQ(scenes.sceneCountInBuildSettings(), GetParam().scenes);
  // Holds for the cases that load as well: an entry is never dropped silently.
  ASSERT_FALSE(world.log().Errors().empty());
  EXPECT_THAT(world.log().Errors()[0], StartsWith(GetParam().error));
}

// A refused entry costs only itself: with "A" beside it the order loads with one scene. The answer
// is false when nothing playable is left, as with [7] or an empty list, or when the text does not
// parse.
INSTANTIATE_TEST_SUITE_P(
    Scenes, UnusableBuildOrder,
    ::testing::Values(
        BadBuildOrder{"NumberBeyondADouble", R"({"scenes": ["A"], "version": 1e400})",
                      "SCENE: build.json: number out of range at line 1, column 30", false, 0},
        BadBuildOrder{"Empty", R"({"scenes": []})", "SCENE: build.json: the build order lists no scene to play", false,
                      0},
        BadBuildOrder{"OnlyRefusedEntries", R"({"scenes": [7]})", "SCENE: build.json: a scene is a name or", false, 0},
        BadBuildOrder{"AbsoluteName", R"({"scenes": ["/etc/passwd", "A"]})",
                      "SCENE: build.json: the scene name '/etc/passwd' is a path that leaves the Scenes folder", true,
                      1},
        BadBuildOrder{"NameClimbingOut", R"({"scenes": ["../../x", "A"]})",
                      "SCENE: build.json: the scene name '../../x' is a path", true, 1}),
    [](const ::testing::TestParamInfo<BadBuildOrder>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
