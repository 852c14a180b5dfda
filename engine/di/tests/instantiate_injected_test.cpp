/*
 * Checks that copies made by InstantiateInjected hold their services before Awake, whether the
 * source is a live object or a template asset. The fixture registers the component types twice:
 * with the container, so they are injected, and with the world's type registry, so JSON can name
 * them. Each test builds an original from JSON, copies it, and reads what the copy's reader
 * recorded in Awake.
 */
#include "engine/di/instantiate_injected.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/component.h"
#include "engine/di/di_container.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Score {
  int value = 7;
};

// Reads the service in Awake, which only works when injection came first.
class ScoreReader : public Behaviour {
 public:
  void Construct(std::shared_ptr<Score> s) { score = std::move(s); }
  std::shared_ptr<Score> score;
  // Stays -1 both when Awake has not run and when it ran without a service; awoken tells the two
  // apart.
  int seenInAwake = -1;
  bool awoken = false;

 protected:
  void Awake() override {
    awoken = true;
    seenInAwake = score ? score->value : -1;
  }
};

class BrokenReader : public Behaviour {
 public:
  void Construct(std::shared_ptr<Score>) { throw std::runtime_error("broken construct"); }
};

class InstantiateInjectedTest : public ::testing::Test {
 protected:
  InstantiateInjectedTest() {
    container.Bind<Score>().AsSelf();
    container.RegisterInjector<ScoreReader>();
    container.RegisterInjector<BrokenReader>();
    container.Build();
  }

  GameObject* BuildTemplate(const char* json) {
    GameObject* root = world.BuildTemplateJson(json);
    // EXPECT rather than ASSERT, because a fatal assertion can be used only in a function that
    // returns void.
    EXPECT_NE(root, nullptr);
    return root;
  }

  // Declared before the world, so the world is destroyed first, while the container still exists.
  DiContainer container;
  testing::TestWorld world{{.registerTypes = [](TypeRegistry& r) {
    r.Add<ScoreReader>("ScoreReader");
    r.Add<BrokenReader>("BrokenReader");
  }}};
};

constexpr const char* kReaderTemplate = R"({"name": "Hud", "components": [{"type": "ScoreReader"}]})";

TEST_F(InstantiateInjectedTest, AwakeSeesTheInjectedService) {
  GameObject* original = BuildTemplate(kReaderTemplate);
  // Wraps the same original, so the second overload is tested on equal content.
  Template asset(Ref<GameObject>(original), nlohmann::json::object());

  // Both copies are made before the first pass of the loop.
  for (GameObject* copy : {InstantiateInjected(container, *original), InstantiateInjected(container, asset)}) {
    ASSERT_NE(copy, nullptr);
    auto* reader = copy->GetComponent<ScoreReader>();
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->awoken);
    EXPECT_EQ(reader->seenInAwake, 7);
    EXPECT_EQ(reader->score, container.Resolve<Score>());
  }
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

TEST_F(InstantiateInjectedTest, InactiveObjectsAndDisabledComponentsAreInjectedToo) {
  GameObject* original = BuildTemplate(R"({"name": "Panel",
      "components": [{"type": "ScoreReader", "enabled": false}],
      "children": [{"name": "Hidden", "active": false, "components": [{"type": "ScoreReader"}]}]})");
  GameObject* copy = InstantiateInjected(container, *original, nullptr);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->children().size(), 1u);

  auto* disabled = copy->GetComponent<ScoreReader>();
  // The object is active, so Awake runs although the component is disabled.
  EXPECT_EQ(disabled->seenInAwake, 7);

  GameObject* hidden = copy->children()[0];
  auto* asleep = hidden->GetComponent<ScoreReader>();
  // On an inactive object Awake waits, but the service is already in place; activation then runs
  // Awake, which reads 7.
  EXPECT_FALSE(asleep->awoken);
  EXPECT_NE(asleep->score, nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(asleep->seenInAwake, 7);
}

TEST_F(InstantiateInjectedTest, ThrowingInjectorIsLoggedAndTheRestAreInjected) {
  // The throwing component comes first, so the reader's 7 shows that injection went on after the
  // exception.
  GameObject* original = BuildTemplate(R"({"name": "Mixed",
      "components": [{"type": "BrokenReader"}, {"type": "ScoreReader"}]})");
  GameObject* copy = InstantiateInjected(container, *original);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->GetComponent<ScoreReader>()->seenInAwake, 7);
  EXPECT_THAT(world.log().Errors(), ElementsAre("broken construct"));
}

TEST_F(InstantiateInjectedTest, CopyGoesUnderTheParent) {
  GameObject* parent = world.CreateObject("Parent");
  // The original is built inline and only the copy is placed under the parent.
  GameObject* copy = InstantiateInjected(container, *BuildTemplate(kReaderTemplate), &parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->GetComponent<ScoreReader>()->seenInAwake, 7);
}

}  // namespace
}  // namespace engine
