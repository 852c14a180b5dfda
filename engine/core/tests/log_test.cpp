/*
 * Sends messages through the Debug functions and ENGINE_ASSERT while a TestWorld is alive and
 * compares what arrives. One message is watched on two routes: a subscriber added to the log of
 * the world's context, and the capture behind world.log(), which is read afterwards. The assertion
 * is tried inside a lambda that returns early, because its result is used as a condition.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

class Speaker : public Behaviour {};

TEST(Log, EveryMessageReachesEverySubscriberInOrderWithItsLevelAndContext) {
  TestWorld world;
  world.registry().Add<Speaker>("Speaker");
  std::vector<std::string> seen;
  // seen is captured by reference and must outlive the world's log calls. A message without a
  // context leaves the last part empty, as in "Log: plain | ".
  world.context().log().messageReceived.Add(
      [&](const LogMessage& m) { seen.push_back(std::string(LogTypeName(m.type)) + ": " + m.text + " | " + m.stack); });
  Speaker* speaker = world.CreateWith<Speaker>("Parrot");
  Debug::Log("plain");
  Debug::LogWarning("careful", speaker);
  Debug::LogError("broken", &speaker->gameObject());
  Debug::LogException(std::runtime_error("thrown"), speaker);
  EXPECT_EQ(seen, (std::vector<std::string>{"Log: plain | ", "Warning: careful | Parrot (Speaker)",
                                            "Error: broken | Parrot", "Exception: thrown | Parrot (Speaker)"}));
  EXPECT_EQ(world.log().Texts(), (std::vector<std::string>{"plain", "careful", "broken", "thrown"}));
  EXPECT_EQ(world.log().Errors(), (std::vector<std::string>{"broken", "thrown"}));
  EXPECT_TRUE(world.log().Contains("careful"));
}

TEST(Log, AssertLogsWhereItFailedAndLetsTheCallerReturn) {
  TestWorld world;
  auto guarded = [](int* p) {
    if (!ENGINE_ASSERT(p != nullptr, "no target")) return -1;
    return *p;
  };
  int v = 4;
  EXPECT_EQ(guarded(&v), 4);
  EXPECT_TRUE(world.log().messages().empty());
  EXPECT_EQ(guarded(nullptr), -1);
  ASSERT_EQ(world.log().messages().size(), 1u);
  EXPECT_EQ(world.log().messages()[0].type, LogType::Assert);
  // rfind with start 0 can match only at the front, so a result of 0 means the text begins with
  // this prefix.
  EXPECT_EQ(world.log().messages()[0].text.rfind("ASSERT: no target (", 0), 0u);
  EXPECT_NE(world.log().messages()[0].text.find("log_test.cpp:"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
