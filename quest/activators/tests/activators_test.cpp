/*
 * Drives the quest's activators in a test world: tests write checkpoints, check-states or
 * inventory items and read back an object's active flag, the events fired or an animator
 * parameter. The fixture loads "Start" first, because the quest and its checkpoint manager are
 * taken from SimpleQuest::Instance() after that. An activator is refreshed either by a direct
 * RefreshSelf or Refresh, or by the change events that follow InitializeCheckpoints, so tests on
 * the second road create the activator before that call.
 */
#include "quest/activators/sqm_activator_gm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "quest/activators/sqm_activator_anim.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"

namespace {

using ::testing::ElementsAre;
using Gm = SqmActivatorGm;

CheckStateLogicPair Pair(const char* key, const char* val, ValType type, EqMode mode = EqMode::isEq) {
  CheckStateLogicPair pair(key, val, type);
  pair.eqMode = mode;
  return pair;
}

class ActivatorsTest : public ::testing::Test {
 protected:
  ActivatorsTest() {
    // EXPECT is used because gtest's ASSERT macros return from the function and so don't compile
    // in a constructor.
    EXPECT_TRUE(quest_test::LoadScene(world, "Start"));
    quest = SimpleQuest::Instance();
    checkpoints = quest->Checkpoints();
    // Tests give the player "Key" by name, so the item is put in the inventory's list beforehand.
    ItemInfo key;
    key.key = "Key";
    quest->Inventory()->itemsList.push_back(key);
  }

  template <class T>
  T* Make(const char* name = "Door", bool active = true) {
    // The active flag is set before the component is added, so with active false the component
    // joins an object that is already inactive.
    engine::GameObject* object = world.CreateObject(name);
    object->SetActive(active);
    return object->AddComponent<T>();
  }

