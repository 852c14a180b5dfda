/*
 * Runs callables through CallGuarded and compares its result and the captured log with what was
 * expected. A call that returns normally gives true and logs nothing; one that throws gives false
 * and leaves one exception message. Text and context may be plain values or callables that are
 * evaluated after the catch.
 */
#include "engine/core/guarded_call.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Speaker : public Behaviour {};

// What the log saw: level, text and context.
std::vector<std::string> Seen(const LogCapture& log) {
  // An entry reads like "Exception: boom | Parrot (Speaker)". Without a context nothing follows
  // the bar and its space.
  std::vector<std::string> out;
  for (const LogMessage& m : log.messages())
    out.push_back(std::string(LogTypeName(m.type)) + ": " + m.text + " | " + m.stack);
  return out;
}

TEST(CallGuarded, LogsWhatWasThrownWithTheContextAndReportsTheThrow) {
  struct Case {
    const char* name;
    std::function<void()> call;
    bool ran;
    std::vector<std::string> log;
  };
  // The fallback text is logged only when the thrown value is not a std::exception, as with 7;
  // otherwise the exception's own text wins.
  const Case cases[] = {
      {"a clean call", [] {}, true, {}},
      {"a std::exception", [] { throw std::runtime_error("boom"); }, false, {"Exception: boom | Parrot (Speaker)"}},
      {"anything else", [] { throw 7; }, false, {"Exception: HOOK: unknown | Parrot (Speaker)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per case keeps the log to that case's messages.
    TestWorld world;
    world.registry().Add<Speaker>("Speaker");
    Speaker* speaker = world.CreateWith<Speaker>("Parrot");
    EXPECT_EQ(CallGuarded(c.call, "HOOK: unknown", speaker), c.ran);
    EXPECT_EQ(Seen(world.log()), c.log);
  }
}

TEST(CallGuarded, ReadsALazyTextAndContextOnlyOnceSomethingWasCaught) {
  TestWorld world;
  world.registry().Add<Speaker>("Speaker");
  Speaker* speaker = world.CreateWith<Speaker>("Parrot");
  int texts = 0;
  int contexts = 0;
  auto text = [&] { return "built " + std::to_string(++texts); };
  // The handle is read inside the context callable, after the throw. It gives null once the object
  // is destroyed, whereas the raw pointer would still look usable.
  Ref<Speaker> handle(speaker);
  auto context = [&] {
    ++contexts;
    return handle.get();
  };
  EXPECT_TRUE(CallGuarded([] {}, text, context));
  EXPECT_EQ(texts + contexts, 0);
  // The call destroys its own object before it throws: the context reads as none, never dangles.
  EXPECT_FALSE(CallGuarded([&] {
    DestroyImmediate(&speaker->gameObject());
    throw 1;
  }, text, context));
  // "built 1" shows that the text callable ran once for this failure and not at all for the
  // earlier success.
  EXPECT_THAT(Seen(world.log()), ElementsAre("Exception: built 1 | "));
}

TEST(CallGuarded, WithoutContextLogsAlone) {
  TestWorld world;
  EXPECT_FALSE(CallGuarded([] { throw std::logic_error("plain"); }, "unused"));
  EXPECT_THAT(Seen(world.log()), ElementsAre("Exception: plain | "));
  world.log().Clear();
  EXPECT_TRUE(CallGuarded([] {}, "unused"));
  EXPECT_THAT(world.log().messages(), IsEmpty());
}

}  // namespace
}  // namespace engine::testing
