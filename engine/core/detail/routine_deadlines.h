// RoutineDeadlines: the timed waits of the routine scheduler on one clock, bucketed by deadline
// (a ring of 1/64 s buckets spanning 4 s, and a heap for later deadlines), so that a frame reads
// only the buckets its time reached. Items are never removed early: a wait replaced or closed
// leaves a stale item that the scheduler skips by its ticket. Shown by routine_deadlines_test.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// One wait of one routine: its slot in the scheduler's list and the ticket of that wait there.
struct WaitTicket {
  std::size_t slot = 0;
  std::uint64_t ticket = 0;
};

class RoutineDeadlines {
 public:
  RoutineDeadlines();

  // `until` is a number (never NaN); one already past is due at the next PopDue.
  void Push(double until, WaitTicket wait);
  // Moves every item whose deadline is at or before `now` to the end of `out`, in no set order.
  void PopDue(double now, std::vector<WaitTicket>& out);
  void Clear();
  bool empty() const { return count_ == 0; }

 private:
  struct Item {
    double until;
    WaitTicket wait;
  };
  static constexpr std::int64_t kBuckets = 256;  // a power of two
  static constexpr double kPerSecond = 64;       // buckets per second of the clock (a power of two)

  void Place(const Item& item);
  bool InRing(double until) const;

  std::vector<std::vector<Item>> ring_;
  std::vector<Item> later_;  // heap, earliest first: deadlines beyond the ring
  std::int64_t cursor_ = 0;  // the first bucket that may hold an item
  std::size_t count_ = 0;
};

}  // namespace engine::detail
