/*
 * Checks the id registries and the two kinds of component that look things up in them: the
 * controller that shows a remote object and the follower that copies a position. Each test builds
 * a small scene from JSON and then looks at the static maps, the log and the objects. Much depends
 * on time: what is registered while the scene is built, what waits for the first frame, and what
 * is left after a destruction.
 */
#include "quest/tutorial/tutor_registries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "quest/tests/quest_test_world.h"
#include "quest/tutorial/tutor_pos_follow.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class TutorRegistriesTest : public ::testing::Test {
 protected:
  // Returns the build result because the tests reach objects by their place among the roots, which
  // also works for inactive ones.
  engine::BuildResult Load(const char* json) {
    auto built = world.LoadSceneJson(json, "Tutor");
    EXPECT_THAT(built.errors, IsEmpty());
    return built;
  }

  quest_test::QuestWorld world{quest_test::Options()};
};

// One source for each initMode, plus "Twin", which claims the id "a" after "Awake" has it. "Start"
// names no mode and so gets the default, OnStart.
TEST_F(TutorRegistriesTest, SourcesRegisterWhenTheirModeSaysAndAnIdKeepsItsFirstOwner) {
  auto built = Load(R"({"objects": [
      {"id": 1, "name": "UI", "components": [{"type": "PersistGameObject"}], "children": [
        {"id": 2, "name": "Persist", "components": [{"type": "TutorPosSource", "fields": {"id": "p", "initMode": "OnPersistInit"}}]}]},
      {"id": 3, "name": "Awake", "components": [{"type": "TutorPosSource", "fields": {"id": "a", "initMode": "OnAwake"}}]},
      {"id": 4, "name": "Start", "components": [{"type": "TutorPosSource", "fields": {"id": "s"}}]},
      {"id": 5, "name": "Twin", "components": [{"type": "TutorPosSource", "fields": {"id": "a", "initMode": "OnAwake"}}]}]})");
  EXPECT_NE(TutorPosSource::Find("p"), nullptr);
  EXPECT_EQ(TutorPosSource::Find("a")->gameObject().name(), "Awake");
  EXPECT_EQ(TutorPosSource::Find("s"), nullptr) << "not before its first frame";
  world.Step();
  EXPECT_NE(TutorPosSource::Find("s"), nullptr);
  // Twin's AddThis found a live owner, so it warned and left the entry alone.
  EXPECT_THAT(world.log().Texts(), Contains("Is alredy exists id 'a'"));
  EXPECT_THAT(world.log().Texts(), Contains("AddThisAwake"));

  // Emptied so that the exact list of removal lines can be compared below.
  world.log().Clear();
  engine::DestroyImmediate(built.roots.at(3));  // the twin: its id belongs to "Awake"
  EXPECT_EQ(TutorPosSource::Find("a")->gameObject().name(), "Awake");
  // The real owner this time: RemoveThis erases the entry because it points to the instance being
  // destroyed, which was not so for the twin.
  engine::DestroyImmediate(built.roots.at(1));
  EXPECT_EQ(TutorPosSource::Find("a"), nullptr);
  EXPECT_THAT(world.log().Texts(), ElementsAre("RemoveThisTwin", "RemoveThisAwake"));

  // "p" and "s" are left of the three registered ids, hence the count of 2.
  TutorPosSource::Find("s")->Test();
  EXPECT_THAT(world.log().Texts(), Contains("dict.Count 2"));
  EXPECT_THAT(world.log().Texts(), Contains("s - Start (TutorPosSource)"));
}

// "Step" starts inactive, so nothing shows the arrow at first. "Stray" names an id nobody
// registers, which must not disturb the load.
TEST_F(TutorRegistriesTest, ARemoteObjectHidesOnceRegisteredAndShowsWhileItsControllerIsEnabled) {
  auto built = Load(R"({"objects": [
      {"id": 1, "name": "Arrow", "components": [{"type": "TutorRemoteConrollable", "fields": {"id": "arrow", "initMode": "OnAwake"}}]},
      {"id": 2, "name": "Step", "active": false, "components": [{"type": "TutorRemoteControll", "fields": {"remoteId": "arrow"}}]},
      {"id": 3, "name": "Stray", "components": [{"type": "TutorRemoteControll", "fields": {"remoteId": "none"}}]}]})");
  engine::GameObject* arrow = built.roots.at(0);
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_THAT(world.log().Texts(), Contains("AddThis Arrow"));

  built.roots.at(1)->SetActive(true);
  EXPECT_TRUE(arrow->activeSelf());
  built.roots.at(1)->SetActive(false);
  EXPECT_FALSE(arrow->activeSelf());
}

