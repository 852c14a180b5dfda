/*
 * Loads small JSON scenes holding a ForceAwakeCaller and compares the calls it makes with an
 * expected journal. Each Receiver writes its label into that shared journal, so both the set of
 * calls and their order are checked. Warnings are read from the test world's log.
 */
#include "foundation/persist/force_awake_caller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/test_world.h"
#include "foundation/persist/tests/persist_fixture.h"

namespace persist_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ForceAwake : public ::testing::Test {
 protected:
  // The journal is one global for the whole test program, so it is emptied before each test loads
  // its scene.
  ForceAwake() { journal.clear(); }
  engine::testing::TestWorld world{{.registerTypes = RegisterTypes}};
};

TEST_F(ForceAwake, CallsOwnReceiversThenListedObjectsInOrderButNoChildren) {
  auto result = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Caller", "components": [
       {"type": "ForceAwakeCaller", "fields": {"callFor": [3, null, 2]}},
       {"type": "Receiver", "fields": {"label": "self"}}],
     "children": [{"id": 4, "name": "Child", "components": [{"type": "Receiver", "fields": {"label": "child"}}]}]},
    {"id": 2, "name": "Two", "components": [{"type": "Receiver", "fields": {"label": "two"}}]},
    {"id": 3, "name": "Three", "active": false, "components": [
       {"type": "Receiver", "fields": {"label": "three.a"}}, {"type": "Receiver", "fields": {"label": "three.b"}}]}
  ]})");
  ASSERT_THAT(result.errors, IsEmpty());
  // The list [3, null, 2] is followed as written, not by id: own object, then both receivers of
  // object 3 although it is inactive, then object 2. Child 4 never appears, since only components
  // on the object itself are asked for.
  EXPECT_THAT(journal, ElementsAre("self.ForcedAwake", "three.a.ForcedAwake", "three.b.ForcedAwake",
                                   "two.ForcedAwake"));
  EXPECT_THAT(world.log().Texts(engine::LogType::Warning), ElementsAre("ForceAwakeCaller: callFor entry 1 is empty"));
}

TEST_F(ForceAwake, NothingToServeDoesNothing) {
  auto result = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Caller", "components": [
       {"type": "ForceAwakeCaller", "fields": {"callForThis": false}},
       {"type": "Receiver", "fields": {"label": "self"}}]}]})");
  ASSERT_THAT(result.errors, IsEmpty());
  EXPECT_THAT(journal, IsEmpty());
  // This looks at messages of every type: an empty callFor list is silent, whereas an empty entry
  // within the list would give a warning.
  EXPECT_THAT(world.log().messages(), IsEmpty());
}

}  // namespace
}  // namespace persist_test
