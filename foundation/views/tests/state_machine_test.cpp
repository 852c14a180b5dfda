/*
 * Drives a StateMachine through links and direct switches, recording enter and exit callbacks in
 * one list so that their order can be checked. States are added before links, since a link needs
 * both of its ends to exist.
 */
#include "foundation/views/state_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/views/tests/views_fixture.h"

namespace {

using ::testing::ElementsAre;

class StateMachineTest : public ::testing::Test {
 protected:
  std::shared_ptr<StateMachine::State> Add(const std::string& id) {
    auto state = std::make_shared<StateMachine::State>(id);
    // The id is captured by value because the callbacks run after Add has returned.
    state->OnEnter = [this, id] { calls.push_back("enter " + id); };
    state->OnExit = [this, id] { calls.push_back("exit " + id); };
    machine.AddState(state);
    return state;
  }

  engine::testing::TestWorld world{views_test::Options()};
  StateMachine machine;
  std::vector<std::string> calls;
};

TEST_F(StateMachineTest, UpdateTakesTheFirstTrueLinkExitingBeforeEntering) {
  Add("A");
  Add("B");
  Add("C");
  machine.AddLink("A", "B", [] { return true; });
  machine.AddLink("A", "C", [] { return true; });
  machine.Update();
  EXPECT_EQ(machine.GetCurrState(), nullptr) << "no state before the first switch";
  machine.SwitchStateTo("A");
  // Both links from A are true and the one added first wins, so C is not entered. The second
  // Update changes nothing because B has no links.
  machine.Update();
  machine.Update();
  EXPECT_EQ(machine.GetCurrState()->id, "B");
  EXPECT_THAT(calls, ElementsAre("enter A", "exit A", "enter B"));
}

TEST_F(StateMachineTest, SwitchingToTheCurrentStateExitsAndReentersIt) {
  Add("A");
  machine.isLoggingEnabled = true;
  machine.logName = "Door";
  machine.SwitchStateTo("A");
  machine.SwitchStateTo("A");
  EXPECT_THAT(calls, ElementsAre("enter A", "exit A", "enter A"));
  // The time is 0 because the world has not been stepped.
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("Door switch state 'null' -- 'A'  time:0"));
}

TEST_F(StateMachineTest, MissingStatesAreLoggedAndDuplicatesRefused) {
  Add("A");
  machine.AddLink("A", "Z", [] { return true; });
  machine.SwitchStateTo("Z");
  // The link is refused because Z was not added; True and False tell which end was found.
  EXPECT_THAT(world.log().Errors(), ElementsAre("Cant create link for states 'A'(True)-'Z'(False)"));
  EXPECT_THAT(world.log().Texts(), ::testing::IsSupersetOf({" SateMahine cant find state with id 'Z'",
                                                             "Can't find state with id 'Z'"}));
  // A new object with a taken id is refused too: the id decides, not the pointer.
  EXPECT_THROW(machine.AddState(std::make_shared<StateMachine::State>("A")), std::invalid_argument);
}

}  // namespace