  engine::testing::TestWorld world{quest_test::Options()};
  SimpleQuest* quest = nullptr;
  CheckpointManager* checkpoints = nullptr;
};

TEST_F(ActivatorsTest, ConditionsJoinPairsAndTheModesInvert) {
  // With "door" true, the pair on holds and the pair off fails in all the rows below.
  checkpoints->SetLocalSceneCheckpoint("door", true);
  struct Case {
    Gm::OperationMode operation;
    std::vector<CheckStateLogicPair> pairs;
    Gm::LogicMode logic;
    Gm::ActivationMode action;
    bool active;
  };
  const auto on = Pair("door", "True", ValType::LocalSceneCheckpoint);
  const auto off = Pair("door", "False", ValType::LocalSceneCheckpoint);
  const auto asIs = Gm::LogicMode::AsIs;
  const auto inverse = Gm::LogicMode::InverseOperationResult;
  const auto enable = Gm::ActivationMode::EnableWhenTrue__DisableWhenFalse;
  const auto disable = Gm::ActivationMode::DisableWhenTrue__EnableWhenFalse;
  // The result is the joined pairs, then the logic mode, then the action mode. For {on}, inverse,
  // disable: the pair is true, inverted to false, and DisableWhenTrue__EnableWhenFalse enables on
  // false, so the object stays active. With no pairs And holds and Or doesn't; the undefined
  // operation 5 counts as false.
  const Case cases[] = {
      {Gm::OperationMode::And, {}, asIs, enable, true},
      {Gm::OperationMode::Or, {}, asIs, enable, false},
      {Gm::OperationMode::And, {on, off}, asIs, enable, false},
      {Gm::OperationMode::Or, {off, on}, asIs, enable, true},
      {Gm::OperationMode::OneLogicOperation, {on}, asIs, enable, true},
      {Gm::OperationMode::OneLogicOperation, {on}, inverse, enable, false},
      {Gm::OperationMode::OneLogicOperation, {on}, asIs, disable, false},
      {Gm::OperationMode::OneLogicOperation, {on}, inverse, disable, true},
      {static_cast<Gm::OperationMode>(5), {on}, asIs, enable, false},
  };
  for (const Case& c : cases) {
    auto* activator = Make<Gm>();
    activator->operation = c.operation;
    activator->paramPairs = c.pairs;
    // A row lists its pairs once, and both the list and the single logicPair are filled from it.
    // The check matters because front() on an empty vector is undefined.
    if (!c.pairs.empty()) activator->logicPair = c.pairs.front();
    activator->logicMode = c.logic;
    activator->actionMode = c.action;
    activator->RefreshSelf();
    EXPECT_EQ(activator->gameObject().activeSelf(), c.active)
        << "operation " << static_cast<int>(c.operation) << ", pairs " << c.pairs.size() << ", logic "
        << static_cast<int>(c.logic) << ", action " << static_cast<int>(c.action);
    engine::DestroyImmediate(&activator->gameObject());
  }
}

TEST_F(ActivatorsTest, PairsReadEveryKindOfStateAsText) {
  checkpoints->SetGlobalCheckpoint("bell", true);
  checkpoints->SetLocalSceneCheckstate("lever", "down");
  quest->Inventory()->AddItemToPlayerInventory("Key");
  auto* activator = Make<Gm>();
  EXPECT_EQ(Gm::GetProgressValue_(Pair("bell", "", ValType::GlobalCheckpoint)), "True");
  // "bell" was written as a global checkpoint only, so the local-scene lookup of the same key
  // reads "False": the two kinds don't share keys.
  EXPECT_EQ(Gm::GetProgressValue_(Pair("bell", "", ValType::LocalSceneCheckpoint)), "False");
  EXPECT_EQ(Gm::GetProgressValue_(Pair("lever", "", ValType::LocalSceneCheckpointState)), "down");
  EXPECT_EQ(Gm::GetProgressValue_(Pair("Key", "", ValType::InventoryItem)), "True");
  // A kind outside the enum gives no value at all, which differs from the text "False".
  EXPECT_EQ(Gm::GetProgressValue_(Pair("Key", "", static_cast<ValType>(8))), std::nullopt);

  // "window" is never written, so there is no text to compare with "open", and isNot holds.
  activator->logicPair = Pair("window", "open", ValType::LocalSceneCheckpointState, EqMode::isNot);
  activator->RefreshSelf();
  EXPECT_TRUE(activator->gameObject().activeSelf()) << "a missing check-state differs from every text";
  EXPECT_THAT(world.log().Errors(), ElementsAre("Can't find local CheckStateContainer."));
}

TEST_F(ActivatorsTest, FollowsWritesOfTheKeysItNamesOnceHoweverOftenInitialised) {
  auto* activator = Make<Gm>("Lamp", false);
  activator->operation = Gm::OperationMode::And;
  // The two pairs depend on different sources, so one activator has to listen to both the
  // checkpoint event and the inventory event.
  activator->paramPairs = {Pair("power", "True", ValType::GlobalCheckpoint), Pair("Key", "True", ValType::InventoryItem)};
  checkpoints->InitializeCheckpoints();
  // Init runs again on an activator that is already set up; a second subscription would make the
  // counts below 2.
  activator->Init();
  EXPECT_EQ(checkpoints->OnGlobalCheckpointChanged.Count(), 1u);
  EXPECT_EQ(quest->Inventory()->OnItemChangeForActivators.Count(), 1u);

  // "power" now holds but the player has no "Key", so And gives false and the lamp stays off.
  checkpoints->SetGlobalCheckpoint("power", true);
  EXPECT_FALSE(activator->gameObject().activeSelf());
  quest->Inventory()->AddItemToPlayerInventory("Key");
  EXPECT_TRUE(activator->gameObject().activeSelf()) << "an item change refreshes through the inventory";
  checkpoints->SetGlobalCheckpoint("power", false);
  EXPECT_FALSE(activator->gameObject().activeSelf());

  // The same manager pointer is read after the scene change: the manager outlives the scene, so a
  // listener left behind would still be counted.
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  EXPECT_EQ(checkpoints->OnGlobalCheckpointChanged.Count(), 0u) << "dropped at the scene's unload";
}

TEST_F(ActivatorsTest, EventActivatorFiresAtEveryRefreshUnlessManual) {
  auto* activator = Make<SqmActivator>();
  activator->logicPair = Pair("door", "True", ValType::LocalSceneCheckpoint);
  std::vector<std::string> fired;
  activator->Activate.AddListener([&](bool value) { fired.push_back(value ? "Activate true" : "Activate false"); });
  activator->OnActivate.AddListener([&] { fired.push_back("OnActivate"); });
  activator->OnDeactivate.AddListener([&] { fired.push_back("OnDeactivate"); });
  // "door" is unset at this point, so initialisation fires the false pair of events. The two
  // writes of true each fire the true pair, the second without any change of value: three
  // refreshes with two events each make the six entries.
  checkpoints->InitializeCheckpoints();
  checkpoints->SetLocalSceneCheckpoint("door", true);
  checkpoints->SetLocalSceneCheckpoint("door", true);
  EXPECT_THAT(fired, ElementsAre("Activate false", "OnDeactivate", "Activate true", "OnActivate", "Activate true",
                                 "OnActivate"));
  EXPECT_TRUE(activator->gameObject().activeSelf());

  fired.clear();
  // In Manual mode neither initialisation nor a write fires anything; the explicit Refresh then
  // reads the current value, false.
  activator->refreshType = SqmActivator::RefreshType::Manual;
  checkpoints->InitializeCheckpoints();
  checkpoints->SetLocalSceneCheckpoint("door", false);
  EXPECT_THAT(fired, ElementsAre());
  activator->Refresh();
  EXPECT_THAT(fired, ElementsAre("Activate false", "OnDeactivate"));

  fired.clear();
  // With this flag even an explicit Refresh is silent while the object is inactive.
  activator->onlyIfActiveInHierarchy = true;
  activator->gameObject().SetActive(false);
  activator->Refresh();
  EXPECT_THAT(fired, ElementsAre());
}

class AnimatorActivatorTest : public ActivatorsTest {
 protected:
  SqmActivatorAnim* MakeAnim(bool active = true) {
    engine::GameObject* object = world.CreateObject("Chest");
    // The object is kept inactive while it is put together, so the activator is first enabled with
    // its animator, parameter name and states already in place.
    object->SetActive(false);
    auto* animator = object->AddComponent<engine::Animator>();
    engine::AnimatorLayerData layer;
    layer.name = "Base";
    layer.states.push_back({.name = "Idle"});
    animator->runtimeAnimatorController = std::make_shared<engine::AnimatorController>(
        std::vector<engine::AnimatorParameter>{{.name = "Lid", .type = engine::AnimatorControllerParameterType::Int}},
        std::vector<engine::AnimatorLayerData>{layer});
    auto* activator = object->AddComponent<SqmActivatorAnim>();
    activator->anim = animator;
    // This names the animator's Int parameter, not the animator state, which is "Idle".
    activator->stateName = "Lid";
    SqmActivatorAnim::AnimStateInfo a;
    a.stateVal = 1;
    a.paramPairs = {Pair("a", "True", ValType::LocalSceneCheckpoint)};
    SqmActivatorAnim::AnimStateInfo b;
    b.stateVal = 2;
    b.paramPairs = {Pair("b", "True", ValType::LocalSceneCheckpoint)};
    activator->states = {a, b};
    object->SetActive(active);
    return activator;
  }
  int Lid(SqmActivatorAnim* activator) { return activator->anim->GetInteger("Lid"); }
};

TEST_F(AnimatorActivatorTest, LastHoldingStateWinsAndAChangeRefreshesOnlyTheStatesNamingIt) {
  checkpoints->SetLocalSceneCheckpoint("a", true);
  checkpoints->SetLocalSceneCheckpoint("b", true);
  SqmActivatorAnim* activator = MakeAnim();
  checkpoints->InitializeCheckpoints();
  // Both states hold and are applied in list order: a writes 1, then b writes 2.
  EXPECT_EQ(Lid(activator), 2);
  // Writing the same value still raises the event. Only the first state names "a", so it alone is
  // applied and sets 1, although b holds as well.
  checkpoints->SetLocalSceneCheckpoint("a", true);
  EXPECT_EQ(Lid(activator), 1);
  checkpoints->SetLocalSceneCheckpoint("a", false);
  EXPECT_EQ(Lid(activator), 1) << "a state that stops holding leaves the parameter";
}

TEST_F(AnimatorActivatorTest, InactiveObjectIgnoresChangesAndRefreshesWhenEnabled) {
  SqmActivatorAnim* activator = MakeAnim(false);
  checkpoints->InitializeCheckpoints();
  // The write comes while the object is inactive, so the value 2 has to come from the refresh on
  // enabling, when b holds and a was never written.
  checkpoints->SetLocalSceneCheckpoint("b", true);
  activator->gameObject().SetActive(true);
  EXPECT_EQ(Lid(activator), 2);
}

}  // namespace
