/*
 * Checks a scale that adds fixed powder portions to a running number, shows one more portion
 * object per addition and judges the sum only when asked. The fixture records both outcomes in
 * events, so the tests can check their order as well as their number.
 */
#include "minigames/recipe_puzzles/scales_mini_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/keypads/tests/puzzle_world.h"

namespace {

class RecipeScales : public ::testing::Test {
 protected:
  RecipeScales() {
    scales = world.CreateWith<ScalesMiniGame>("Scales");
    scales->text = world.CreateWith<engine::Text>("Display");
    scales->GreenPowderNumb = 0.1f;
    // 0.125 is exact in binary, so rounding it to two decimals is a true tie.
    scales->YellowPowderNumb = 0.125f;
    scales->forWinNumb = 0.3f;
    for (int i = 0; i < 3; ++i) {
      scales->green.push_back(world.CreateObject("Green"));
      scales->green.back()->SetActive(false);
      scales->yellow.push_back(world.CreateObject("Yellow"));
      scales->yellow.back()->SetActive(false);
    }
    scales->onWin.AddListener([this] { events.push_back("win"); });
    scales->onFail.AddListener([this] { events.push_back("fail"); });
  }
  // Counts active objects only, since the portions exist from the start and are merely switched
  // on.
  int Shown(const std::vector<engine::Ref<engine::GameObject>>& portions) {
    int n = 0;
    for (const auto& p : portions) n += p->activeSelf() ? 1 : 0;
    return n;
  }

  locks_test::PuzzleWorld world;
  ScalesMiniGame* scales = nullptr;
  std::vector<std::string> events;
};

// Two portions give 0.2, which is below 0.3 and fires nothing. The third reaches 0.3 and wins; the
// fourth passes the target and fails, although only three objects can be shown.
TEST_F(RecipeScales, RoundedPortionsReachTheTargetExactly) {
  for (int i = 0; i < 2; ++i) scales->AddGreen();
  scales->CheckOnWin();
  EXPECT_THAT(events, ::testing::IsEmpty()) << "below the target judges nothing";
  scales->AddGreen();
  EXPECT_EQ(scales->text->text, "0.3");
  EXPECT_EQ(Shown(scales->green), 3);
  scales->CheckOnWin();
  scales->AddGreen();
  EXPECT_EQ(Shown(scales->green), 3) << "no portion left to show";
  scales->CheckOnWin();
  EXPECT_THAT(events, ::testing::ElementsAre("win", "fail"));
}

TEST_F(RecipeScales, HalvesRoundToEvenAndClearingResets) {
  scales->AddYellow();
  // The tie goes to the even digit: 0.125 becomes 0.12, not 0.13.
  EXPECT_FLOAT_EQ(scales->curNumb, 0.12f);
  EXPECT_EQ(scales->text->text, "0.12");
  scales->AddGreen();
  scales->ClearNumb();
  EXPECT_EQ(scales->text->text, "00,00");
  EXPECT_EQ(scales->curNumb, 0.f);
  // The number and the powder are cleared by separate calls; one yellow and one green portion were
  // added above.
  scales->ClearPowder();
  EXPECT_EQ(Shown(scales->green) + Shown(scales->yellow), 0);
}

}  // namespace
