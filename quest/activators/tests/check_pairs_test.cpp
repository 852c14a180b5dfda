/*
 * Checks how PairsHold joins pairs under All and Any, using a reader that records the keys it is
 * asked for, so that both the result and the point where reading stops are compared.
 */
#include "quest/activators/detail/check_pairs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using activator_detail::Join;

TEST(CheckPairs, JoinDecidesAtTheFirstDecidingPairAndReadsNoFurther) {
  struct Case {
    Join join;
    std::vector<std::string> states;  // one pair per state, each asking for "on"
    bool holds;
    std::vector<std::string> read;  // keys read, in order
  };
  const Case cases[] = {
      {Join::All, {}, true, {}},
      {Join::Any, {}, false, {}},
      {Join::All, {"on", "on"}, true, {"k0", "k1"}},
      {Join::All, {"on", "off", "on"}, false, {"k0", "k1"}},
      {Join::Any, {"off", "off"}, false, {"k0", "k1"}},
      {Join::Any, {"off", "on", "off"}, true, {"k0", "k1"}},
  };
  for (const Case& c : cases) {
    std::vector<CheckStateLogicPair> pairs;
    // Keys are numbered by position: {"on", "off", "on"} becomes k0, k1, k2, and All stops after
    // k1.
    for (std::size_t i = 0; i < c.states.size(); ++i) pairs.emplace_back("k" + std::to_string(i), "on");
    std::vector<std::string> read;
    const bool holds = activator_detail::PairsHold(pairs, c.join, [&](const CheckStateLogicPair& p) {
      read.push_back(p.stateKey);
      // The key is recorded first, so size() - 1 is the index of the current pair. This relies on
      // pairs being read in order from the front.
      return std::optional<std::string>(c.states[read.size() - 1]);
    });
    EXPECT_EQ(holds, c.holds) << static_cast<int>(c.join) << " over " << c.states.size();
    EXPECT_EQ(read, c.read) << static_cast<int>(c.join) << " over " << c.states.size();
  }
}

}  // namespace
