// RoutineDeadlines: the timed waits of the routine scheduler as a binary heap ordered by
// deadline, so that a frame pops only the waits that are over. Items are never removed early: a
// wait replaced or closed leaves a stale item that the scheduler skips by its ticket. Shown by
// tests/routine_order_test.cpp.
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
  void Push(double until, WaitTicket wait);
  // Moves every item whose deadline is at or before `now` to the end of `out`.
  void PopDue(double now, std::vector<WaitTicket>& out);
  void Clear() { items_.clear(); }
  bool empty() const { return items_.empty(); }

 private:
  struct Item {
    double until;
    WaitTicket wait;
  };
  std::vector<Item> items_;
};

}  // namespace engine::detail
