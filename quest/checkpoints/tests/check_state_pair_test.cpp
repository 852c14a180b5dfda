/*
 * Checks the validity rule of the pairs and the text comparison of the logic pair, then that
 * derived pairs can replace both. The value tests are tables of cases; those that compare also
 * make a test world, whose log shows whether an error was reported.
 */
#include "quest/checkpoints/check_state_pair.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/test_world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CheckStatePair, IsValidOnlyWithKeyAndValue) {
  struct Case {
    const char* key;
    const char* val;
    bool valid;
  };
  // The four rows cover each mix of empty and filled key and value.
  const Case cases[] = {{"door", "True", true}, {"", "True", false}, {"door", "", false}, {"", "", false}};
  for (const Case& c : cases) {
    CheckStatePair pair(c.key, c.val);
    EXPECT_EQ(pair.IsValid(), c.valid) << c.key << "/" << c.val;
    EXPECT_EQ(pair.IsNullOrEmpty(), !c.valid) << c.key << "/" << c.val;
  }
}

TEST(CheckStateLogicPair, ComparesTheValueAsExactText) {
  struct Case {
    const char* stateVal;
    EqMode mode;
    std::optional<std::string> value;
    bool result;
  };
  const Case cases[] = {
      {"True", EqMode::isEq, "True", true},
      {"True", EqMode::isEq, "true", false},
      {"True", EqMode::isEq, std::nullopt, false},
      {"True", EqMode::isNot, std::nullopt, true},
      {"True", EqMode::isNot, "False", true},
      {"True", EqMode::isNot, "True", false},
      {"open", EqMode::isEq, "open", true},
  };
  engine::testing::TestWorld world;
  for (const Case& c : cases) {
    CheckStateLogicPair pair;
    pair.stateVal = c.stateVal;
    pair.eqMode = c.mode;
    EXPECT_EQ(pair.CalcResultByValue(c.value), c.result)
        << c.stateVal << (c.mode == EqMode::isEq ? " == " : " != ") << c.value.value_or("(none)");
  }
  // Only a mode other than the two enumerators logs, so the log must stay empty after these rows.
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

TEST(CheckStateLogicPair, AnotherModeIsAnErrorAndFalse) {
  engine::testing::TestWorld world;
  CheckStateLogicPair pair;
  pair.stateVal = "True";
  // The enumerators are 0 and 1, so 2 matches no case of the switch. The texts below are equal, so
  // false comes from the fallback and not from the comparison.
  pair.eqMode = static_cast<EqMode>(2);
  EXPECT_FALSE(pair.CalcResultByValue("True"));
  EXPECT_THAT(world.log().Errors(), ElementsAre("Argument is incompartible to CalcResultByValue()"));
}

// A pair type with its own emptiness rule: the base's checks follow it.
struct BlankIsEmptyPair : CheckStatePair {
  using CheckStatePair::CheckStatePair;
  // The search gives npos for "" as well as for "  ", so both count as empty, while "door" gives
  // 0.
  bool IsNullOrEmpty(std::string_view str) const override { return str.find_first_not_of(' ') == std::string_view::npos; }
};

struct AlwaysTruePair : CheckStateLogicPair {
  bool CalcResultByValue(const std::optional<std::string>&) const override { return true; }
};

TEST(CheckStatePair, ChecksGoThroughTheOperationsOfTheActualPair) {
  const BlankIsEmptyPair blank("door", "  ");
  // IsValid is inherited and calls the override through both IsNullOrEmpty steps: "door" passes,
  // the two blanks do not.
  const CheckStatePair& asBase = blank;
  EXPECT_FALSE(asBase.IsValid()) << "a blank value is empty for this pair type";
  EXPECT_TRUE(CheckStatePair("door", "  ").IsValid());

  const AlwaysTruePair always;
  const CheckStateLogicPair& asLogic = always;
  // The base rule would give false here, as a missing value never equals a text under isEq.
  EXPECT_TRUE(asLogic.CalcResultByValue(std::nullopt));
}

}  // namespace
