/*
 * Tests the hint dialog through its public methods: choice of view, time scale, purse, counters
 * and periodic check. Most tests build the interface, make a hint with a chosen type and price,
 * open the dialog and act as the player would. The check depends on real time, so it comes into
 * play only where a test steps the world; tests that just press buttons keep their view. Tutorial
 * behaviour is switched on by scene checkpoints.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/locale/localized_text.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/hints/hint_system.h"
#include "quest/hints/tests/hints_fixture.h"
#include "quest/root/simple_quest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ViewType = HintVideoAskUi::ViewType;

class HintVideoAskUiTest : public hints_test::HintsUiTest {
 protected:
  ViewType Active() {
    const HintVideoAskUi::View* view = dialog->ActiveView();
    // EXPECT_NE records a failure but carries on, so the next line still has to handle a missing
    // view.
    EXPECT_NE(view, nullptr);
    return view ? view->viewType : ViewType::HintSome;
  }
  void SetCheckpoint(const char* key, bool value) {
    SimpleQuest::Instance()->Checkpoints()->SetLocalSceneCheckpoint(key, value);
  }
  bool Checkpoint(const char* key) { return SimpleQuest::Instance()->Checkpoints()->GetLocalSceneCheckPoint(key); }
  // Past the dialog's next periodic check.
  void PastCheck() { world.StepFrames(2, 0.3f); }
};

TEST_F(HintVideoAskUiTest, RegisteringClosesTheDialogAndSetsTheTimeScaleToOne) {
  engine::Time::SetTimeScale(0.25f);
  BuildUi();
  EXPECT_EQ(HintVideoAskUi::inst(), dialog);
  EXPECT_FALSE(dialog->gameObject().activeSelf());
  EXPECT_FALSE(dialog->isShowned);
  // The dialog was never opened, so there is no stored scale to go back to and 0.25 is replaced by
  // 1.
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

// The component is disabled in the scene data itself, so it is never enabled at any point before
// the check.
TEST_F(HintVideoAskUiTest, ADisabledDialogIsNotTheOneInUse) {
  engine::BuildResult built = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "UI",
      "components": [{"type": "PersistGameObject"}], "children": [{"id": 2, "name": "Dialog",
      "components": [{"type": "HintVideoAskUi", "enabled": false}]}]}]})", "Hall");
  ASSERT_THAT(built.errors, IsEmpty());
  EXPECT_EQ(HintVideoAskUi::inst(), nullptr);
}

TEST_F(HintVideoAskUiTest, TheShopStopsTimeWhileOpenAndCancelRestoresIt) {
  BuildUi();
  MakeHint("door", 1);
  dialog->ShowShop();
  EXPECT_TRUE(dialog->ShowOnlyShop);
  EXPECT_EQ(Active(), ViewType::GetCoins);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  PastCheck();
  EXPECT_TRUE(dialog->isShowned) << "a coins-only dialog is never closed by the check";

  dialog->OnPressCancel();
  EXPECT_FALSE(dialog->isShowned);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

// The hint does not freeze time, so the scale stays under the test's control. The first opening
// stores 0.5, the second, at 2, must not overwrite it, and closing returns to 0.5. A second Hide
// finds nothing stored and sets 1.
TEST_F(HintVideoAskUiTest, OpeningTwiceKeepsTheFirstTimeScaleAndClosingRestoresItEvenWithoutAFreeze) {
  BuildUi();
  Hint* hint = MakeHint("door", 1);
  hint->freezeTimeWhenAsk = false;
  engine::Time::SetTimeScale(0.5f);
  dialog->ShowImplementation();
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  engine::Time::SetTimeScale(2.f);
  dialog->ShowImplementation();
  dialog->Hide();
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  dialog->Hide();
  EXPECT_EQ(engine::Time::timeScale(), 1.f) << "nothing stored";
}

// Skipping has to do three things together: close the view, give the hint and let time run again.
TEST_F(HintVideoAskUiTest, SkipClosesTheFreeViewAndGivesTheMiniGameHint) {
  BuildUi();
  MakeHint("dial", 1, AskType::SolveMinigame);
  button->OnClick();
  dialog->OnPressSkipMiniGame();
  EXPECT_FALSE(dialog->isShowned);
  EXPECT_THAT(given, ElementsAre("dial"));
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(HintVideoAskUiTest, ViewsFollowTheHintAndAMissingViewLeavesTheVisibleOne) {
  BuildUi();
  struct Case {
    AskType askType;
    int price;
    ViewType expected;
  };
  const Case cases[] = {
      {AskType::HintSome, 2, ViewType::BuyHint},
      {AskType::HintSome, 0, ViewType::HintSome},
      {AskType::SolveMinigame, 2, ViewType::SolveMinigameFree},
  };
  // A view counts as active only when its whole chain of parents is active, so the dialog must be
  // open before views are selected.
  dialog->ShowImplementation();
  for (const Case& c : cases) {
    Hint* hint = MakeHint("h", 1, c.askType, c.price);
    // Set on purpose before each selection to show that choosing a view for a hint ends the
    // coins-only mode.
    dialog->ShowOnlyShop = true;
    dialog->SelectView(hint);
    EXPECT_FALSE(dialog->ShowOnlyShop);
    EXPECT_EQ(Active(), c.expected) << static_cast<int>(c.expected);
    engine::DestroyImmediate(&hint->gameObject());
  }
  // Without a hint there is nothing to buy or solve, so the view for getting coins is used.
  dialog->SelectView(static_cast<Hint*>(nullptr));
  EXPECT_EQ(Active(), ViewType::GetCoins);

  // Takes the free view off the end of the list. Selecting it then finds no match, and the view
  // already visible stays.
  dialog->textViewsList.pop_back();
  dialog->SelectView(ViewType::SolveMinigameFree);
  EXPECT_EQ(Active(), ViewType::GetCoins);
}

// The same hint is tried at two prices. At 2 the check closes the buying view and gives nothing;
// at 0 it closes the view and gives the hint.
TEST_F(HintVideoAskUiTest, ThePeriodicCheckClosesHintViewsAndGivesOnlyAFreeHint) {
  BuildUi();
  Hint* hint = MakeHint("door", 1, AskType::HintSome, 2);
  dialog->Show();
  EXPECT_EQ(Active(), ViewType::BuyHint);
  PastCheck();
  EXPECT_FALSE(dialog->isShowned);
  EXPECT_THAT(given, IsEmpty());

  hint->price = 0;
  dialog->Show();
  EXPECT_EQ(Active(), ViewType::HintSome);
  PastCheck();
  EXPECT_FALSE(dialog->isShowned);
  EXPECT_THAT(given, ElementsAre("door"));

  dialog->Show();
  // Moves off the hint's own view before the check runs, so the dialog stays open even though the
  // hint is free.
  dialog->OnPressGetCoins();
  PastCheck();
  EXPECT_TRUE(dialog->isShowned) << "the get-coins view stays";
}

TEST_F(HintVideoAskUiTest, ThePeriodicCheckRunsAtMostEveryHalfSecondOfRealTime) {
  BuildUi();
  MakeHint("door", 1, AskType::HintSome, 0);
  dialog->Show();
  // A step of 0.6 s exceeds the period, so this check closes the dialog and starts the next wait.
  world.Step(0.6f);
  ASSERT_FALSE(dialog->isShowned) << "first check";
  given.clear();
  dialog->Show();
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  // Only 0.2 s have passed since the last check. The following 0.4 s bring the total to 0.6 s,
  // past the 0.5 s limit, and the dialog closes.
  world.Step(0.2f);
  EXPECT_TRUE(dialog->isShowned) << "scaled time is stopped; real time counts";
  world.Step(0.4f);
  EXPECT_FALSE(dialog->isShowned);
  EXPECT_THAT(given, ElementsAre("door"));
}

// Cancel steps back from the coin views to the hint's own view, and closes the dialog only from
// there. No frame is stepped, so the periodic check cannot close it first.
TEST_F(HintVideoAskUiTest, CancelInTheDialogsViews) {
  BuildUi();
  MakeHint("door", 1, AskType::HintSome, 3);
  dialog->Show();
  dialog->OnPressGetCoins();
  dialog->OnPressCancel();
  EXPECT_EQ(Active(), ViewType::BuyHint) << "back to the hint's own view";

  dialog->SelectView(ViewType::NotEnoughCoins);
  dialog->OnPressCancel();
  EXPECT_EQ(Active(), ViewType::BuyHint);

  dialog->OnPressCancel();
  EXPECT_FALSE(dialog->isShowned);
}

TEST_F(HintVideoAskUiTest, BuyingWithTooFewCoinsShowsNotEnoughCoinsElseGivesTheHintAndCloses) {
  BuildUi();
  MakeHint("door", 1, AskType::HintSome, 2);
  HintSystem::inst().SetCoins(1);
  dialog->Show();
  dialog->OnPressBuyHint();
  EXPECT_EQ(Active(), ViewType::NotEnoughCoins);
  EXPECT_THAT(given, IsEmpty());
  EXPECT_EQ(HintSystem::inst().Coins(), 1);

  // The purse goes from 1 to 2, which just covers the price; buying then leaves 0. The purchase is
  // made from the view that reported too few coins.
  dialog->AddCoins(1);
  dialog->OnPressBuyHint();
  EXPECT_THAT(given, ElementsAre("door"));
  EXPECT_FALSE(dialog->isShowned);
  EXPECT_EQ(HintSystem::inst().Coins(), 0);
}

// The gift needs all three conditions: the tutorial running, no coins and no earlier gift. Each of
// the other rows fails just one of them.
TEST_F(HintVideoAskUiTest, TheTutorialGivesOneCoinOnCancelOnlyToAnEmptyPurseAndOnlyOnce) {
  BuildUi();
  struct Case {
    bool inTutor;
    int coins;
    bool given;
    int after;
  };
  const Case cases[] = {
      {false, 0, false, 0},
      {true, 1, false, 1},
      {true, 0, false, 1},  // the gift
      {true, 0, true, 0},   // already given
  };
  for (const Case& c : cases) {
    SetCheckpoint("InTutor", c.inTutor);
    SetCheckpoint("TutorCoinGiven", c.given);
    HintSystem::inst().SetCoins(c.coins);
    // The coins-only mode makes a single cancel close the dialog, even though the view for getting
    // coins is active.
    dialog->ShowShop();
    dialog->OnPressCancel();
    EXPECT_EQ(HintSystem::inst().Coins(), c.after) << c.inTutor << c.coins << c.given;
    EXPECT_FALSE(dialog->isShowned);
  }
  EXPECT_TRUE(Checkpoint("TutorCoinGiven"));
}

TEST_F(HintVideoAskUiTest, AVideoAddsACoinAndClosesTheDialogOnlyDuringTheTutorial) {
  BuildUi();
  dialog->ShowShop();
  // Outside the tutorial the coin is added and the player stays in the shop, free to continue.
  dialog->OnVideoSucces();
  EXPECT_EQ(HintSystem::inst().Coins(), 1);
  EXPECT_TRUE(dialog->isShowned);
  EXPECT_EQ(Active(), ViewType::GetCoins);

  SetCheckpoint("InTutor", true);
  // The same call during the tutorial raises the count from 1 to 2 and also closes the dialog.
  dialog->OnVideoSucces();
  EXPECT_EQ(HintSystem::inst().Coins(), 2);
  EXPECT_FALSE(dialog->isShowned);
}

TEST_F(HintVideoAskUiTest, CountersShowTheCoinsAndTheCurrentHintsPrice) {
  BuildUi();
  auto parameter = [&](const char* name) {
    // COUNT is the default of coinsParamNameLPM; both the coin and the price texts receive their
    // number under this name.
    return View(name)->GetComponent<engine::LocalizedText>()->parameters().at("COUNT");
  };
  EXPECT_EQ(Text("Coins"), "0");
  EXPECT_EQ(Text("Price"), "-") << "no hint: the price keeps its text";

  MakeHint("door", 1, AskType::HintSome, 4);
  // Changing the purse is what refreshes the texts here: the test never calls UpdateCounters
  // itself, and the price follows along with the coins.
  HintSystem::inst().SetCoins(3);
  EXPECT_EQ(Text("Coins"), "3") << "the purse's change refreshes the counters";
  EXPECT_EQ(Text("Price"), "4");
  EXPECT_EQ(parameter("CoinsText"), "3");
  EXPECT_EQ(parameter("PriceText"), "4");
}

TEST_F(HintVideoAskUiTest, ADialogDestroyedBeforeItEverWokeIsGoneAndThePurseStillChanges) {
  BuildUi();
  // Removes the dialog with its parent canvas while it has never been opened. Its destructor must
  // leave the purse's event, or the change of coins below would call into a destroyed object.
  engine::DestroyImmediate(&ui->transform().Find("Canvas")->gameObject());
  EXPECT_EQ(HintVideoAskUi::inst(), nullptr);
  HintSystem::inst().SetCoins(2);
  EXPECT_EQ(HintSystem::inst().Coins(), 2);
}

}  // namespace
