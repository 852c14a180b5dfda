/*
 * Checks how a chain turns the order of its hint groups into priorities and keeps them up to date.
 * Each test makes hints with their own starting priorities, hands them to a chain that is still
 * inactive, and activates it. Calling a hint then sends its whole group to the end, and the tests
 * read the result from the priorities, the current hint of HintSystem, the printed order or the
 * log. The last test checks that a released or destroyed chain no longer reacts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "quest/hints/hint_system.h"
#include "quest/hints/hints_priority_chain.h"
#include "quest/hints/tests/hints_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class HintsPriorityChainTest : public hints_test::HintsTest {
 protected:
  // A chain made inactive, filled, then woken (so that it initialises with its groups).
  HintsPriorityChain* MakeChain(std::vector<std::vector<Hint*>> groups) {
    engine::GameObject* object = world.CreateObject("Chain");
    object->SetActive(false);
    auto* chain = object->AddComponent<HintsPriorityChain>();
    // A new chain already holds two empty groups, which would otherwise stay in front of the given
    // ones and count in the numbering.
    chain->hintsGroups.clear();
    for (const std::vector<Hint*>& hints : groups) {
      HintsPriorityChain::Group group;
      for (Hint* hint : hints) group.hints.emplace_back(hint);
      chain->hintsGroups.push_back(group);
    }
    // Activation wakes the chain, so the groups must be complete by now.
    object->SetActive(true);
    return chain;
  }

  // Keeps the order of the argument, so each expected number belongs to a hint and not to a rank.
  std::vector<int> Priorities(const std::vector<Hint*>& hints) {
    std::vector<int> result;
    for (Hint* hint : hints) result.push_back(hint->priority);
    return result;
  }
};

TEST_F(HintsPriorityChainTest, AFreshChainHoldsTwoEmptyGroups) {
  HintsPriorityChain chain;
  ASSERT_EQ(chain.hintsGroups.size(), 2u);
  EXPECT_TRUE(chain.hintsGroups[0].hints.empty());
}

TEST_F(HintsPriorityChainTest, TheFirstGroupGetsTheHighestPriorityAndTheUsedGroupDropsToTheEnd) {
  Hint* g1 = MakeHint("g1", 0);
  Hint* g2 = MakeHint("g2", 0);
  Hint* g3 = MakeHint("g3", 0);
  HintsPriorityChain* chain = MakeChain({{g1}, {g2}, {g3}});
  // With three groups, lowest 0 and step 1, the first gets 0 + 2 * 1 = 2, then 1 and 0.
  EXPECT_THAT(Priorities({g1, g2, g3}), ElementsAre(2, 1, 0));
  EXPECT_EQ(HintSystem::inst().currHint.get(), g1);

  g1->CallHint();
  // The order is now g2, g3, g1, so g2 gets 2, g3 gets 1 and g1 gets 0.
  EXPECT_THAT(Priorities({g1, g2, g3}), ElementsAre(0, 2, 1));
  EXPECT_EQ(HintSystem::inst().currHint.get(), g2);
  EXPECT_EQ(chain->GroupsToString(), "g2 -> g3 -> g1");

  g1->CallHint();
  EXPECT_THAT(Priorities({g1, g2, g3}), ElementsAre(0, 2, 1)) << "the last group stays last";
}

TEST_F(HintsPriorityChainTest, LowestPriorityAndStepSetTheRange) {
  Hint* a = MakeHint("a", 0);
  Hint* b = MakeHint("b", 0);
  engine::GameObject* object = world.CreateObject("Chain");
  object->SetActive(false);
  auto* chain = object->AddComponent<HintsPriorityChain>();
  chain->hintsGroups = {{{a}}, {{b}}};
  chain->lowestPriority = 10;
  chain->priorityStep = 5;
  object->SetActive(true);
  // Two groups from 10 in steps of 5: the last gets 10, the first 10 + 5 = 15.
  EXPECT_THAT(Priorities({a, b}), ElementsAre(15, 10));
}

TEST_F(HintsPriorityChainTest, InitialisingLogsTheGroupsAndReorderingLogsThemAgain) {
  Hint* a = MakeHint("a", 0);
  Hint* b = MakeHint("b", 0);
  Hint* c = MakeHint("c", 0);
  Hint* named = MakeHint("d", 0);
  // The object's name now differs from the id, so the hint prints as "Lamp-d"; the others, with
  // equal name and id, print once.
  named->gameObject().SetName("Lamp");
  HintsPriorityChain* chain = MakeChain({{a, b}, {c}, {}, {named}});
  // Several hints stand in braces, and the empty group leaves nothing between its arrows, hence
  // the two spaces.
  EXPECT_EQ(chain->GroupsToString(), "{a, b} -> c ->  -> Lamp-d");
  EXPECT_THAT(world.log().Texts(), ElementsAre("Priority chain initialized - Chain\n{a, b} -> c ->  -> Lamp-d"));

  world.log().Clear();
  // Calling b moves a as well, since they share a group.
  b->CallHint();
  EXPECT_THAT(world.log().Texts(), ElementsAre("Hints were reordered in chain - Chain\nc ->  -> Lamp-d -> {a, b}"));
}

TEST_F(HintsPriorityChainTest, AHintOutsideTheChainIsAnErrorAndChangesNothing) {
  Hint* a = MakeHint("a", 0);
  Hint* b = MakeHint("b", 0);
  Hint* stranger = MakeHint("stranger", 9);
  HintsPriorityChain* chain = MakeChain({{a}, {b}});
  world.log().Clear();
  // Called directly, because the chain does not listen to a hint outside its groups.
  chain->OnHintCalled(stranger);
  EXPECT_THAT(world.log().Texts(engine::LogType::Error), ElementsAre(HasSubstr("Called hint is not in the list!")));
  EXPECT_THAT(Priorities({a, b, stranger}), ElementsAre(1, 0, 9));
}

TEST_F(HintsPriorityChainTest, ReleasingAndDestroyingLetGoOfTheHints) {
  Hint* a = MakeHint("a", 0);
  Hint* b = MakeHint("b", 0);
  HintsPriorityChain* chain = MakeChain({{a}, {b}});
  chain->Release();
  EXPECT_FALSE(chain->initialized);
  a->CallHint();
  EXPECT_THAT(Priorities({a, b}), ElementsAre(1, 0));

  // Listens again, so that the destruction below has something to let go of.
  chain->Initialize();
  engine::DestroyImmediate(&chain->gameObject());
  a->CallHint();
  EXPECT_THAT(Priorities({a, b}), ElementsAre(1, 0));
  // MakeHint listens to callForShow, not to this event, so zero means the chain left no listener
  // behind.
  EXPECT_EQ(a->onHintCalled.Count(), 0u);
}

}  // namespace
