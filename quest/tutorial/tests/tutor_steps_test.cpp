/*
 * Checks the step machine through its visible results: which step objects are active, which id is
 * saved under "TutorCurrId" and which checkpoints are set. Two conditions meet in these tests. The
 * "InTutor" checkpoint lets steps move and presses count, while the saved id decides what a newly
 * loaded scene shows. Loading the tutorial scene a second time within a test stands for a restart,
 * since preferences and checkpoints carry over.
 */
#include "quest/tutorial/tutor_steps.h"

#include <string>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/input/pointer_events.h"
#include "quest/tutorial/call_in_tutor_step.h"
#include "quest/tutorial/tests/tutor_fixture.h"
#include "quest/tutorial/tutor_ask.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using tutor_test::TutorTest;

TEST_F(TutorTest, AFreshStartHidesEveryStepAndAsks) {
  LoadTutor();
  EXPECT_EQ(ActiveObjects(), "-");
  EXPECT_TRUE(Active("UI/Ask"));
  EXPECT_FALSE(Active("UI/TextWide"));

  // Yes starts at "StartingArrows", the second step of the fixture's list, so ObjB shows and not
  // ObjA.
  TutorAsk::inst->OnClickYes();
  EXPECT_EQ(ActiveObjects(), "ObjB");
  EXPECT_EQ(engine::Prefs::GetString("TutorCurrId"), "StartingArrows");
  EXPECT_TRUE(Checkpoints().GetLocalSceneCheckPoint("InTutor"));
  EXPECT_TRUE(Checkpoints().GetLocalSceneCheckPoint("TutorWasAked"));
  EXPECT_FALSE(Active("UI/Ask"));
}

TEST_F(TutorTest, NoClosesTheWindowForGoodAndStartsNothing) {
  LoadTutor();
  TutorAsk::inst->OnClickNo();
  EXPECT_FALSE(Active("UI/Ask"));
  EXPECT_EQ(ActiveObjects(), "-");
  EXPECT_FALSE(Checkpoints().GetLocalSceneCheckPoint("InTutor"));

  // The answer was stored as a checkpoint of the scene, so it outlives the window object that took
  // it.
  LoadTutor();
  EXPECT_FALSE(Active("UI/Ask")) << "asked once per scene";
  EXPECT_FALSE(engine::Prefs::HasKey("TutorCurrId"));
}

// The press listens for "A" and is tried in three states: outside the tutorial, inside it at "C",
// and inside it at "A". The last one alone fires.
TEST_F(TutorTest, OutsideTheTutorialNoStepMovesAndNoStepPressCounts) {
  LoadTutor(R"({"id": 20, "name": "Press", "components": [{"type": "CallInTutorStep", "fields": {"isTutorStepIs": "A"}}]})");
  Steps().Increase();
  Steps().Decrease();
  Steps().SetCurrent("C");
  EXPECT_EQ(ActiveObjects(), "-");
  EXPECT_EQ(Steps().curr, nullptr);
  EXPECT_FALSE(engine::Prefs::HasKey("TutorCurrId"));

  auto* press = engine::Find("Press")->GetComponent<CallInTutorStep>();
  int fired = 0;
  press->onClick.AddListener([&] { ++fired; });
  engine::PointerEventData data;
  press->OnPointerDown(data);
  EXPECT_EQ(fired, 0);

  StartTutorial();
  Steps().SetCurrent("C");
  press->OnPointerDown(data);
  EXPECT_EQ(fired, 0) << "another step";
  Steps().SetCurrent("A");
  press->OnPointerDown(data);
  EXPECT_EQ(fired, 1);
}

// Starts in the middle so that both ends can be reached.
TEST_F(TutorTest, StepsMoveOneAtATimeAndStopAtTheEnds) {
  LoadTutor();
  StartTutorial();
  Steps().SetCurrent("StartingArrows");
  struct Move {
    const char* what;
    void (TutorSteps::*move)();
    const char* expected;
  };
  // Rows depend on their order, as each one starts where the row before it stopped: from B to C,
  // C, B, A, A. The repeated rows show that a move past an end changes nothing.
  const Move moves[] = {
      {"up to C", &TutorSteps::Increase, "ObjC"},      {"C is the last", &TutorSteps::Increase, "ObjC"},
      {"down to B", &TutorSteps::Decrease, "ObjB"},    {"down to A", &TutorSteps::Decrease, "ObjA"},
      {"A is the first", &TutorSteps::Decrease, "ObjA"},
  };
  for (const Move& m : moves) {
    (Steps().*m.move)();
    EXPECT_EQ(ActiveObjects(), m.expected) << m.what;
  }
  EXPECT_EQ(engine::Prefs::GetString("TutorCurrId"), "A");
}

