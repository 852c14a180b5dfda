/*
 * Tests the hint registry, the coin purse, the record of paid hints and two buttons against a
 * small world built by the fixture. Hints register as they are made, and most tests then change a
 * priority, the purse or the record and read back the current hint, the stored preferences or the
 * events received. The fixture's scene is named Hall, which is why that name appears in the
 * recorded pairs. Hints that are given are collected in the fixture's list, so a test can tell
 * paying from giving.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "quest/hints/hint_button.h"
#include "quest/hints/hint_system.h"
#include "quest/hints/solve_puzzle_button.h"
#include "quest/hints/tests/hints_fixture.h"
#include "quest/root/simple_quest.h"

namespace {

using hints_test::HintsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

using HintSystemTest = HintsTest;

// Walks through the ways a hint leaves the registry: disabled, destroyed, or its object
// deactivated. Each time the next highest takes over, and with none left the current hint is
// empty.
TEST_F(HintSystemTest, TheCurrentHintIsTheRegisteredOneOfHighestPriority) {
  HintSystem& system = HintSystem::inst();
  EXPECT_FALSE(system.currHint);
  Hint* high = MakeHint("high", 5);
  Hint* low = MakeHint("low", 3);
  EXPECT_EQ(system.currHint.get(), high);

  high->SetEnabled(false);
  EXPECT_EQ(system.currHint.get(), low);
  high->SetEnabled(true);
  EXPECT_EQ(system.currHint.get(), high);

  engine::DestroyImmediate(&high->gameObject());
  EXPECT_EQ(system.currHint.get(), low);
  low->gameObject().SetActive(false);
  EXPECT_FALSE(system.currHint);
  EXPECT_THAT(system.currHints, IsEmpty());
}

// Both hints have priority 1, so only the order of registration separates them, and the back of
// the list shows which came last.
TEST_F(HintSystemTest, RegisteringAgainMovesTheHintToTheEndWithoutDuplicatingIt) {
  HintSystem& system = HintSystem::inst();
  Hint* a = MakeHint("a", 1);
  Hint* b = MakeHint("b", 1);
  system.ConfirmShowned(a);
  ASSERT_EQ(system.currHints.size(), 2u);
  EXPECT_EQ(system.currHints.back().get(), a);
  EXPECT_EQ(system.currHints.front().get(), b);

  system.ConfirmHiden(a);
  // Hiding a hint that is no longer registered has no effect on the others.
  system.ConfirmHiden(a);
  EXPECT_EQ(system.currHint.get(), b);
}

TEST_F(HintSystemTest, PriorityChangesWaitForTheNextReorder) {
  HintSystem& system = HintSystem::inst();
  Hint* a = MakeHint("a", 2);
  Hint* b = MakeHint("b", 1);
  // The new priority 7 is above a's 2, yet a stays current until a reorder is asked for.
  b->ChangePriority(7);
  EXPECT_EQ(system.currHint.get(), a);
  system.UpdateHintsOrder();
  EXPECT_EQ(system.currHint.get(), b);
  // A reorder asked for reads every priority, also one written without either setter.
  b->priority = 1;
  system.UpdateHintsOrder();
  EXPECT_EQ(system.currHint.get(), a);
}

TEST_F(HintSystemTest, TheRegistryStaysInPriorityOrderWithEqualOnesInRegistrationOrder) {
  HintSystem& system = HintSystem::inst();
  auto ids = [&system] {
    std::vector<std::string> out;
    for (const engine::Ref<Hint>& h : system.currHints) out.push_back(h->id);
    return out;
  };
  Hint* a = MakeHint("a", 5);
  MakeHint("b", 3);
  MakeHint("c", 5);
  MakeHint("d", 3);
  MakeHint("e", 1);
  MakeHint("f", 9);
  // Lowest first, with the current hint at the back: e has 1, b and d have 3, a and c have 5, f
  // has 9. Within 3 and within 5 the earlier registration comes first.
  EXPECT_THAT(ids(), ElementsAre("e", "b", "d", "a", "c", "f"));
  // Registering a again puts it behind c, its equal at 5, but not past f at 9.
  system.ConfirmShowned(a);
  EXPECT_THAT(ids(), ElementsAre("e", "b", "d", "c", "a", "f"));
  // Priorities changed without a reorder: the next registration sorts the whole registry.
  a->SetPriorityWithoutNotify(0);
  // Index 1 is b, which goes from 3 to 4 while a has dropped to 0. Once g arrives with 3 the order
  // is a 0, e 1, d 3, g 3, b 4, c 5, f 9.
  system.currHints[1]->SetPriorityWithoutNotify(4);
  MakeHint("g", 3);
  EXPECT_THAT(ids(), ElementsAre("a", "e", "d", "g", "b", "c", "f"));
  EXPECT_EQ(system.currHint->id, "f");
}

// Both listeners write to one list, so the test fixes their order as well as the fact that each is
// called once.
TEST_F(HintSystemTest, CallingAHintFiresItsEventThenItsCallback) {
  Hint* hint = MakeHint("door", 0);
  std::vector<std::string> order;
  hint->callForShow.AddListener([&] { order.push_back("event"); });
  hint->onHintCalled.Add([&](Hint* called) { order.push_back("callback " + called->id); });
  hint->CallHint();
  EXPECT_THAT(order, ElementsAre("event", "callback door"));
}

TEST_F(HintSystemTest, ThePurseStoresNoNegativeCountAndReportsRealChangesOnly) {
  HintSystem& system = HintSystem::inst();
  std::vector<std::pair<int, int>> changes;
  // The first number is the new count and the second the difference from the old one.
  system.OnCoinsChange.Add([&](int count, int change) { changes.emplace_back(count, change); });
  EXPECT_EQ(system.Coins(), HintSystem::DEFAULT_COINS_COUNT);

  system.SetCoins(4);
  system.SetCoins(4);
  system.SetCoins(-3);
  system.SetCoins(0);
  EXPECT_EQ(engine::Prefs::GetInt("HintSystemCoins", -1), 0);
  // Four calls give two reports. The first 4 is a change of 4 from an empty purse and the second
  // changes nothing; -3 and 0 together yield a single drop of 4.
  EXPECT_THAT(changes, ElementsAre(Pair(4, 4), Pair(0, -4)));
}

TEST_F(HintSystemTest, BuyingTakesThePriceAndRecordsTheHintInTheActiveScene) {
  HintSystem& system = HintSystem::inst();
  MakeHint("door", 1);
  std::vector<std::pair<int, int>> coins;
  std::vector<std::pair<std::string, std::string>> shown;
  system.OnCoinsChange.Add([&](int count, int change) { coins.emplace_back(count, change); });
  system.OnHintShown.Add([&](const std::string& id, const std::string& state) { shown.emplace_back(id, state); });
  system.SetCoins(1);
  // Drops the report caused by filling the purse, so that only the purchase is left to check.
  coins.clear();

  EXPECT_TRUE(system.BuyHint());
  EXPECT_EQ(system.Coins(), 0);
  // One coin pays for the hint, so the fixture's price for a hint made without one is 1.
  EXPECT_THAT(coins, ElementsAre(Pair(0, -1)));
  EXPECT_THAT(system.rewardedHints, ElementsAre(Pair("door", "Hall")));
  EXPECT_THAT(shown, ElementsAre(Pair("door", "True")));
  EXPECT_THAT(world.log().Texts(), ElementsAre("AddHintIdToRewarded(currHint.id); door"));
  EXPECT_THAT(given, IsEmpty()) << "paying does not give the hint";
}

// Covers both refusals: no hint at all, and a price of 2 against one coin. Neither may touch the
// purse, fire the event or add to the record.
TEST_F(HintSystemTest, BuyingFailsWithoutAHintOrWithTooFewCoinsAndChangesNothing) {
  HintSystem& system = HintSystem::inst();
  EXPECT_FALSE(system.BuyHint());
  Hint* hint = MakeHint("door", 1, AskType::HintSome, 2);
  system.SetCoins(1);
  int changes = 0;
  system.OnCoinsChange.Add([&](int, int) { ++changes; });
  EXPECT_FALSE(system.BuyHint(hint));
  EXPECT_EQ(system.Coins(), 1);
  EXPECT_EQ(changes, 0);
  EXPECT_THAT(system.rewardedHints, IsEmpty());
}

TEST_F(HintSystemTest, TheHintPaidForIsTheOneRecordedAndItIsNeverPaidTwice) {
  HintSystem& system = HintSystem::inst();
  // Has the higher priority, so it is the current hint; a purchase that ignored its argument would
  // record this one.
  MakeHint("current", 5);
  Hint* other = MakeHint("other", 1, AskType::HintSome, 2);
  system.SetCoins(3);

  // The price of 2 leaves 1 of 3 coins. The second purchase also succeeds but costs nothing,
  // because the pair of id and scene is already recorded.
  EXPECT_TRUE(system.BuyHint(other));
  EXPECT_EQ(system.Coins(), 1);
  EXPECT_THAT(system.rewardedHints, ElementsAre(Pair("other", "Hall")));

  EXPECT_TRUE(system.BuyHint(other));
  EXPECT_EQ(system.Coins(), 1);

  // The same id in another scene forms a new pair, so its price of 1 is taken and the purse ends
  // at 0.
  world.LoadSceneJson(R"({"objects": []})", "Cellar");
  Hint* again = MakeHint("other", 1, AskType::HintSome, 1);
  EXPECT_TRUE(system.BuyHint(again)) << "the record is per scene";
  EXPECT_EQ(system.Coins(), 0);
}

TEST_F(HintSystemTest, TheRecordIsSavedAsOneTextPerPairAndLoadsBack) {
  HintSystem& system = HintSystem::inst();
  system.rewardedHints = {{"door_hint", "Hall"}, {"chest", "Cellar"}};
  system.SaveRewardedHints();
  EXPECT_EQ(engine::Prefs::GetInt("HintSystemrewardedHintslen"), 2);
  // The two texts are compared without order, since the test does not rely on which pair gets
  // index 0. The length and the indexed keys together make up the stored record.
  EXPECT_THAT((std::vector{engine::Prefs::GetString("HintSystemrewardedHints0"),
                           engine::Prefs::GetString("HintSystemrewardedHints1")}),
              UnorderedElementsAre("door_hint$Hall", "chest$Cellar"));

  // Emptying the record in memory first proves that the pairs come back from the preferences.
  system.rewardedHints.clear();
  system.LoadRewardedHints();
  EXPECT_THAT(system.rewardedHints, UnorderedElementsAre(Pair("door_hint", "Hall"), Pair("chest", "Cellar")));
}

TEST_F(HintSystemTest, AStoredItemWithoutExactlyOneDollarLoadsAsNull) {
  // The preferences are written before the first call to inst() in this test, because the record
  // is read when the system is made.
  engine::Prefs::SetInt("HintSystemrewardedHintslen", 4);
  const char* items[] = {"plain", "a$b$c", "door$Hall", "door$Hall"};
  for (int i = 0; i < 4; ++i) engine::Prefs::SetString("HintSystemrewardedHints" + std::to_string(i), items[i]);
  // Four items become two pairs: "plain" has no dollar and "a$b$c" has two, so both turn into the
  // same NULL pair, and the repeated door item also collapses into one.
  EXPECT_THAT(HintSystem::inst().rewardedHints, UnorderedElementsAre(Pair("NULL", "NULL"), Pair("door", "Hall")))
      << "made on first use, with the stored record";
}

TEST_F(HintSystemTest, APaidHintIsStoredAtOnceSoAKilledAppKeepsIt) {
  HintSystem& system = HintSystem::inst();
  MakeHint("door", 1);
  system.SetCoins(1);
  ASSERT_TRUE(system.BuyHint());
  // Nothing here asks for a save, pause or shutdown between the purchase and this read.
  EXPECT_EQ(engine::Prefs::GetInt("HintSystemrewardedHintslen"), 1);
  EXPECT_EQ(engine::Prefs::GetString("HintSystemrewardedHints0"), "door$Hall");
}

TEST_F(HintSystemTest, PauseFocusLossAndTheQuestRootsEndSaveTheRecord) {
  HintSystem& system = HintSystem::inst();
  struct Case {
    const char* what;
    engine::Multicast<bool>* event;
    bool value;
    bool saves;
  };
  // Pause saves on true but focus saves on false: both are the moments when the application leaves
  // the foreground. Their opposites must not write.
  const Case cases[] = {
      {"pause", &SimpleQuest::onApplicationPause, true, true},
      {"resume", &SimpleQuest::onApplicationPause, false, false},
      {"focus loss", &SimpleQuest::onApplicationFocus, false, true},
      {"focus", &SimpleQuest::onApplicationFocus, true, false},
      {"root end", &SimpleQuest::onDestroy, true, true},
  };
  for (const Case& c : cases) {
    // The length key is removed before each event, so a save made by an earlier case cannot pass
    // for one made by this case.
    engine::Prefs::DeleteKey("HintSystemrewardedHintslen");
    system.rewardedHints.insert({"door", "Hall"});
    EXPECT_FALSE(engine::Prefs::HasKey("HintSystemrewardedHintslen")) << c.what;
    c.event->Invoke(c.value);
    EXPECT_EQ(engine::Prefs::HasKey("HintSystemrewardedHintslen"), c.saves) << c.what;
  }
}

TEST_F(HintSystemTest, ClearingTellsOnlyTheActiveScenesHintsAndDeletesTheStoredRecord) {
  HintSystem& system = HintSystem::inst();
  system.rewardedHints = {{"h1", "Hall"}, {"h2", "Cellar"}};
  system.SaveRewardedHints();
  std::vector<std::pair<std::string, std::string>> shown;
  system.OnHintShown.Add([&](const std::string& id, const std::string& state) { shown.emplace_back(id, state); });

  system.ClearRewarded();
  // Only h1 belongs to the active scene Hall, so it alone is reported with "False"; h2 of Cellar
  // is removed without a report.
  EXPECT_THAT(shown, ElementsAre(Pair("h1", "False")));
  EXPECT_THAT(system.rewardedHints, IsEmpty());
  EXPECT_FALSE(engine::Prefs::HasKey("HintSystemrewardedHintslen"));
  EXPECT_FALSE(engine::Prefs::HasKey("HintSystemrewardedHints0"));
  EXPECT_FALSE(engine::Prefs::HasKey("HintSystemrewardedHints1"));
}

TEST_F(HintSystemTest, PrintRewardsListsEveryPair) {
  HintSystem& system = HintSystem::inst();
  system.rewardedHints = {{"door", "Hall"}};
  system.PrintRewards();
  EXPECT_THAT(world.log().Texts(), ElementsAre("PrintRewards", "(door, Hall)"));
}

TEST_F(HintSystemTest, TheSolveButtonShowsAFreePriceGivesItsHintAndHides) {
  Hint* hint = MakeHint("solve", 0, AskType::SolveMinigame);
  engine::GameObject* object = world.CreateObject("Solve");
  // The object is inactive while it is put together. OnEnable writes the price, so it must run
  // after priceText is set, or the text would stay "5".
  object->SetActive(false);
  auto* price = object->AddComponent<engine::Text>();
  price->text = "5";
  auto* button = object->AddComponent<SolvePuzzleButton>();
  button->hintToCall = hint;
  button->priceText = price;
  EXPECT_EQ(SolvePuzzleButton::ActiveButton(), nullptr);

  object->SetActive(true);
  EXPECT_EQ(SolvePuzzleButton::ActiveButton(), button);
  EXPECT_EQ(price->text, "0");

  button->OnBtnClick();
  EXPECT_THAT(given, ElementsAre("solve"));
  EXPECT_FALSE(object->activeSelf());
  // Deactivating the object disables the button, and OnDisable then clears the static reference.
  EXPECT_EQ(SolvePuzzleButton::ActiveButton(), nullptr);
}

TEST_F(HintSystemTest, ThePlacementButtonMovesBelowTheTopRightCornerOnItsFirstFrame) {
  auto* camera = world.CreateWith<engine::Camera>("Main Camera");
  camera->gameObject().SetTag("MainCamera");
  auto* button = world.CreateWith<GlobalScripts::HintButton>("HintButton");
  world.Step();
  // Viewport coordinates run from 0 to 1 from the bottom left, so this is 93% across and 89% up,
  // at a depth of 5 from the camera.
  const engine::Vector3 expected = camera->ViewportToWorldPoint({0.93f, 0.89f, 5.f});
  const engine::Vector3 position = button->transform().position();
  EXPECT_FLOAT_EQ(position.x, expected.x);
  EXPECT_FLOAT_EQ(position.y, expected.y);
  EXPECT_FLOAT_EQ(position.z, expected.z);
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(button->transform().localScale().z, 0.8f);
}

}  // namespace
