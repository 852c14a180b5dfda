#include "engine/core/multicast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void On(int v) { calls->push_back(name + std::to_string(v)); }
};

TEST(Multicast, RaisesInSubscriptionOrder) {
  std::vector<std::string> calls;
  Multicast<int> ev;
  Listener a{&calls, "a"}, b{&calls, "b"};
  ev.Add(&b, &Listener::On);
  ev.Add(&a, &Listener::On);
  ev.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"b1", "a1"}));
}

TEST(Multicast, ChangesDuringRaiseApplyFromNextRaise) {
  std::vector<std::string> calls;
  Multicast<int> ev;
  Listener late{&calls, "late"};
  Multicast<int>::Token self = 0;
  self = ev.Add([&](int v) {
    calls.push_back("first" + std::to_string(v));
    ev.Remove(self);
    ev.Add(&late, &Listener::On);
  });
  Listener second{&calls, "second"};
  ev.Add(&second, &Listener::On);
  ev.Invoke(1);
  ev.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "second2", "late2"}));
}

TEST(Multicast, RemovingTwiceAddedHandlerRemovesLastOccurrence) {
  std::vector<std::string> calls;
  Multicast<int> ev;
  Listener a{&calls, "a"}, b{&calls, "b"};
  ev.Add(&a, &Listener::On);
  ev.Add(&b, &Listener::On);
  ev.Add(&a, &Listener::On);
  EXPECT_TRUE(ev.Remove(&a, &Listener::On));
  ev.Invoke(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b0"}));
  EXPECT_TRUE(ev.Remove(&a, &Listener::On));
  EXPECT_FALSE(ev.Remove(&a, &Listener::On));
  EXPECT_EQ(ev.Count(), 1u);
}

TEST(Multicast, EmptyRaiseDoesNothing) {
  Multicast<> ev;
  ev.Invoke();
  EXPECT_TRUE(ev.Empty());
}

}  // namespace
}  // namespace engine