// With no current step the chain acts as if it stood at the first one: up leads to the second,
// down stays at the first.
TEST_F(TutorTest, WithNoCurrentStepIncreaseTakesTheSecondAndDecreaseTheFirst) {
  LoadTutor();
  StartTutorial();
  Steps().Increase();
  EXPECT_EQ(Steps().curr->id, "StartingArrows");

  // Without this the reload would restore "StartingArrows" and there would be a current step.
  // "InTutor" is still set from before, so StartTutorial isn't called again.
  engine::Prefs::DeleteKey("TutorCurrId");
  LoadTutor();
  Steps().Decrease();
  EXPECT_EQ(Steps().curr->id, "A");
  EXPECT_EQ(ActiveObjects(), "ObjA");
}

TEST_F(TutorTest, SettingTheCurrentStepAgainWritesNothing) {
  LoadTutor();
  StartTutorial();
  Steps().SetCurrent("C");
  // With the key gone, any write by the second SetCurrent would bring it back and be noticed.
  engine::Prefs::DeleteKey("TutorCurrId");
  Steps().SetCurrent("C");
  EXPECT_FALSE(engine::Prefs::HasKey("TutorCurrId"));
  EXPECT_EQ(ActiveObjects(), "ObjC");

  // An unknown id is logged and the current step stays.
  Steps().SetCurrent("Z");
  EXPECT_THAT(world.log().Texts(), Contains("Cant set step with id 'Z'."));
  EXPECT_EQ(ActiveObjects(), "ObjC");
}

// Restoring needs the saved id alone, as "InTutor" is still unset here. An id that no step has
// leaves all steps hidden and is logged.
TEST_F(TutorTest, ARestartBringsBackTheSavedStepEvenBeforeTheTutorialIsConsulted) {
  engine::Prefs::SetString("TutorCurrId", "C");
  LoadTutor();
  EXPECT_EQ(ActiveObjects(), "ObjC");
  EXPECT_FALSE(Checkpoints().GetLocalSceneCheckPoint("InTutor"));

  engine::Prefs::SetString("TutorCurrId", "Gone");
  LoadTutor();
  EXPECT_EQ(ActiveObjects(), "-");
  EXPECT_THAT(world.log().Texts(), Contains("Can't find tutor step with id 'Gone'"));
}

// "Second" is a second machine in the same scene, with two steps that share the id "A".
TEST_F(TutorTest, TheFirstStepOfAnIdAndTheFirstStepMachineWin) {
  LoadTutor(R"({"id": 30, "name": "Second", "components": [{"type": "TutorSteps", "fields": {"_stepsList": [
      {"id": "A", "controllActive": [31]}, {"id": "A", "controllActive": [32]}]}}]},
      {"id": 31, "name": "SecondA"}, {"id": 32, "name": "SecondA2"})");
  EXPECT_EQ(Steps().gameObject().name(), "Tutor");
  EXPECT_THAT(world.log().Texts(), Contains("Awake()"));
  EXPECT_TRUE(Active("SecondA")) << "the second machine restores nothing";

  auto* second = engine::Find("Second")->GetComponent<TutorSteps>();
  // The dictionary keeps the first "A", while the list still holds both; num is the zero-based
  // place in the list, so the second entry has 1.
  EXPECT_EQ(second->stepsDict().at("A")->controllActive.at(0)->name(), "SecondA");
  EXPECT_EQ(second->stepsList().at(1).num, 1);
  EXPECT_THAT(world.log().Texts(), Contains("Cant add Tutor step with id 'A' because its id is allredy used!"));

  // Destroying the machine that lost must leave inst pointing at the first.
  engine::DestroyImmediate(&second->gameObject());
  EXPECT_THAT(world.log().Texts(), Contains("OnDestroy()"));
  EXPECT_EQ(Steps().gameObject().name(), "Tutor");
}

// setCurrentAs stays "C" throughout, so the move to B shows that the mode decides and the id is
// ignored outside SetCurrent. The calls go through ChangeChekpoint, the checkpoint object's entry
// point, rather than SetStep.
TEST_F(TutorTest, SetStepMovesTheChainByItsMode) {
  LoadTutor();
  StartTutorial();
  auto* set = world.CreateWith<TutorSetStep>("Trigger");
  set->setMode = TutorSetStep::SetMode::SetCurrent;
  set->setCurrentAs = "C";
  set->ChangeChekpoint();
  EXPECT_EQ(ActiveObjects(), "ObjC");
  set->setMode = TutorSetStep::SetMode::Decrease;
  set->ChangeChekpoint();
  EXPECT_EQ(ActiveObjects(), "ObjB");
  set->setMode = TutorSetStep::SetMode::Increase;
  set->ChangeChekpoint();
  EXPECT_EQ(ActiveObjects(), "ObjC");
}

}  // namespace
