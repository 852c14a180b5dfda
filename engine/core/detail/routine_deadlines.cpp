#include "engine/core/detail/routine_deadlines.h"

#include <algorithm>

namespace engine::detail {

namespace {
// std heaps keep the greatest item first: the earliest deadline is the "greatest".
constexpr auto kLater = [](const auto& a, const auto& b) { return a.until > b.until; };
}  // namespace

void RoutineDeadlines::Push(double until, WaitTicket wait) {
  items_.push_back({until, wait});
  std::push_heap(items_.begin(), items_.end(), kLater);
}

void RoutineDeadlines::PopDue(double now, std::vector<WaitTicket>& out) {
  while (!items_.empty() && items_.front().until <= now) {
    out.push_back(items_.front().wait);
    std::pop_heap(items_.begin(), items_.end(), kLater);
    items_.pop_back();
  }
}

}  // namespace engine::detail
