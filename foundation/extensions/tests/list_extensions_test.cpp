/*
 * Checks the list helpers at their edges: indices just outside the list, searches without a match,
 * empty lists and the order of pushes and pops. The cases that log assertions or draw random
 * numbers create a TestWorld first, and the logged assertions are counted through it. The plain
 * value checks run without one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/testing/test_world.h"
#include "foundation/extensions/array_extensions.h"
#include "foundation/extensions/ilist_extensions.h"

namespace {

using ::testing::ElementsAre;

TEST(IListExtensions, GetAtGivesTheElementOnlyInsideTheList) {
  const std::vector<std::string> list = {"a", "b", "c"};
  struct Case {
    int index;
    bool found;
    std::string value;
  };
  for (const Case& c : {Case{0, true, "a"}, Case{2, true, "c"}, Case{3, false, ""}, Case{-1, false, ""}}) {
    // The stale text shows that a failed GetAt overwrites its output with the default instead of
    // leaving it alone.
    std::string value = "stale";
    EXPECT_EQ(IListExtensions::GetAt(list, c.index, value), c.found) << c.index;
    EXPECT_EQ(value, c.value) << c.index;
  }
  int number = 7;
  EXPECT_FALSE(IListExtensions::GetAt(std::vector<int>{}, 0, number));
  EXPECT_EQ(number, 0);
}

TEST(IListExtensions, FindIndexAndTrueForAllWithIndices) {
  const std::vector<int> list = {4, 9, 9};
  EXPECT_EQ(IListExtensions::FindIndex(list, [](int v) { return v == 9; }), 1);
  EXPECT_EQ(IListExtensions::FindIndex(list, [](int v) { return v == 2; }), -1);
  std::vector<int> indices;
  // 4 passes, the 9 at index 1 fails and the walk stops there, so index 2 is never visited.
  EXPECT_FALSE(IListExtensions::TrueForAll(list, [&](int v, int i) {
    indices.push_back(i);
    return v < 9;
  }));
  EXPECT_THAT(indices, ElementsAre(0, 1));
  // The action would refuse any element, so true here means that it was not called.
  EXPECT_TRUE(IListExtensions::TrueForAll(std::vector<int>{}, [](int, int) { return false; }));
}

TEST(IListExtensions, EndOfTheListIsTheTopOfTheStack) {
  std::vector<std::string> list = {"a", "b", "c"};
  EXPECT_EQ(IListExtensions::Peek(list), "c");
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(IListExtensions::Pop(list), "c");
  EXPECT_THAT(list, ElementsAre("a", "b"));
  IListExtensions::Push(list, "x");
  EXPECT_THAT(list, ElementsAre("a", "b", "x"));
  EXPECT_FALSE(IListExtensions::IsEmpty(list));
}

TEST(IListExtensions, EmptyListsAreAssertedForPeekPopAndRandomItem) {
  engine::testing::TestWorld world;
  std::vector<int> empty;
  EXPECT_EQ(IListExtensions::Peek(empty), 0);
  EXPECT_EQ(IListExtensions::Pop(empty), 0);
  EXPECT_EQ(IListExtensions::RandomItem(empty), 0);
  // The three calls log one assertion each and still return 0, so the caller goes on after a
  // failure.
  EXPECT_EQ(world.log().Texts(engine::LogType::Assert).size(), 3u);
}

TEST(IListExtensions, RandomItemCoversTheWholeList) {
  engine::testing::TestWorld world;
  const std::vector<int> list = {10, 20, 30};
  std::set<int> seen;
  // With three equally likely items, the chance that 200 draws miss one is below 1e-34. The set
  // keeps its values sorted, so the expected order is fixed.
  for (int i = 0; i < 200; ++i) seen.insert(IListExtensions::RandomItem(list));
  EXPECT_THAT(seen, ElementsAre(10, 20, 30));
}

TEST(ArrayExtensions, AppendMakesANewArray) {
  const std::vector<int> original = {1, 2};
  EXPECT_THAT(ArrayExtensions::Append(original, 3), ElementsAre(1, 2, 3));
  EXPECT_THAT(ArrayExtensions::Append(original, std::vector<int>{3, 4}), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(original, ElementsAre(1, 2));
}

}  // namespace
