/*
 * Raises events whose handlers write down their name and the value they got, then compares the
 * whole list. An entry such as "a1" means that handler a saw the raise of 1, so one comparison
 * covers who was called, in what order and by which raise. Several tests change or destroy the
 * event from inside a handler, where the running raise must still finish over the handlers it
 * started with.
 */
#include "engine/core/multicast.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Borrows the vector, so calls has to outlive every raise that reaches the listener.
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
  // Declared before Add because the handler captures it by reference. The handler reads it only
  // during a raise, when the token has long been assigned.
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
  // The first raise still reaches second, though the list changed before its turn. The added
  // listener goes to the end, hence second2 before late2.
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "second2", "late2"}));
}

TEST(Multicast, RemovingTwiceAddedHandlerRemovesLastOccurrence) {
  std::vector<std::string> calls;
  Multicast<int> ev;
  Listener a{&calls, "a"}, b{&calls, "b"};
  ev.Add(&a, &Listener::On);
  ev.Add(&b, &Listener::On);
  ev.Add(&a, &Listener::On);
  // The list is a, b, a. Taking out the last a leaves a, b, whereas taking out the first would
  // give "b0", "a0".
  EXPECT_TRUE(ev.Remove(&a, &Listener::On));
  ev.Invoke(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b0"}));
  EXPECT_TRUE(ev.Remove(&a, &Listener::On));
  EXPECT_FALSE(ev.Remove(&a, &Listener::On));
  EXPECT_EQ(ev.Count(), 1u);
}

// Each change made by the first handler during a raise: that raise goes on over the handlers it
// began with, the next one sees the change.
TEST(Multicast, RaiseKeepsTheHandlersItBeganWith) {
  using Tokens = std::vector<Multicast<int>::Token>;
  struct Case {
    const char* name;
    std::function<void(Multicast<int>&, const Tokens&, Listener*)> change;
    std::vector<std::string> expected;  // raises of 1 and then 2
  };
  const std::vector<Case> cases = {
      {"remove a later one", [](auto& ev, auto& t, auto*) { ev.Remove(t[2]); }, {"a1", "b1", "c1", "a2", "b2"}},
      {"remove all of an object", [](auto& ev, auto&, auto* c) { ev.RemoveAllOf(c); }, {"a1", "b1", "c1", "a2", "b2"}},
      {"clear", [](auto& ev, auto&, auto*) { ev.Clear(); }, {"a1", "b1", "c1"}},
      {"remove, then raise inside the raise",
       [](auto& ev, auto& t, auto*) {
         // The inner raise starts after b is gone and gives a9, c9. The outer one then goes on
         // with its old list and gives b1, c1.
         ev.Remove(t[1]);
         ev.Invoke(9);
       },
       {"a1", "a9", "c9", "b1", "c1", "a2", "c2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    Multicast<int> ev;
    Tokens tokens;
    Listener third{&calls, "c"};
    bool changed = false;
    tokens.push_back(ev.Add([&](int v) {
      calls.push_back("a" + std::to_string(v));
      // exchange returns the old flag, so the change runs once per case. Without it the nested
      // Invoke would call this handler again and never end.
      if (!std::exchange(changed, true)) c.change(ev, tokens, &third);
    }));
    tokens.push_back(ev.Add([&](int v) { calls.push_back("b" + std::to_string(v)); }));
    tokens.push_back(ev.Add(&third, &Listener::On));
    ev.Invoke(1);
    ev.Invoke(2);
    EXPECT_EQ(calls, c.expected);
  }
}

TEST(Multicast, HandlerMayDestroyItsEvent) {
  std::vector<std::string> calls;
  auto ev = std::make_unique<Multicast<int>>();
  ev->Add([&](int) {
    calls.push_back("first");
    // The event dies while its own Invoke is on the stack. The second handler must still run, so a
    // raise cannot depend on storage owned by the event.
    ev.reset();
  });
  ev->Add([&](int) { calls.push_back("second"); });
  ev->Invoke(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(Multicast, CopyKeepsHandlersAndTokensApart) {
  std::vector<std::string> calls;
  Multicast<int> ev;
  Listener a{&calls, "a"}, b{&calls, "b"};
  ev.Add(&a, &Listener::On);
  Multicast<int>::Token tb = ev.Add(&b, &Listener::On);
  Multicast<int> copy = ev;
  // A token given out by the original also finds the handler in the copy, yet b stays subscribed
  // in the original, as "b1" shows.
  EXPECT_TRUE(copy.Remove(tb));
  copy.Add(&b, &Listener::On);
  ev.Invoke(1);
  copy.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
  EXPECT_TRUE(copy.Remove(&a, &Listener::On));
  EXPECT_EQ(ev.Count(), 2u);
}

TEST(Multicast, EmptyRaiseDoesNothing) {
  Multicast<> ev;
  ev.Invoke();
  EXPECT_TRUE(ev.Empty());
}

}  // namespace
}  // namespace engine
