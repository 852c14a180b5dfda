/*
 * Checks the components that react to checkpoint writes: those that switch their own object on or
 * off, and the custom one that fires an event. The fixture loads the scene "Start", starts the
 * quest root and keeps its manager. Add builds an object with a configured react component, and a
 * test then initialises it, directly or through the manager, writes checkpoints and looks at the
 * object's active state, the fired event or the log. Objects made in a loop are destroyed at the
 * end of each pass, because the passes share one key.
 */
#include "quest/checkpoints/abstract_checkpoint_react_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"

namespace {

using ::testing::ElementsAre;

class ReactObjectsTest : public ::testing::Test {
 protected:
  ReactObjectsTest() {
    EXPECT_TRUE(quest_test::LoadScene(world, "Start"));
    checkpoints = SimpleQuest::Instance()->Checkpoints();
  }

  // Sets the active state before adding the component, so an inactive object is inactive from the
  // component's first moment. Init is left to the test: until it runs, the component has not
  // subscribed to any checkpoint event.
  template <class T>
  T* Add(const char* name, const char* key, CheckpointReactType reaction, CheckpointCheckTime when, bool active) {
    engine::GameObject* object = world.CreateObject(name);
    object->SetActive(active);
    T* react = object->AddComponent<T>();
    react->key = key;
    react->reaction = reaction;
    react->whenCheck = when;
    return react;
  }

