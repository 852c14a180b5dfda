/*
 * Checks how the check-state container of the active scene is found and how its definitions are
 * indexed by name. Each test gets its own world with the quest components registered, loads scene
 * JSON written in the test, then compares what CheckStatesContainer::local() and infosDict()
 * return and what reaches the world's log.
 */
#include "quest/checkpoints/check_states_container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/testing/test_world.h"
#include "quest/register_quest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// infos is pasted in unquoted as the value of infosList, so it must itself be a JSON array; "[]"
// gives a container without definitions.
std::string SceneWithDefinitions(const std::string& infos) {
  return R"({"objects": [{"id": 1, "name": "Definitions", "components": [{"type": "CheckStatesContainer",
      "fields": {"infosList": )" +
         infos + "}}]}]}";
}

class CheckStatesContainerTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world{{.registerTypes = RegisterQuestComponents}};
};

TEST_F(CheckStatesContainerTest, LocalIsTheActiveScenesContainerFoundAgainWhenItIsGone) {
  ASSERT_THAT(world.LoadSceneJson(R"({"objects": []})", "Hall").errors, IsEmpty());
  EXPECT_EQ(CheckStatesContainer::local(), nullptr);
  auto* late = world.CreateWith<CheckStatesContainer>("Late");
  EXPECT_EQ(CheckStatesContainer::local(), late) << "a miss is not kept";

  // The scene name is the same as before, so a result remembered by name alone would not notice
  // that the scene was replaced.
  ASSERT_THAT(world.LoadSceneJson(SceneWithDefinitions("[]"), "Hall").errors, IsEmpty());
  CheckStatesContainer* reloaded = CheckStatesContainer::local();
  ASSERT_NE(reloaded, nullptr) << "the same scene name, reloaded";
  EXPECT_EQ(reloaded->gameObject().name(), "Definitions");

  auto* other = world.CreateWith<CheckStatesContainer>("Other");
  EXPECT_EQ(CheckStatesContainer::local(), reloaded) << "kept while it lives in the same scene";
  engine::DestroyImmediate(&reloaded->gameObject());
  EXPECT_EQ(CheckStatesContainer::local(), other);

  engine::GameObject* asleep = world.CreateObject("Asleep");
  asleep->SetActive(false);
  auto* inactive = asleep->AddComponent<CheckStatesContainer>();
  world.log().Clear();
  // CheckSome logs what local() finds, not the component it is called on: Other while that lives,
  // then Null although this inactive container still exists.
  inactive->CheckSome();
  engine::DestroyImmediate(&other->gameObject());
  inactive->CheckSome();
  EXPECT_THAT(world.log().Texts(), ElementsAre("Other (CheckStatesContainer)", "Null"))
      << "one on an inactive object is never local";
}

TEST_F(CheckStatesContainerTest, DefinitionsByNameKeepTheFirstOfADuplicate) {
  ASSERT_THAT(world.LoadSceneJson(SceneWithDefinitions(R"([{"name": "lever", "defValue": "up"},
      {"name": "lamp", "defValue": "off"}, {"name": "lever", "defValue": "down"}])"))
                  .errors,
              IsEmpty());
  CheckStatesContainer* container = CheckStatesContainer::local();
  ASSERT_NE(container, nullptr);
  const auto& infos = container->infosDict();
  // Three entries with two distinct names leave two definitions.
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos.at("lever").defValue, "up");
  EXPECT_EQ(infos.at("lamp").defValue, "off");
  EXPECT_THAT(world.log().Errors(),
              ElementsAre("CheckStatesContainer: 'lever' is defined twice in Definitions; the first definition is kept"));
  // Comparing addresses shows that the second call returns the same dictionary object, not an
  // equal copy.
  EXPECT_EQ(&container->infosDict(), &infos) << "built once";
}

}  // namespace
