/*
 * Tests the ListExtensions helpers: emptiness, membership, random picks, shuffling, and enum
 * lookup by value or text. The random parts are checked by statistics, with enough runs that a
 * chance failure is very unlikely. The enum tests first create a world whose type registry knows
 * Speed, because the helpers look enums up in the current registry, and keep it alive while they
 * call them.
 */
#include "foundation/general/list_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/test_world.h"

namespace {

using Quor_common::General::Extentions::ListExtensions;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Declared and registered out of numeric order (2, -1, 5), so GetValues has to sort to pass.
enum class Speed { Slow = 2, Stopped = -1, Fast = 5 };
// Left out of the registry on purpose, for the test of the assert.
enum class Unlisted { A };

engine::testing::TestWorld MakeWorld() {
  return engine::testing::TestWorld({.registerTypes = [](engine::TypeRegistry& r) {
    r.Enum<Speed>("Speed", {{"Slow", Speed::Slow}, {"Stopped", Speed::Stopped}, {"Fast", Speed::Fast}});
  }});
}

TEST(ListExtensions, NullOrEmptyMembershipAndAddTo) {
  // A typed pointer is needed: the template deduces the collection type from it, which a bare
  // nullptr does not allow.
  const std::vector<int>* none = nullptr;
  std::vector<int> list;
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty(none));
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&list));
  EXPECT_EQ(ListExtensions::AddTo(7, list), 7);
  EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&list));
  // AddTo inserts at end(), which appends to a vector and is only a position hint for a set, so
  // one helper serves both.
  std::set<std::string> names;
  EXPECT_EQ(ListExtensions::AddTo(std::string("a"), names), "a");
  EXPECT_EQ(names.count("a"), 1u);

  const std::array<std::string, 2> array = {"x", "y"};
  EXPECT_TRUE(ListExtensions::IsOneOf(std::string("y"), array));
  EXPECT_FALSE(ListExtensions::IsOneOf(std::string("Y"), array));
  EXPECT_TRUE(ListExtensions::IsOneOf(7, list));
  EXPECT_FALSE(ListExtensions::IsOneOf(8, list));
}

TEST(ListExtensions, GetRandomItemGivesTheDefaultWithoutElements) {
  engine::testing::TestWorld world;
  const std::vector<std::string> empty;
  const std::vector<std::string>* none = nullptr;
  const std::vector<std::string> one = {"only"};
  struct Case {
    const char* name;
    const std::vector<std::string>* list;
    std::string expected;
  };
  // With one element the draw is Range(0, 1), whose upper bound is excluded, so the index can only
  // be 0.
  for (const Case& c : {Case{"absent", none, ""}, Case{"empty", &empty, ""}, Case{"one", &one, "only"}})
    EXPECT_EQ(ListExtensions::GetRandomItem(c.list), c.expected) << c.name;
  // For pointer elements the default value is null.
  const std::vector<int*> noObjects;
  EXPECT_EQ(ListExtensions::GetRandomItem(&noObjects), nullptr);
}

TEST(ListExtensions, GetRandomItemReachesEveryIndex) {
  engine::testing::TestWorld world;
  const std::vector<int> list = {10, 20, 30};
  std::set<int> seen;
  // The chance that 200 uniform draws miss a given element is (2/3)^200, about 10^-35.
  for (int i = 0; i < 200; ++i) seen.insert(ListExtensions::GetRandomItem(&list));
  EXPECT_THAT(seen, ElementsAre(10, 20, 30));
}

TEST(ListExtensions, ShuffleOfNoOrOneElementLeavesTheList) {
  for (const std::vector<int>& start : {std::vector<int>{}, std::vector<int>{4}}) {
    std::vector<int> list = start;
    // The loop in Shuffle runs only while n > 1, so neither list causes a draw.
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, start);
  }
}

// Two elements swap about half the time; three give every order about as often (an
// off-by-one in the draw would never leave an element in place, or favour some orders).
TEST(ListExtensions, ShuffleGivesEveryOrderAboutEquallyOften) {
  constexpr int kRuns = 6000;
  struct Case {
    std::vector<int> start;
    std::size_t orders;
  };
  for (const Case& c : {Case{{1, 2}, 2}, Case{{1, 2, 3}, 6}}) {
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < kRuns; ++i) {
      std::vector<int> list = c.start;
      ListExtensions::Shuffle(list);
      ++counts[list];
    }
    // Every possible order must turn up: 2 for two elements, 3! = 6 for three.
    ASSERT_EQ(counts.size(), c.orders) << c.start.size() << " elements";
    const double expected = static_cast<double>(kRuns) / static_cast<double>(c.orders);
    for (const auto& [order, count] : counts) {
      EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), c.start.begin()));
      // For three elements 1000 runs per order are expected, give or take 150. The standard
      // deviation is about 29, so the limit lies some five deviations out.
      EXPECT_NEAR(count, expected, expected * 0.15) << c.start.size() << " elements";
    }
  }
}

TEST(ListExtensions, GetValuesAscendingByValue) {
  auto world = MakeWorld();
  EXPECT_THAT(ListExtensions::GetValues<Speed>(), ElementsAre(Speed::Stopped, Speed::Slow, Speed::Fast));
}

TEST(ListExtensions, TryParse2TakesNamesCaseSensitiveAndNumbers) {
  auto world = MakeWorld();
  struct Case {
    const char* text;
    bool ok;
    Speed value;
  };
  // "9" names no enumerator but is an integer that fits the underlying int, so it parses. "5x"
  // fails because parsing stops before the x, and " Fast" because leading spaces are not skipped.
  for (const Case& c : {Case{"Fast", true, Speed::Fast}, Case{"Stopped", true, Speed::Stopped},
                        Case{"fast", false, Speed{}}, Case{"2", true, Speed::Slow}, Case{"-1", true, Speed::Stopped},
                        Case{"9", true, static_cast<Speed>(9)}, Case{"", false, Speed{}}, Case{"5x", false, Speed{}},
                        Case{" Fast", false, Speed{}}}) {
    // Starts as Slow so that a failed parse is seen to reset it to Speed{}, which is 0 and matches
    // no enumerator.
    Speed value = Speed::Slow;
    EXPECT_EQ(ListExtensions::TryParse2(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

TEST(ListExtensions, UnregisteredEnumIsAnAssertAndGivesNothing) {
  auto world = MakeWorld();
  Unlisted value{};
  EXPECT_FALSE(ListExtensions::TryParse2("A", value));
  EXPECT_TRUE(ListExtensions::GetValues<Unlisted>().empty());
  // One message per call: TryParse2 and GetValues each go through FindEnum, which asserts.
  EXPECT_THAT(world.log().Errors(),
              ElementsAre(HasSubstr("ListExtensions: the enum is not registered"),
                          HasSubstr("ListExtensions: the enum is not registered")));
}

}  // namespace
