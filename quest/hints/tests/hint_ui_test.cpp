/*
 * Tests the hint button of the persistent interface: which hint it holds, when it is drawn, and
 * what a press does. A change of hint reaches the button at once, but its appearance follows on a
 * later frame, so the tests step the world between a change and a check of what is shown. Presses
 * lead either straight to the fixture's list of given hints or to the dialog.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "quest/hints/hint_system.h"
#include "quest/hints/solve_puzzle_button.h"
#include "quest/hints/tests/hints_fixture.h"

namespace {

using hints_test::EnterCounter;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using HintUiTest = hints_test::HintsUiTest;

TEST_F(HintUiTest, TheButtonRegistersWithThePersistentInterfaceAndGetsTheCurrentHint) {
  Hint* hint = MakeHint("door", 1);
  // Keeps the hint alive across a scene load, so it can already be there when the button
  // registers.
  engine::DontDestroyOnLoad(&hint->gameObject());
  BuildUi();
  EXPECT_EQ(HintSystem::inst().ui(), button);
  EXPECT_EQ(button->curHint.get(), hint);
  EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(HintUiTest, TheButtonShowsReshowsAndHidesOnTheFrameAfterEachChange) {
  BuildUi();
  world.Step();
  EXPECT_FALSE(Shown()) << "no hint";

  Hint* first = MakeHint("first", 1);
  EXPECT_FALSE(Shown()) << "drawn by the next frame";
  world.Step();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(EnterCounter::entered, 0);

  Hint* second = MakeHint("second", 2);
  // Replacing a visible hint plays the entrance again, which takes more than the single frame a
  // first showing needs; the counter tells this from a button that merely stayed visible.
  world.StepFrames(3);
  EXPECT_EQ(EnterCounter::entered, 1);
  EXPECT_TRUE(Shown());

  second->SetEnabled(false);
  world.StepFrames(3);
  EXPECT_EQ(EnterCounter::entered, 2) << "back to the first hint is another change";

  first->SetEnabled(false);
  world.Step();
  EXPECT_FALSE(Shown());
}

TEST_F(HintUiTest, TheButtonHidesWhenTheLastHintsObjectIsDestroyed) {
  BuildUi();
  Hint* hint = MakeHint("door", 1);
  world.Step();
  ASSERT_TRUE(Shown());
  engine::Destroy(&hint->gameObject());
  // Destroy takes effect at the end of a frame, so the first step removes the hint and the second
  // lets the button react.
  world.Step();
  world.Step();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(button->isLast_NotNull);
}

// The mini-game hint of priority 5 is held back while the solve button is active, but an ordinary
// hint still gets through.
TEST_F(HintUiTest, AnActiveSolveButtonKeepsMiniGameHintsOffTheButton) {
  BuildUi();
  auto* solve = world.CreateWith<SolvePuzzleButton>("Solve");
  Hint* minigame = MakeHint("dial", 5, AskType::SolveMinigame);
  world.Step();
  EXPECT_FALSE(button->curHint);
  EXPECT_FALSE(Shown());

  Hint* ordinary = MakeHint("door", 9);
  world.Step();
  EXPECT_EQ(button->curHint.get(), ordinary);
  EXPECT_TRUE(Shown());

  ordinary->SetEnabled(false);
  solve->SetEnabled(false);
  // Disabling the solve button only clears its static reference and tells the hint system nothing,
  // so the button gets the mini-game hint after an explicit reorder.
  HintSystem::inst().UpdateHintsOrder();
  EXPECT_EQ(button->curHint.get(), minigame);
}

TEST_F(HintUiTest, APressGivesAnOrdinaryHintAtOnceWithoutTheDialog) {
  BuildUi();
  MakeHint("low", 1);
  MakeHint("door", 2);
  button->OnClick();
  EXPECT_THAT(given, ElementsAre("door"));
  EXPECT_FALSE(dialog->isShowned);
  EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(HintUiTest, APressOnAMiniGameHintOpensTheFreeViewAndStopsTimeUntilTheDialogCloses) {
  BuildUi();
  MakeHint("dial", 2, AskType::SolveMinigame);
  // A scale other than 1 shows that closing restores the earlier value and does not simply reset
  // it.
  engine::Time::SetTimeScale(0.5f);
  button->OnClick();
  EXPECT_THAT(given, IsEmpty());
  EXPECT_TRUE(dialog->isShowned);
  EXPECT_EQ(dialog->ActiveView()->viewType, HintVideoAskUi::ViewType::SolveMinigameFree);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);

  world.StepFrames(60);
  EXPECT_TRUE(dialog->isShowned) << "the free view stays open";
  dialog->OnPressCancel();
  EXPECT_FALSE(dialog->isShowned);
  EXPECT_THAT(given, IsEmpty()) << "cancel does not give the hint";
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(HintUiTest, APressWithoutAHintIsLoggedAndDoesNothingElse) {
  BuildUi();
  world.log().Clear();
  button->OnClick();
  EXPECT_THAT(world.log().Texts(), ElementsAre("Hint is NULL - ignorring!"));
  EXPECT_FALSE(dialog->isShowned);
}

TEST_F(HintUiTest, PrintSomeTellsWhichHintsAreSet) {
  BuildUi();
  MakeHint("door", 1);
  world.log().Clear();
  button->PrintSome();
  world.Step();
  button->PrintSome();
  // The second value turns true only after a frame has run, when the button has caught up with the
  // new hint.
  EXPECT_THAT(world.log().Texts(), ElementsAre("True, False", "True, True"));
}

TEST_F(HintUiTest, DestroyingTheButtonUnregistersIt) {
  BuildUi();
  engine::DestroyImmediate(&button->gameObject());
  EXPECT_EQ(HintSystem::inst().ui(), nullptr);
  // Registering a hint with no button left must still work; the test passes by getting through
  // this call.
  MakeHint("door", 1);
}

}  // namespace
