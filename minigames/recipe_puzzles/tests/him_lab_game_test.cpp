/*
 * Drives the chemistry set both directly, by calling its steps and checks, and through taps whose
 * clips call those methods by name. The fixture builds one lab with a named clip in each clip slot
 * and counts OnWin calls. Direct tests compare curKey, object visibility and the name of the
 * playing clip; tap tests advance the world's time until the clip's marks have passed.
 */
#include "minigames/recipe_puzzles/him_lab_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "minigames/keypads/tests/puzzle_world.h"

namespace {

// Makes a half-second clip whose marks fall at 0.1, 0.2, 0.3 and so on, in the order given. Two or
// three marks, as used here, lie well inside the clip's length.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, std::vector<std::string> marks = {}) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->SetIdentity(name, "");
  clip->SetLength(0.5f);
  float t = 0.1f;
  for (auto& mark : marks) {
    engine::AnimationEvent e;
    e.time = t;
    e.function = std::move(mark);
    e.requireReceiver = true;
    clip->AddEvent(e);
    t += 0.1f;
  }
  return clip;
}

// The chemistry set with every liquid, heap and clip of its scene, on the object of its animation.
class RecipeChemistrySet : public ::testing::Test {
 protected:
  // The object stays inactive while its parts are wired and is activated last, so the lab does not
  // start with half its references empty.
  RecipeChemistrySet() {
    engine::GameObject* o = world.CreateObject("Lab");
    o->SetActive(false);
    auto* animation = o->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    lab = o->AddComponent<himLabGame>();
    lab->animation = animation;
    for (auto* slot : {&lab->red, &lab->blue, &lab->green, &lab->bubbles, &lab->bubbles2, &lab->powderInBottle,
                       &lab->powderLeft, &lab->powderRight, &lab->bottleSwiper, &lab->Hint})
      *slot = world.CreateObject("Part");
    // Each clip carries the name of its slot, which lets the tests identify a chosen clip by
    // comparing strings. None of them has marks, so playing one runs no further step.
    for (auto [slot, name] : {std::pair{&lab->makeGreen, "makeGreen"}, std::pair{&lab->blueFail, "blueFail"},
                              std::pair{&lab->redFail, "redFail"}, std::pair{&lab->burnFail, "burnFail"},
                              std::pair{&lab->mixtureFail, "mixtureFail"}, std::pair{&lab->foliageBack, "foliageBack"},
                              std::pair{&lab->swipeLeft, "swipeLeft"}, std::pair{&lab->swipeRight, "swipeRight"}})
      *slot = Clip(name);
    lab->OnWin.AddListener([this] { ++wins; });
    o->SetActive(true);
  }
  // Gives an empty string when nothing plays, so the tables can write "no clip" as "".
  std::string Playing() {
    return lab->animation->isPlaying() && lab->animation->clip ? lab->animation->clip->name() : "";
  }
  // Runs steps by short name. The lookup throws on an unknown name, so a mistyped step fails the
  // test instead of being skipped.
  void Run(const std::vector<std::string>& steps) {
    const std::map<std::string, std::function<void()>> ops{
        {"Red", [&] { lab->RedInBottle(); }},    {"Blue", [&] { lab->BlueInBottle(); }},
        {"Heat", [&] { lab->Seethe(); }},        {"Green", [&] { lab->MakeGreen(); }},
        {"Mix", [&] { lab->Mixtured(); }},       {"SweepL", [&] { lab->SwipedLeft(); }},
        {"SweepR", [&] { lab->SwipedRight(); }}, {"Clear", [&] { lab->Clear(); }}};
    for (const auto& s : steps) ops.at(s)();
  }

  locks_test::PuzzleWorld world;
  himLabGame* lab = nullptr;
  int wins = 0;
};

TEST_F(RecipeChemistrySet, StepsGrowTheRecipe) {
  // In the full brew, Red, Heat, Green and Heat give "RSBS", Mix adds "M" and the sweeps add "WW".
  // The row that sweeps left twice shows that sweeps are counted by call, not by side. Heat alone
  // adds nothing to an empty bottle, and a repeated Mix stays at "M".
  const struct {
    std::vector<std::string> steps;
    const char* recipe;
  } cases[] = {
      {{"Heat"}, ""},
      {{"Red", "Heat", "Green", "Heat"}, "RSBS"},
      {{"Red", "Heat", "Green", "Heat", "Mix", "SweepL", "SweepR"}, "RSBSMWW"},
      {{"Red", "Heat", "Green", "Heat", "Mix", "SweepL", "SweepL"}, "RSBSMWW"},
      {{"Mix", "Mix"}, "M"},
      {{"Blue", "Red", "Clear", "Heat"}, ""},
  };
  for (const auto& c : cases) {
    lab->Clear();
    // The rows share one lab, and Clear does not bring back heaps hidden by an earlier row.
    lab->powderLeft->SetActive(true);
    lab->powderRight->SetActive(true);
    Run(c.steps);
    EXPECT_EQ(lab->curKey, c.recipe) << ::testing::PrintToString(c.steps);
  }
  EXPECT_FALSE(lab->bottleSwiper->activeSelf()) << "hidden once both heaps are swept";
  // The last row left the recipe empty, so this mix starts from a clean bottle.
  Run({"Mix"});
  EXPECT_TRUE(lab->powderInBottle->activeSelf());
  EXPECT_TRUE(lab->bottleSwiper->activeSelf());
  lab->Clear();
  EXPECT_FALSE(lab->powderInBottle->activeSelf());
  EXPECT_FALSE(lab->red->activeSelf());
}

