/*
 * Checks the type registry and what is built on it: filling component fields from scene JSON,
 * naming types, converting arguments, and calling operations by name with SendMessage. The fixture
 * registers the sample components as its world starts, and tests that need other types add them to
 * the same registry. Failures are read back from the world's log, because a missing receiver or a
 * throwing operation is reported there and not thrown to the caller.
 */
#include "engine/core/reflect/type_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find.h"
#include "engine/core/send_message.h"
#include "engine/core/tests/sample_components.h"
#include "engine/math/tests/print.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Reflection : public ::testing::Test {
 protected:
  TestWorld world{{.registerTypes = RegisterSampleComponents}};
};

TEST_F(Reflection, DerivedTypesTakeTheFieldsOfTheirRegisteredBase) {
  BuildResult result = world.LoadSceneJson(R"({"objects": [
    {"name": "Bench", "components": [{"type": "Hammer", "fields": {"charges": 1, "weight": 4.5}}]}]})");
  EXPECT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
  auto* hammer = Find("Bench")->GetComponent<Hammer>();
  ASSERT_NE(hammer, nullptr);
  EXPECT_EQ(hammer->charges, 1);
  EXPECT_FLOAT_EQ(hammer->weight, 4.5f);
  EXPECT_EQ(hammer->TypeName(), "Hammer");
  EXPECT_EQ(hammer->ToString(), "Bench (Hammer)");
  // An abstract type can be registered for others to build on, but it has no add function because
  // it can't be created.
  EXPECT_EQ(world.registry().Find("Tool")->add, nullptr) << "abstract";
}

TEST_F(Reflection, ATypeOrNameRegisteredTwiceIsAnAssert) {
  // The fixture has registered Probe already, so this second call must log one assert and leave an
  // entry that still stands for Probe.
  world.registry().Add<Probe>("Probe");
  EXPECT_EQ(world.log().Texts(LogType::Assert).size(), 1u);
  EXPECT_EQ(world.registry().Find("Probe")->type, std::type_index(typeid(Probe)));
}

class Unregistered : public Behaviour {};

TEST_F(Reflection, UnregisteredComponentsAreNamedByTheirCppType) {
  auto* u = world.CreateWith<Unregistered>("Thing");
  // The expected name leaves out the outer engine:: namespace.
  EXPECT_EQ(u->TypeName(), "testing::(anonymous namespace)::Unregistered");
}

TEST_F(Reflection, ArgumentsConvertToTheOperationsParameter) {
  GameObject* o = world.CreateObject("Target");
  Ref<Object> ref(o);
  // The fraction is cut off, not rounded: 2.9 gives 2.
  EXPECT_EQ(ArgCast<int>(ArgValue{2.9f}), 2);
  EXPECT_EQ(ArgCast<int>(ArgValue{true}), 1);
  EXPECT_TRUE(ArgCast<bool>(ArgValue{3}));
  EXPECT_FALSE(ArgCast<bool>(ArgValue{}));
  EXPECT_FLOAT_EQ(ArgCast<float>(ArgValue{3}), 3.f);
  // A number is not turned into text; the result is the empty string and not "3".
  EXPECT_EQ(ArgCast<std::string>(ArgValue{3}), "");
  EXPECT_EQ(ArgCast<Vector2>(ArgValue{Vector2Int{1, 2}}), Vector2(1, 2));
  EXPECT_EQ(ArgCast<GameObject*>(ArgValue{ref}), o);
  // The handle refers to the GameObject itself, and the cast does not go on to that object's
  // transform.
  EXPECT_EQ(ArgCast<Transform*>(ArgValue{ref}), nullptr);
  EXPECT_EQ(ArgCast<Ref<GameObject>>(ArgValue{ref}).get(), o);
  DestroyImmediate(o);
  EXPECT_EQ(ArgCast<GameObject*>(ArgValue{ref}), nullptr) << "a dead object passes none";
}

TEST_F(Reflection, SendMessageCallsEveryComponentThatHasTheOperation) {
  GameObject* o = world.CreateObject("Lamp");
  auto* probe = o->AddComponent<Probe>();
  auto* echo = o->AddComponent<Echo>();
  // The result counts the components that had the operation: both have Ping, only the probe has
  // Add.
  EXPECT_EQ(SendMessage(*o, "Ping"), 2);
  EXPECT_EQ(SendMessage(*o, "Add", 3), 1);
  EXPECT_THAT(probe->calls, ElementsAre("Ping", "Add 3"));
  EXPECT_THAT(echo->calls, ElementsAre("Ping"));
  EXPECT_TRUE(world.log().Errors().empty());
}

TEST_F(Reflection, SendMessageWithoutAReceiverIsLoggedOnlyWhenOneIsRequired) {
  GameObject* o = world.CreateObject("Lamp");
  // The optional call comes first, so the empty log after it proves that the later error belongs
  // to the second call.
  EXPECT_EQ(SendMessage(*o, "Ping", {}, SendMessageOptions::DontRequireReceiver), 0);
  EXPECT_TRUE(world.log().messages().empty());
  EXPECT_EQ(SendMessage(*o, "Ping"), 0);
  ASSERT_EQ(world.log().messages().size(), 1u);
  EXPECT_EQ(world.log().messages()[0].type, LogType::Error);
  EXPECT_EQ(world.log().messages()[0].text, "SendMessage Ping has no receiver!");
  EXPECT_EQ(world.log().messages()[0].stack, "Lamp");
}

class Breaker : public Behaviour {
 public:
  // Removes a component of the same object while the message is still being handed round.
  void Ping() { DestroyImmediate(GetComponent<Echo>()); }
  void Fail() { throw std::runtime_error("fail"); }
};

TEST_F(Reflection, SendMessageSkipsReceiversThatAnEarlierOneDestroyedAndLogsThrows) {
  world.registry().Add<Breaker>("Breaker").Operation("Ping", &Breaker::Ping).Operation("Fail", &Breaker::Fail);
  GameObject* o = world.CreateObject("Lamp");
  // Added before the probe and the echo, so its Ping runs first and the echo is gone before its
  // turn.
  o->AddComponent<Breaker>();
  auto* probe = o->AddComponent<Probe>();
  o->AddComponent<Echo>();
  // Breaker and the probe make two; the destroyed echo is neither called nor counted.
  EXPECT_EQ(SendMessage(*o, "Ping"), 2);
  EXPECT_THAT(probe->calls, ElementsAre("Ping"));
  // A receiver that throws still counts as one, and its exception ends up in the log.
  EXPECT_EQ(SendMessage(*o, "Fail"), 1);
  EXPECT_EQ(world.log().Texts(LogType::Exception), (std::vector<std::string>{"fail"}));
}

TEST(ReflectionResetHooks, RunWhenTheTestWorldEnds) {
  // Lives outside the block because the hook writes to it while the world is being destroyed.
  int resets = 0;
  {
    TestWorld world;
    world.registry().AddResetHook([&] { ++resets; });
    EXPECT_EQ(resets, 0);
  }
  EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace engine::testing
