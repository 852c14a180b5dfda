/*
 * Loads a small scene from JSON and checks that event fields alone link the blocks into a timed
 * chain. Objects are looked up by name, and Find gives null for an inactive one, so each look-up
 * doubles as a visibility check. The second test changes one call in the scene text to pass a
 * delay.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find.h"
#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

// A switch whose enable asks an action, delayed one second, to hide the lamp and show a hint;
// the hint hides itself after two seconds and shows the lamp again.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Switch", "components": [
    {"type": "OnEnableEvent", "fields": {"EventOnEnable": [{"target": 2, "type": "ActionBehaviour", "call": "Invoke"}]}},
    {"type": "ActionBehaviour", "id": 2, "fields": {"invokeType": "IfActiveInHierarchy", "defaultDelay": 1,
      "action": [{"target": 3, "call": "SetActive", "arg": false}, {"target": 4, "call": "SetActive", "arg": true}]}}]},
  {"id": 3, "name": "Lamp"},
  {"id": 4, "name": "Hint", "active": false, "components": [
    {"type": "DisableAfterTime", "fields": {"time": 2, "onHide": [{"target": 3, "call": "SetActive", "arg": true}]}}]}
]})";

TEST(BlocksInScene, EventFieldsChainTheBlocks) {
  engine::testing::TestWorld world(blocks_test::Options());
  auto built = world.LoadSceneJson(kScene);
  ASSERT_THAT(built.errors, ::testing::IsEmpty());
  world.StepFrames(30);
  EXPECT_NE(engine::Find("Lamp"), nullptr);
  // The action is due at 1 s, frame 60, and this is frame 65. The hint then lasts 2 s, to about
  // frame 180, so the last check at frame 190 finds the lamp back.
  world.StepFrames(35);
  EXPECT_EQ(engine::Find("Lamp"), nullptr);
  EXPECT_NE(engine::Find("Hint"), nullptr);
  world.StepFrames(125);
  EXPECT_NE(engine::Find("Lamp"), nullptr);
  EXPECT_EQ(engine::Find("Hint"), nullptr);
}

TEST(BlocksInScene, ACallWithADelayTakesTheOverloadWithIt) {
  engine::testing::TestWorld world(blocks_test::Options());
  std::string scene = kScene;
  const std::string bare = R"("call": "Invoke"})";
  // The searched text must match the scene exactly, closing brace included; otherwise find gives
  // npos and replace throws.
  scene.replace(scene.find(bare), bare.size(), R"("call": "Invoke", "arg": 0.25})");
  auto built = world.LoadSceneJson(scene);
  ASSERT_THAT(built.errors, ::testing::IsEmpty());
  // Half a second lies after the 0.25 s argument and before the 1 s default, so only the passed
  // delay can have hidden the lamp.
  world.StepFrames(30);
  EXPECT_EQ(engine::Find("Lamp"), nullptr) << "hidden after a quarter second, not the default second";
}

}  // namespace
