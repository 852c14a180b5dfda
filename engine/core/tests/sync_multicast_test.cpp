#include "engine/core/sync_multicast.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(SyncMulticast, HandlerMayChangeItsEventDuringTheRaise) {
  SyncMulticast<int> event;
  std::vector<int> seen;
  SyncMulticast<int>::Token self = 0;
  self = event.Add([&](int v) {
    seen.push_back(v);
    event.Remove(self);                               // would deadlock if the raise held the lock
    event.Add([&](int w) { seen.push_back(w * 10); });  // from the next raise on
  });
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 20}));
  EXPECT_EQ(event.Count(), 1u);
}

// An SDK thread raises while the main thread subscribes and unsubscribes: every raise sees a
// whole list (the sanitizers show a torn one).
TEST(SyncMulticast, RaisesOnOneThreadWhileAnotherAddsAndRemoves) {
  SyncMulticast<> event;
  std::atomic<int> calls{0};
  event.Add([&] { calls.fetch_add(1); });
  std::atomic<bool> done{false};
  std::thread sdk([&] {
    while (!done.load()) event.Invoke();
  });
  for (int i = 0; i < 2000; ++i) {
    auto token = event.Add([&] { calls.fetch_add(1); });
    event.Remove(token);
  }
  done.store(true);
  sdk.join();
  const int before = calls.load();
  event.Invoke();
  EXPECT_EQ(calls.load(), before + 1);
  EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace engine
