#include "engine/core/detail/routine_deadlines.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
// std heaps keep the greatest item first: the earliest deadline is the "greatest".
constexpr auto kLater = [](const auto& a, const auto& b) { return a.until > b.until; };
}  // namespace

RoutineDeadlines::RoutineDeadlines() : ring_(kBuckets) {}

bool RoutineDeadlines::InRing(double until) const {
  return until < static_cast<double>(cursor_ + kBuckets) / kPerSecond;
}

// Scaling by a power of two is exact, so an item due by `now` never lands past now's bucket.
void RoutineDeadlines::Place(const Item& item) {
  const std::int64_t bucket = std::max(static_cast<std::int64_t>(std::floor(item.until * kPerSecond)), cursor_);
  ring_[static_cast<std::size_t>(bucket & (kBuckets - 1))].push_back(item);
}

void RoutineDeadlines::Push(double until, WaitTicket wait) {
  ++count_;
  if (InRing(until)) {
    Place({until, wait});
    return;
  }
  later_.push_back({until, wait});
  std::push_heap(later_.begin(), later_.end(), kLater);
}

void RoutineDeadlines::PopDue(double now, std::vector<WaitTicket>& out) {
  if (count_ == 0) return;
  const std::int64_t from = cursor_;
  const std::int64_t to = std::max(static_cast<std::int64_t>(std::floor(now * kPerSecond)), cursor_);
  // Deadlines the ring now spans join it, at buckets this pass reads when they are due.
  const double ringEnd = static_cast<double>(to + kBuckets) / kPerSecond;
  while (!later_.empty() && later_.front().until < ringEnd) {
    Place(later_.front());
    std::pop_heap(later_.begin(), later_.end(), kLater);
    later_.pop_back();
  }
  for (std::int64_t b = from; b <= std::min(to, from + kBuckets - 1); ++b) {
    std::vector<Item>& bucket = ring_[static_cast<std::size_t>(b & (kBuckets - 1))];
    std::size_t kept = 0;
    for (const Item& item : bucket) {
      if (item.until <= now)
        out.push_back(item.wait);
      else
        bucket[kept++] = item;
    }
    count_ -= bucket.size() - kept;
    bucket.resize(kept);
  }
  cursor_ = to;
}

void RoutineDeadlines::Clear() {
  for (auto& bucket : ring_) bucket.clear();
  later_.clear();
  count_ = 0;
}

}  // namespace engine::detail
