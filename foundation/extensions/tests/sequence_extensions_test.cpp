/*
 * Exercises the IEnumerableExtensions helpers and the UglySpan view on vectors and lists. The
 * first two tests check what searching, counting and walking give, including for sequences without
 * elements. The span tests walk each view twice, through its iterators and through ToArray, so
 * both paths must agree. Refused ranges are checked through a log capture that must exist before
 * the spans are built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "engine/testing/log_capture.h"
#include "foundation/extensions/ienumerable_extensions.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct Item {
  std::string name;
  int weight;
};

TEST(IEnumerableExtensions, FindGivesTheFirstMatchOrTheDefault) {
  const std::vector<Item> items = {{"a", 1}, {"b", 5}, {"c", 5}};
  Item found;
  EXPECT_TRUE(IEnumerableExtensions::Find(items, found, [](const Item& i) { return i.weight == 5; }));
  EXPECT_EQ(found.name, "b");
  found = {"stale", 9};
  EXPECT_FALSE(IEnumerableExtensions::Find(items, found, [](const Item& i) { return i.weight > 5; }));
  // A failed search must overwrite the output: the stale weight 9 becomes 0, the value of a
  // default Item.
  EXPECT_EQ(found.name, "");
  EXPECT_EQ(found.weight, 0);

  // "b" exists in items but is left out of the pointers, so the second search below must give
  // null.
  const std::vector<const Item*> pointers = {&items[0], &items[2]};
  EXPECT_EQ(IEnumerableExtensions::Find<const Item*>(pointers, [](const Item* i) { return i->name == "c"; }), &items[2]);
  EXPECT_EQ(IEnumerableExtensions::Find<const Item*>(pointers, [](const Item* i) { return i->name == "b"; }), nullptr);
}

TEST(IEnumerableExtensions, CountsWalksAndAllPass) {
  const std::list<int> values = {3, 8, 1, 8};
  EXPECT_EQ(IEnumerableExtensions::Count(values), 4);
  EXPECT_EQ(IEnumerableExtensions::Count(values, [](int v) { return v == 8; }), 2);
  EXPECT_FALSE(IEnumerableExtensions::IsEmpty(values));
  EXPECT_TRUE(IEnumerableExtensions::IsEmpty(std::vector<int>{}));
  std::vector<int> seen;
  IEnumerableExtensions::Foreach(values, [&](int v) { seen.push_back(v); });
  EXPECT_THAT(seen, ElementsAre(3, 8, 1, 8));

  int visited = 0;
  // The walk sees 3, 8 and 1, then stops, so the last 8 is never visited.
  EXPECT_FALSE(IEnumerableExtensions::TrueForAll(values, [&](int v) {
    ++visited;
    return v != 1;
  }));
  EXPECT_EQ(visited, 3) << "the walk stops at the first failure";
  // A predicate that rejects everything still passes without elements, because it is never called.
  EXPECT_TRUE(IEnumerableExtensions::TrueForAll(std::vector<int>{}, [](int) { return false; }));
}

TEST(UglySpan, YieldsPositionsFromToIncludedWithinTheSource) {
  const std::list<std::string> five = {"e0", "e1", "e2", "e3", "e4"};
  struct Case {
    int from, to;
    std::vector<std::string> elements;
  };
  // {3, 10} is cut at the last element, e4, while {5, 6} starts just past it and gives nothing.
  const Case cases[] = {
      {1, 3, {"e1", "e2", "e3"}}, {3, 10, {"e3", "e4"}}, {5, 6, {}}, {0, 0, {"e0"}}, {4, 4, {"e4"}}};
  for (const Case& c : cases) {
    const auto span = IEnumerableExtensions::Span(five, c.from, c.to);
    std::vector<std::string> walked(span.begin(), span.end());
    EXPECT_THAT(walked, ElementsAreArray(c.elements)) << c.from << ".." << c.to;
    EXPECT_THAT(span.ToArray<std::string>(), ElementsAreArray(c.elements)) << c.from << ".." << c.to;
  }
  const std::vector<int> empty;
  EXPECT_THAT(IEnumerableExtensions::Span(empty, 0, 2).ToArray<int>(), IsEmpty());
}

TEST(UglySpan, RefusedRangesAreAssertedAndYieldNothing) {
  engine::testing::LogCapture log;
  const std::vector<int> five = {0, 1, 2, 3, 4};
  struct Case {
    int from, to;
  };
  // The constructor turns each of these into 0..-1, so begin() is already done and equals end().
  for (const Case& c : {Case{2, 1}, Case{-1, 3}, Case{0, -1}}) {
    const UglySpan<std::vector<int>> span(five, c.from, c.to);
    EXPECT_EQ(span.begin(), span.end()) << c.from << ".." << c.to;
    EXPECT_THAT(span.ToArray<int>(), IsEmpty());
  }
  // One assert per constructed span; walking it or calling ToArray adds none.
  EXPECT_EQ(log.Texts(engine::LogType::Assert).size(), 3u);
}

}  // namespace