  engine::testing::TestWorld world{quest_test::Options()};
  CheckpointManager* checkpoints = nullptr;
};

TEST_F(ReactObjectsTest, EachReactionActsOnItsOwnObjectOnlyAsItsTableSays) {
  using R = CheckpointReactType;
  struct Case {
    R reaction;
    bool startActive;
    bool value;
    bool active;
  };
  // Each reaction has two rows. For the Only kinds the second row writes the value they ignore:
  // OnlyEnableWhenTrue on an active object, written false, stays active. The value 9 is no known
  // reaction and must leave the object as it was for either value.
  const Case cases[] = {
      {R::EnableWhenTrueDisableWhenFalse, false, true, true}, {R::EnableWhenTrueDisableWhenFalse, true, false, false},
      {R::OnlyEnableWhenTrue, false, true, true},             {R::OnlyEnableWhenTrue, true, false, true},
      {R::OnlyDisableWhenFalse, true, false, false},          {R::OnlyDisableWhenFalse, false, true, false},
      {R::DisableWhenTrueEnableWhenFalse, true, true, false}, {R::DisableWhenTrueEnableWhenFalse, false, false, true},
      {R::OnlyDisableWhenTrue, true, true, false},            {R::OnlyDisableWhenTrue, false, false, false},
      {R::OnlyEnableWhenFalse, false, false, true},           {R::OnlyEnableWhenFalse, true, true, true},
      {static_cast<R>(9), true, false, true},                 {static_cast<R>(9), false, true, false},
  };
  for (const Case& c : cases) {
    auto* react = Add<LocalSceneCheckpointReactObject>("Door", "door", c.reaction,
                                                        CheckpointCheckTime::OnCheckpointValueChanged, c.startActive);
    // With OnCheckpointValueChanged, Init subscribes without applying the reaction, so the state
    // checked below results from the write alone.
    react->Init();
    checkpoints->SetLocalSceneCheckpoint("door", c.value);
    EXPECT_EQ(react->gameObject().activeSelf(), c.active)
        << "reaction " << static_cast<int>(c.reaction) << ", written " << c.value;
    // Destruction unsubscribes the object, so the writes of later rows reach only their own
    // object.
    engine::DestroyImmediate(&react->gameObject());
  }
}

TEST_F(ReactObjectsTest, WhenCheckChoosesInitialisationWritesOrBoth) {
  // Written before anything is initialised, so that initialisation finds a true to act on. All
  // three objects start inactive, which makes each activation visible.
  checkpoints->SetGlobalCheckpoint("bell", true);
  auto* onInit = Add<GlobalCheckpointReactObject>("OnInit", "bell", CheckpointReactType::EnableWhenTrueDisableWhenFalse,
                                                  CheckpointCheckTime::OnInitialization, false);
  auto* onChange = Add<GlobalCheckpointReactObject>("OnChange", "bell", CheckpointReactType::EnableWhenTrueDisableWhenFalse,
                                                    CheckpointCheckTime::OnCheckpointValueChanged, false);
  auto* both = Add<GlobalCheckpointReactObject>("Both", "bell", CheckpointReactType::EnableWhenTrueDisableWhenFalse,
                                                CheckpointCheckTime::Both, false);
  // Goes through the manager and not through Init on each object, which also shows that inactive
  // objects are reached.
  checkpoints->InitializeCheckpoints();
  EXPECT_TRUE(onInit->gameObject().activeSelf());
  EXPECT_FALSE(onChange->gameObject().activeSelf()) << "kept as the scene placed it";
  EXPECT_TRUE(both->gameObject().activeSelf());

  checkpoints->SetGlobalCheckpoint("bell", false);
  EXPECT_TRUE(onInit->gameObject().activeSelf()) << "later writes ignored";
  // This one was never switched on, so the check only shows that false did not enable it; the next
  // write of true proves that it listens.
  EXPECT_FALSE(onChange->gameObject().activeSelf());
  EXPECT_FALSE(both->gameObject().activeSelf());

  checkpoints->SetGlobalCheckpoint("bell", true);
  EXPECT_TRUE(onChange->gameObject().activeSelf()) << "a hidden react object still hears the writes";
  EXPECT_TRUE(both->gameObject().activeSelf());
  // The local "bell" is a separate entry with a separate event, so its false must not hide the
  // object.
  checkpoints->SetLocalSceneCheckpoint("bell", false);
  EXPECT_TRUE(both->gameObject().activeSelf()) << "a global react object hears only global writes";
}

TEST_F(ReactObjectsTest, InitRunsOnceInTheObjectsLifeAndDestructionUnsubscribes) {
  auto* react = Add<LocalSceneCheckpointReactObject>("Door", "door", CheckpointReactType::EnableWhenTrueDisableWhenFalse,
                                                     CheckpointCheckTime::Both, true);
  react->Init();
  react->Init();
  // A third initialisation, this time by the manager, which finds the object in the scene; the
  // count below must still be one.
  checkpoints->InitializeCheckpoints();
  EXPECT_EQ(checkpoints->OnLocalSceneCheckpointChanged.Count(), 1u);
  // "door" was never written and reads false, so the first Init has already switched the object
  // off.
  EXPECT_FALSE(react->gameObject().activeSelf());

  react->Release();
  EXPECT_EQ(checkpoints->OnLocalSceneCheckpointChanged.Count(), 0u);
  // A second object covers the other way of unsubscribing: it is destroyed without Release being
  // called.
  auto* second = Add<LocalSceneCheckpointReactObject>("Door2", "door", CheckpointReactType::EnableWhenTrueDisableWhenFalse,
                                                      CheckpointCheckTime::Both, true);
  second->Init();
  engine::DestroyImmediate(&second->gameObject());
  EXPECT_EQ(checkpoints->OnLocalSceneCheckpointChanged.Count(), 0u);
  // The write reaches no one. The released object would have been switched on by true if it were
  // still subscribed.
  checkpoints->SetLocalSceneCheckpoint("door", true);
  EXPECT_FALSE(react->gameObject().activeSelf());
}

TEST_F(ReactObjectsTest, CustomReactionFiresItsEventByTheCheckpointReadAgain) {
  using G = GenRactionType;
  struct Case {
    G gen;
    CheckpointCheckTime when;
    const char* fired;  // at init, then at writes true and false
  };
  // Every case starts from a stored false, then writes true and false. CallWhenTrueOrFalse with
  // Both fires at all three moments, "ITF"; CallWhenFalse with Both skips the true, "IF";
  // CallWhenTrue with Both fires only for the true, "T".
  const Case cases[] = {
      {G::CallWhenTrueOrFalse, CheckpointCheckTime::Both, "ITF"},
      {G::CallWhenTrueOrFalse, CheckpointCheckTime::OnInitialization, "I"},
      {G::CallWhenTrueOrFalse, CheckpointCheckTime::OnCheckpointValueChanged, "TF"},
      {G::CallWhenTrue, CheckpointCheckTime::Both, "T"},
      {G::CallWhenFalse, CheckpointCheckTime::Both, "IF"},
  };
  for (const Case& c : cases) {
    // Done before the object exists, so Init reads false whatever the previous case left, and this
    // write is not recorded.
    checkpoints->SetLocalSceneCheckpoint("lamp", false);
    auto* react = Add<LocalSceneCheckpointReactCustom>("Lamp", "lamp", CheckpointReactType::OnlyEnableWhenTrue, c.when, true);
    react->genReaction = c.gen;
    std::string fired;
    char phase = 'I';
    // The listener appends the current phase letter, so the finished string tells both how often
    // and when the event fired. It holds fired and phase by reference, which is why the object is
    // destroyed within the same pass.
    react->genReactionCall.AddListener([&] { fired += phase; });
    react->Init();
    phase = 'T';
    checkpoints->SetLocalSceneCheckpoint("lamp", true);
    phase = 'F';
    checkpoints->SetLocalSceneCheckpoint("lamp", false);
    EXPECT_EQ(fired, c.fired) << static_cast<int>(c.gen) << "/" << static_cast<int>(c.when);
    EXPECT_TRUE(react->gameObject().activeSelf()) << "reaction is not used";
    engine::DestroyImmediate(&react->gameObject());
  }
}

TEST_F(ReactObjectsTest, AnObjectNamedCheckGoLogsItsReaction) {
  auto* react = Add<GlobalCheckpointReactObject>("CheckGO", "bell", CheckpointReactType::EnableWhenTrueDisableWhenFalse,
                                                 CheckpointCheckTime::Both, true);
  react->Init();
  checkpoints->SetGlobalCheckpoint("bell", true);
  // The first line comes from Init, where the unwritten "bell" reads false, the second from the
  // write.
  EXPECT_THAT(world.log().Texts(), ElementsAre("CheckReact = False", "CheckReact = True"));
}

}  // namespace