// The arrow is inactive and never wakes, yet the persist notice registers it. Its destruction
// therefore runs no OnDestroy, and the entry stays in the map with a dead reference. AddThis must
// treat such an id as free.
TEST_F(TutorRegistriesTest, AnIdWhoseOwnerDiedUnawokenIsFreeAgain) {
  auto built = Load(R"({"objects": [
      {"id": 1, "name": "UI", "components": [{"type": "PersistGameObject"}], "children": [
        {"id": 2, "name": "Arrow", "active": false,
         "components": [{"type": "TutorRemoteConrollable", "fields": {"id": "arrow", "initMode": "OnPersistInit"}}]}]}]})");
  ASSERT_NE(TutorRemoteConrollable::Find("arrow"), nullptr);
  engine::DestroyImmediate(&TutorRemoteConrollable::Find("arrow")->gameObject());
  // Added by hand, since its default mode would wait for the first frame.
  auto* next = world.CreateWith<TutorRemoteConrollable>("NextArrow");
  next->id = "arrow";
  next->AddThis();
  EXPECT_EQ(TutorRemoteConrollable::Find("arrow"), next);
  EXPECT_THAT(world.log().Texts(), Not(Contains("Is alredy exists id 'arrow'")));
}

// The follower wakes before the drawer has registered, so keepInitialOffset finds no target and
// the offset stays zero. In the first frame the source registers at Start, and LateUpdate, which
// comes later, finds it.
TEST_F(TutorRegistriesTest, AFollowerCreatedBeforeItsSourceFollowsOnceTheSourceRegisters) {
  auto built = Load(R"({"objects": [
      {"id": 1, "name": "Arrow", "transform": {"position": [5, 5, -3]},
       "components": [{"type": "TutorPosFollow", "fields": {"followId": "drawer", "keepInitialOffset": true, "setPosMode": "AtLateUpdate"}}]},
      {"id": 2, "name": "Drawer", "transform": {"position": [1, 2, 7]}, "components": [{"type": "TutorPosSource", "fields": {"id": "drawer"}}]}]})");
  auto* follow = built.roots.at(0)->GetComponent<TutorPosFollow>();
  EXPECT_EQ(follow->_offset, engine::Vector3{}) << "no target at creation";
  world.Step();
  const engine::Vector3 at = built.roots.at(0)->transform().position();
  EXPECT_EQ(at, (engine::Vector3{1, 2, -3})) << "x and y of the target, own z";

  // The target is read anew each frame: x and y become 4 and 4, while z stays at the arrow's own
  // -3.
  built.roots.at(1)->transform().SetPosition({4, 4, 0});
  world.Step();
  EXPECT_EQ(built.roots.at(0)->transform().position(), (engine::Vector3{4, 4, -3}));
}

// At Awake the offset is (2,3,1) - (1,1,0) = (1,2,1). The target then moves to (10,10,0), so
// enabling puts the arrow at x 11 and y 12 with its own z of 1. No frame is run: the enable alone
// must do it.
TEST_F(TutorRegistriesTest, AFollowerKeepsItsOffsetToAFixedTargetOnEnable) {
  auto built = Load(R"({"objects": [
      {"id": 1, "name": "Target", "transform": {"position": [1, 1, 0]}},
      {"id": 2, "name": "Arrow", "transform": {"position": [2, 3, 1]},
       "components": [{"type": "TutorPosFollow", "fields": {"followTransform": 1, "keepInitialOffset": true}}]}]})");
  built.roots.at(1)->SetActive(false);
  built.roots.at(0)->transform().SetPosition({10, 10, 0});
  built.roots.at(1)->SetActive(true);
  EXPECT_EQ(built.roots.at(1)->transform().position(), (engine::Vector3{11, 12, 1}));
}

}  // namespace
