/*
 * Feeds RoutineDeadlines scripted pushes and pops and checks which tickets each pop hands out.
 * Each case runs its steps on a fresh object, with pop times that never go backwards. A deadline
 * must come out at the first pop whose time has reached it, and once only.
 */
#include "engine/core/detail/routine_deadlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace engine::detail {
namespace {

// Push `until` under id `slot`, or (pop) take what is due at `until` and expect `due` (any order).
struct DeadlineStep {
  // Chooses how the other two fields are read: a push takes its one slot from due[0], a pop
  // compares the whole list.
  bool pop;
  double until;
  std::vector<std::size_t> due;
};

DeadlineStep Push(std::size_t slot, double until) { return {false, until, {slot}}; }
DeadlineStep Pop(double now, std::vector<std::size_t> due) { return {true, now, std::move(due)}; }

struct DeadlineCase {
  const char* name;
  std::vector<DeadlineStep> steps;
};

class Deadlines : public ::testing::TestWithParam<DeadlineCase> {};

TEST_P(Deadlines, ComeDueAtTheFirstPopAtOrAfterThem) {
  RoutineDeadlines deadlines;
  int step = 0;
  for (const DeadlineStep& s : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(step++));
    if (!s.pop) {
      // The ticket is the slot plus 100, so tickets paired with the wrong slot would show.
      deadlines.Push(s.until, {s.due[0], s.due[0] + 100});
      continue;
    }
    std::vector<WaitTicket> out;
    deadlines.PopDue(s.until, out);
    std::vector<std::size_t> slots;
    for (const WaitTicket& w : out) {
      EXPECT_EQ(w.ticket, w.slot + 100);
      slots.push_back(w.slot);
    }
    // The slots are sorted before the comparison, so the lists in the cases must be ascending.
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, s.due);
  }
}

constexpr double kNever = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Routine, Deadlines,
    ::testing::Values(
        DeadlineCase{"AtTheDeadlineItself", {Push(1, 0.5), Pop(0.49, {}), Pop(0.5, {1}), Pop(0.6, {})}},
        DeadlineCase{"SameBucketOneAtATime",
                     {Push(1, 1.001), Push(2, 1.009), Pop(1.005, {1}), Pop(1.008, {}), Pop(1.01, {2})}},
        DeadlineCase{"AlreadyPastIsDueNext", {Pop(2, {}), Push(1, -1), Push(2, 1.5), Pop(2, {1, 2})}},
        DeadlineCase{"BeyondTheRingJoinsItInTime",
                     {Push(1, 10), Push(2, 100), Push(3, 4.5), Pop(4.4, {}), Pop(4.5, {3}), Pop(9.99, {}),
                      Pop(10, {1}), Pop(99.9, {}), Pop(100, {2})}},
        DeadlineCase{"AJumpLongerThanTheRing",
                     {Push(1, 0.5), Push(2, 3.9), Push(3, 7), Push(4, 20), Push(5, 60), Pop(50, {1, 2, 3, 4}),
                      Pop(59, {}), Pop(61, {5})}},
        DeadlineCase{"PushedAfterAJump", {Pop(30, {}), Push(1, 30.5), Push(2, 33), Push(3, 40), Pop(33, {1, 2}),
                                          Pop(39.9, {}), Pop(40, {3})}},
        DeadlineCase{"NeverComes", {Push(1, kNever), Push(2, 1), Pop(1e12, {2}), Pop(1e15, {})}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoutineDeadlinesTest, EmptyOnlyWhenEveryItemWasTakenOrCleared) {
  RoutineDeadlines deadlines;
  EXPECT_TRUE(deadlines.empty());
  deadlines.Push(1, {1, 1});
  deadlines.Push(100, {2, 2});
  std::vector<WaitTicket> out;
  deadlines.PopDue(1, out);
  EXPECT_FALSE(deadlines.empty());
  deadlines.Clear();
  EXPECT_TRUE(deadlines.empty());
  // PopDue appends to the vector. The size stays 1, from the pop at time 1, because Clear dropped
  // the item due at 100.
  deadlines.PopDue(200, out);
  EXPECT_EQ(out.size(), 1u);
}

}  // namespace
}  // namespace engine::detail
