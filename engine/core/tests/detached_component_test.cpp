// Calls on a behaviour that was never attached to an object are refused with an assertion.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Adds nothing to Behaviour, so the calls below run the base's own code. The test makes it as a
// plain local, and no object ever takes it in.
class Loose : public Behaviour {};

// Never ends by itself, so an invalid handle from StartCoroutine means the start was refused, not
// that the routine had already finished.
Routine Forever() {
  for (;;) co_await NextFrame();
}

// One refused call. The name must be spelled as in the assertion text, and the function itself
// checks the value returned or the exception thrown.
struct Call {
  const char* name;
  std::function<void(Loose&)> call;
};

TEST(DetachedComponent, CallsThatNeedTheObjectAreRefusedWithAnAssertion) {
  TestWorld world;
  const Call calls[] = {
      {"SetEnabled", [](Loose& b) { b.SetEnabled(false); EXPECT_TRUE(b.enabled()); }},
      {"StartCoroutine", [](Loose& b) { EXPECT_FALSE(b.StartCoroutine(Forever()).valid()); }},
      {"GetComponent", [](Loose& b) { EXPECT_EQ(b.GetComponent<Transform>(), nullptr); }},
      {"GetComponents", [](Loose& b) { EXPECT_TRUE(b.GetComponents<Transform>().empty()); }},
      {"GetComponentInChildren", [](Loose& b) { EXPECT_EQ(b.GetComponentInChildren<Transform>(), nullptr); }},
      {"GetComponentsInChildren", [](Loose& b) { EXPECT_TRUE(b.GetComponentsInChildren<Transform>().empty()); }},
      {"GetComponentInParent", [](Loose& b) { EXPECT_EQ(b.GetComponentInParent<Transform>(), nullptr); }},
      {"tag", [](Loose& b) { EXPECT_EQ(b.tag(), ""); }},
      {"CompareTag", [](Loose& b) { EXPECT_FALSE(b.CompareTag("Untagged")); }},
      {"gameObject", [](Loose& b) { EXPECT_THROW(b.gameObject(), DetachedComponentError); }},
      {"transform", [](Loose& b) { EXPECT_THROW(b.transform(), DetachedComponentError); }},
  };
  for (const Call& c : calls) {
    Loose loose;
    // Without this, assertions from earlier rows would add up and the one-element lists below
    // would not match.
    world.log().Clear();
    c.call(loose);
    // The colon ends the name, so "GetComponent: " is not satisfied by a message about
    // GetComponents. The single matcher also demands exactly one assertion for the call.
    EXPECT_THAT(world.log().Texts(LogType::Assert), ElementsAre(HasSubstr(std::string(c.name) + ": ")))
        << c.name;
    EXPECT_THAT(world.log().Texts(LogType::Assert), ElementsAre(HasSubstr("is not attached to an object"))) << c.name;
  }
}

TEST(DetachedComponent, ItIsNeitherActiveNorNamed) {
  TestWorld world;
  Loose loose;
  // These two queries have a neutral answer for a detached behaviour, so they must leave the log
  // empty.
  EXPECT_FALSE(loose.isActiveAndEnabled());
  EXPECT_EQ(loose.name(), "");
  EXPECT_TRUE(world.log().Texts().empty());
}

}  // namespace
}  // namespace engine::testing