// Sets curKey directly, so a check can be tried on any recipe without running the steps. The
// foliage rows include "RSBSMW", one sweep short of the brew, which must still be turned back.
TEST_F(RecipeChemistrySet, ChecksPlayTheClipThatFitsTheRecipe) {
  const std::map<std::string, std::function<void()>> checks{
      {"GreenBlue", [this] { lab->CheckGreenBlue(); }}, {"GreenRed", [this] { lab->CheckGreenRed(); }},
      {"Burn", [this] { lab->CheckBurn(); }},           {"Mixture", [this] { lab->CheckMixture(); }},
      {"Foliage", [this] { lab->FoliageCheck(); }}};
  const struct {
    const char* recipe;
    const char* check;
    const char* plays;
  } cases[] = {
      {"RS", "GreenBlue", "makeGreen"}, {"R", "GreenBlue", "blueFail"},  {"", "GreenBlue", ""},
      {"", "GreenRed", ""},             {"B", "GreenRed", "redFail"},    {"RSB", "Burn", ""},
      {"RSBSMWW", "Burn", ""},          {"RS", "Burn", "burnFail"},      {"RSBS", "Mixture", ""},
      {"M", "Mixture", ""},             {"RSB", "Mixture", "mixtureFail"}, {"RSB", "Foliage", "foliageBack"},
      {"BMYFXHIL", "Foliage", ""},      {"RSBSMWW", "Foliage", ""},      {"RSBSMW", "Foliage", "foliageBack"},
  };
  for (const auto& c : cases) {
    // Stops the clip of the previous row, which would otherwise be reported in rows that expect no
    // clip.
    lab->animation->Stop();
    lab->curKey = c.recipe;
    checks.at(c.check)();
    EXPECT_EQ(Playing(), c.plays) << c.check << " with recipe \"" << c.recipe << "\"";
  }
}

TEST_F(RecipeChemistrySet, TheHintShowsExactlyForTheSolution) {
  EXPECT_FALSE(lab->Hint->activeSelf());
  lab->curKey = "BMYFXHIL";
  // Seethe appends "S" before it refreshes the hint, so the comparison sees "BMYFXHILS" and fails.
  lab->Seethe();
  EXPECT_FALSE(lab->Hint->activeSelf()) << "heating changed the recipe";
  lab->curKey = "BMYFXHIL";
  lab->CheckHintStatus();
  EXPECT_TRUE(lab->Hint->activeSelf());
  lab->Clear();
  EXPECT_FALSE(lab->Hint->activeSelf());
  Run({"Red", "Heat", "Green", "Heat", "Mix", "SweepL", "SweepR"});
  // The sweeps that complete the brew do not refresh the hint, so it has to be asked for.
  lab->CheckHintStatus();
  EXPECT_TRUE(lab->Hint->activeSelf()) << "the brewed recipe";
}

// The foliage clip checks the recipe at its first mark and wins at its last: only a full brew
// reaches the win, and only once per play.
TEST_F(RecipeChemistrySet, TheFoliageWinsOnlyAfterTheFullBrew) {
  auto* leaves = world.Key("Leaves", {0.f, 0.f, 0.f})->AddComponent<himLabItem>();
  leaves->clip = Clip("foliage", {"FoliageCheck", "FoliageEnd"});
  lab->items.push_back(leaves);
  // The item joined the list after the lab was activated, so Initialize runs again to give it its
  // manager.
  lab->Initialize();
  lab->powderLeft->SetActive(true);
  lab->powderRight->SetActive(true);
  // An empty bottle and a brew one sweep short must not win; the full brew must win exactly once.
  const struct {
    std::vector<std::string> steps;
    int wins;
  } cases[] = {
      {{}, 0},
      {{"Red", "Heat", "Green", "Heat", "Mix", "SweepL"}, 0},
      {{"Red", "Heat", "Green", "Heat", "Mix", "SweepL", "SweepR"}, 1},
  };
  for (const auto& c : cases) {
    lab->Clear();
    wins = 0;
    Run(c.steps);
    world.Step();
    world.Tap(&leaves->gameObject());
    // Forty frames of 0.02 come to 0.8 seconds, past the end of the half-second clip. In the
    // losing rows foliageBack has taken over by then, and it has no mark that leads to FoliageEnd.
    world.StepFrames(40, 0.02f);
    EXPECT_EQ(wins, c.wins) << ::testing::PrintToString(c.steps);
  }
}

TEST_F(RecipeChemistrySet, ATappedItemPlaysItsClipWhoseMarksRunTheSteps) {
  auto* bottle = world.Key("RedBottle", {0.f, 0.f, 0.f})->AddComponent<himLabItem>();
  // The marks run in order: the red step sets the recipe to "R", so the liquid check that follows
  // turns the bubbles on. FoliageEnd fires OnWin without testing the recipe, which is why one win
  // is expected from an unfinished brew.
  bottle->clip = Clip("pourRed", {"RedInBottle", "CheckOnLiquidInBottle", "FoliageEnd"});
  lab->items.push_back(bottle);
  lab->Initialize();
  world.Step();
  world.Tap(&bottle->gameObject());
  world.StepFrames(40, 0.02f);
  EXPECT_EQ(lab->curKey, "R");
  EXPECT_TRUE(lab->bubbles->activeSelf());
  EXPECT_EQ(wins, 1);
  // The lab starts with swiped false, so the first swipe goes left and the second returns right.
  lab->SwipeBottle();
  EXPECT_EQ(Playing(), "swipeLeft");
  lab->SwipeBottle();
  EXPECT_EQ(Playing(), "swipeRight");
}

}  // namespace
