/*
 * Loads a whole room from scene data and checks that the references and event calls written there
 * work together. A press on the hint button gives the current hint, whose event sets a checkpoint,
 * while the chain lowers the used group so that the next press gives the other hint. Another test
 * activates a mini-game with its own solve button and solves it through that button. The last one
 * loads a hint with a price that is not accepted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/hints/hint_button.h"
#include "quest/hints/hint_system.h"
#include "quest/hints/hints_priority_chain.h"
#include "quest/hints/solve_puzzle_button.h"
#include "quest/hints/tests/hints_fixture.h"
#include "quest/root/simple_quest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using HintsSceneTest = hints_test::HintsUiTest;

// A room with two chained hints that set checkpoints when given, a mini-game hint after its
// solve button (the hint button checks for that button when a hint is pushed), the placement
// button, and the interface's buttons bound to the dialog.
constexpr const char* kRoom = R"({"objects": [
  {"id": 1, "name": "Lamp", "components": [
    {"id": 2, "type": "Hint", "fields": {"id": "lamp", "price": 0, "freezeTimeWhenAsk": false,
     "callForShow": [{"target": 3, "call": "ChangeChekpoint"}]}},
    {"id": 3, "type": "LocalSceneCheckpointChangeObject", "fields": {"key": "LampHinted", "value": true}}]},
  {"id": 4, "name": "Door", "components": [
    {"id": 5, "type": "Hint", "fields": {"id": "door", "askType": "HintSome",
     "callForShow": [{"target": 6, "call": "ChangeChekpoint"}]}},
    {"id": 6, "type": "LocalSceneCheckpointChangeObject", "fields": {"key": "DoorHinted", "value": true}}]},
  {"id": 7, "name": "Chain", "components": [{"type": "HintsPriorityChain", "fields": {"lowestPriority": 1,
    "priorityStep": 10, "hintsGroups": [{"hints": [2]}, {"hints": [5]}]}}]},
  {"id": 8, "name": "Dial", "active": false, "children": [
    {"id": 10, "name": "Solve", "components": [{"type": "SolvePuzzleButton", "fields": {"hintToCall": 9}}]},
    {"id": 15, "name": "DialHint", "components": [
      {"id": 9, "type": "Hint", "fields": {"id": "dial", "askType": "SolveMinigame", "priority": 50}}]}]},
  {"id": 11, "name": "Placement", "components": [{"type": "GlobalScripts.HintButton", "fields": {"hintGlobalNumber": 3}}]},
  {"id": 12, "name": "Buttons", "components": [
    {"id": 13, "type": "Button", "fields": {"onClick": [{"target": 20, "type": "HintUi", "call": "OnClick"}]}},
    {"id": 14, "type": "Button", "fields": {"onClick": [{"target": 21, "type": "HintVideoAskUi", "call": "ShowShop"},
                                                        {"target": 21, "type": "HintVideoAskUi", "call": "OnVideoSucces"},
                                                        {"target": 21, "type": "HintVideoAskUi", "call": "AddCoins", "arg": 2}]}}]},
  {"id": 19, "name": "UI", "components": [{"type": "PersistGameObject"}], "children": [
    {"id": 20, "name": "HintButton", "components": [{"type": "Animator"}, {"type": "HintUi"}]},
    {"id": 21, "name": "Dialog", "components": [{"type": "HintVideoAskUi"}]}]}]})";

TEST_F(HintsSceneTest, SceneDataConnectsHintsTheirChainTheButtonAndTheDialog) {
  // The roots come in the order of the scene text: Lamp 0, Door 1, Chain 2, Dial 3, Placement 4,
  // Buttons 5, UI 6. Adding an object in the middle shifts the indices used below.
  engine::BuildResult built = world.LoadSceneJson(kRoom, "Hall");
  ASSERT_THAT(built.errors, IsEmpty());
  CheckpointManager* checkpoints = SimpleQuest::Instance()->Checkpoints();
  HintSystem& system = HintSystem::inst();
  ASSERT_TRUE(system.currHint);
  EXPECT_EQ(system.currHint->id, "lamp");
  // The chain has two groups, lowest 1 and step 10, so the lamp gets 1 + 10 = 11 and the door 1.
  EXPECT_EQ(system.currHint->priority, 11);

  // Two buttons sit on one object: the first presses the hint button, the second runs three calls
  // on the dialog.
  auto buttons = built.roots.at(5)->GetComponents<engine::Button>();
  buttons[0]->onClick.Invoke();
  EXPECT_TRUE(checkpoints->GetLocalSceneCheckPoint("LampHinted"));
  // After the lamp is given the numbers change places: the door has 11, the lamp 1.
  EXPECT_EQ(system.currHint->id, "door") << "the chain moved the lamp's group down";
  buttons[0]->onClick.Invoke();
  EXPECT_TRUE(checkpoints->GetLocalSceneCheckPoint("DoorHinted"));

  // One press runs ShowShop, OnVideoSucces and AddCoins, the last with the argument 2 taken from
  // the scene data.
  buttons[1]->onClick.Invoke();
  EXPECT_EQ(system.Coins(), 3);
  EXPECT_TRUE(HintVideoAskUi::inst()->isShowned);
}

TEST_F(HintsSceneTest, AMiniGameSolvedByItsButtonWhileTheHintButtonOffersOtherHints) {
  engine::BuildResult built = world.LoadSceneJson(kRoom, "Hall");
  ASSERT_THAT(built.errors, IsEmpty());
  engine::GameObject* dial = built.roots.at(3);
  // The dial is inactive in the scene data, so its hint takes part only from here on.
  dial->SetActive(true);
  HintSystem& system = HintSystem::inst();
  // Its priority of 50 beats the 11 of the chain's first group.
  EXPECT_EQ(system.currHint->id, "dial");
  auto* button = built.roots.at(6)->transform().Find("HintButton")->gameObject().GetComponent<HintUi>();
  // The system's current hint is the dial's, yet the button holds none. This depends on "Solve"
  // standing before "DialHint" among the children, so that the solve button is already active when
  // the hint is pushed.
  EXPECT_FALSE(button->curHint) << "the solve button came up before the hint";

  auto* solve = dial->transform().Find("Solve")->gameObject().GetComponent<SolvePuzzleButton>();
  bool solved = false;
  // Going through hintToCall also proves that the reference to component 9 was resolved.
  solve->hintToCall->callForShow.AddListener([&] { solved = true; });
  solve->OnBtnClick();
  EXPECT_TRUE(solved);
  // Once pressed, the solve button no longer counts as the active one.
  EXPECT_EQ(SolvePuzzleButton::ActiveButton(), nullptr);
}

TEST_F(HintsSceneTest, ANegativePriceIsRefused) {
  engine::BuildResult built = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Door",
      "components": [{"type": "Hint", "fields": {"id": "door", "price": -2}}]}]})", "Hall");
  // The loader reports exactly one error, but still builds the object and its hint.
  ASSERT_THAT(built.errors, ElementsAre(HasSubstr("a price of 0 or more")));
  // The hint is registered as current and has the price 1, not the refused -2.
  EXPECT_EQ(HintSystem::inst().currHint->price, 1);
}

}  // namespace
