/*
 * Loads small scenes whose JSON binds event fields to methods, invokes the events and compares the
 * calls the components noted. An event holds two separate sets: persistent calls from the scene,
 * which run first, and listeners added by code. Targets are scene ids resolved while loading, and
 * Invoke works on the sets as they stood when it began. A target destroyed since then is skipped.
 */
#include "engine/core/reflect/event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find.h"
#include "engine/core/tests/sample_components.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Tests call Load first; until then door and lamp are null. Both point into the world, which owns
// the components.
class EventFields : public ::testing::Test {
 protected:
  // Room (id 1) holds Door (id 2, with the Probe "door" whose events are bound to itself) and
  // Lamp (id 3, a Probe and an Echo).
  void Load(const std::string& doorFields) {
    // The text is pasted between the braces of the Probe's fields, so it must be a list of JSON
    // members without outer braces. An empty string gives a Probe with no bound calls.
    BuildResult result = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Room", "children": [
      {"id": 2, "name": "Door", "components": [{"type": "Probe", "fields": {)" + doorFields + R"(}}]},
      {"id": 3, "name": "Lamp", "components": [{"type": "Probe"}, {"type": "Echo"}]}]}]})");
    ASSERT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
    door = Find("Room/Door")->GetComponent<Probe>();
    lamp = Find("Room/Lamp")->GetComponent<Probe>();
  }

  // The sample types are registered when the world is made, before Load names them in a scene.
  TestWorld world{{.registerTypes = RegisterSampleComponents}};
  Probe* door = nullptr;
  Probe* lamp = nullptr;
};

// The first Add gets its fixed 5 and the second the invoked 4. For Point the argument 3 is an
// object id and arrives as Lamp, while Toggle without an argument arrives as off. The last entry
// has no type, so it goes to the object instead of a component.
TEST_F(EventFields, SceneBoundCallsRunInOrderWithFixedOrDynamicArgumentsThenCodeListeners) {
  Load(R"("onCount": [
    {"target": 2, "type": "Probe", "call": "Add", "arg": 5},
    {"target": 2, "type": "Probe", "call": "Add", "dynamic": true},
    {"target": 2, "type": "Probe", "call": "Scale", "arg": 1.5},
    {"target": 2, "type": "Probe", "call": "Say", "arg": "opened"},
    {"target": 2, "type": "Probe", "call": "Point", "arg": 3},
    {"target": 2, "type": "Probe", "call": "Toggle"},
    {"target": 3, "call": "SetActive", "arg": false}])");
  EXPECT_EQ(door->onCount.GetPersistentEventCount(), 7);
  door->onCount.AddListener([&](int n) { door->calls.push_back("listener " + std::to_string(n)); });
  EXPECT_EQ(door->onCount.GetPersistentEventCount(), 7) << "code listeners are apart";

  door->onCount.Invoke(4);

  EXPECT_THAT(door->calls, ElementsAre("Add 5", "Add 4", "Scale 1.500000", "Say opened", "Point Lamp", "Toggle off",
                                       "listener 4"));
  // Find does not return inactive objects, so an empty result shows that SetActive(false) ran.
  EXPECT_FALSE(Find("Room/Lamp")) << "a call on the object itself";
}

// Nothing passed picks the plain Wait, the fixed 2.5 the one taking seconds as a fraction, and the
// dynamic int the frame count.
TEST_F(EventFields, AnOverloadIsChosenByWhatTheCallPasses) {
  Load(R"("onFire": [{"target": 2, "type": "Probe", "call": "Wait"},
                    {"target": 2, "type": "Probe", "call": "Wait", "arg": 2.5}],
          "onCount": [{"target": 2, "type": "Probe", "call": "Wait", "dynamic": true}])");
  door->Fire();
  door->onCount.Invoke(3);
  EXPECT_THAT(door->calls, ElementsAre("Wait", "Wait 2.500000", "Wait frames 3"));
}

TEST_F(EventFields, CallsOnAComponentTypeReachThatComponent) {
  Load(R"("onFire": [{"target": 3, "type": "Echo", "call": "Ping"}, {"target": 3, "type": "Probe", "call": "Ping"}])");
  door->onFire.Invoke();
  EXPECT_THAT(Find("Room/Lamp")->GetComponent<Echo>()->calls, ElementsAre("Ping"));
  EXPECT_THAT(lamp->calls, ElementsAre("Ping"));
}

// Forget empties the event while it is running. The first Invoke still reaches Ping and the
// listener, and the second finds nothing to call.
TEST_F(EventFields, InvokeRunsOverTheCallsAndListenersAsTheyWereWhenItStarted) {
  Load(R"("onFire": [{"target": 2, "type": "Probe", "call": "Forget"}, {"target": 2, "type": "Probe", "call": "Ping"}])");
  door->onFire.AddListener([&] { door->calls.push_back("listener"); });
  door->onFire.Invoke();
  door->onFire.Invoke();
  EXPECT_THAT(door->calls, ElementsAre("Forget", "Ping", "listener"));
  EXPECT_EQ(door->onFire.GetPersistentEventCount(), 0);
}

TEST_F(EventFields, ListenersChangedDuringInvokeTakeEffectFromTheNextOne) {
  Load("");
  Event<>::Token first = 0;
  // The token exists only once AddListener has returned, so the lambda captures it by reference.
  // It also goes on using its captures after removing itself, so Invoke has to keep the running
  // listener alive.
  first = door->onFire.AddListener([&] {
    door->calls.push_back("first");
    door->onFire.RemoveListener(first);
    door->onFire.AddListener([&] { door->calls.push_back("added"); });
  });
  door->onFire.AddListener(door, &Probe::Ping);
  door->onFire.Invoke();
  door->onFire.Invoke();
  // The first Invoke gives "first" and "Ping", the second "Ping" and "added".
  EXPECT_THAT(door->calls, ElementsAre("first", "Ping", "Ping", "added"));
  EXPECT_TRUE(door->onFire.RemoveListener(door, &Probe::Ping));
  // Only the "added" listener is left: "first" removed itself, and Ping was removed just above.
  EXPECT_EQ(door->onFire.listenerCount(), 1u);
}

TEST_F(EventFields, CallsWhoseTargetIsGoneAreSkippedAndAnEmptyEventDoesNothing) {
  Load(R"("onFire": [{"target": 3, "type": "Probe", "call": "Ping"}, {"target": 2, "type": "Probe", "call": "Ping"}])");
  // Destroys at once, since a delayed Destroy would leave the target alive for the Invoke below.
  DestroyImmediate(&lamp->gameObject());
  door->onFire.Invoke();
  EXPECT_THAT(door->calls, ElementsAre("Ping"));
  door->onText.Invoke("nobody listens");
  EXPECT_EQ(door->onText.GetPersistentEventCount(), 0);
}

}  // namespace
}  // namespace engine::testing
