/*
 * Runs one small call per engine service from a shared table, first with no Context and then
 * inside one. Without it each call must log an assertion naming its service; with it none may.
 * Logging itself is checked to need no context.
 */
#include "engine/core/current.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/context.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The service text must match the start of the logged assertion, since the test appends the rest
// of the message to it.
struct ServiceCall {
  const char* service;
  std::function<void()> call;
};

const ServiceCall kCalls[] = {
    {"World", [] { GameObject::Create("Stray"); }},
    {"TypeRegistry", [] { Types().Find("Transform"); }},
    {"SceneSystem", [] { SceneManager::GetActiveScene(); }},
    {"TimeState", [] { Time::time(); }},
    {"RandomState", [] { Random::value(); }},
    {"DeviceState", [] { Screen::width(); }},
    {"ResourceCache", [] { Resources::Load<TextAsset>("missing"); }},
};

TEST(Current, AServiceCalledWithoutAContextIsAnAssertion) {
  for (const ServiceCall& c : kCalls) {
    // A fresh capture for each call keeps an earlier service's assertion from satisfying a later
    // check.
    testing::LogCapture log;
    c.call();
    EXPECT_THAT(log.Texts(LogType::Assert),
                Contains(HasSubstr(std::string(c.service) + ": used without an engine context")))
        << c.service;
  }
}

TEST(Current, TheLoggerAloneWorksWithoutAContext) {
  testing::LogCapture log;
  Debug::Log("plain");
  EXPECT_THAT(log.Texts(), ElementsAre("plain"));
}

TEST(Current, WithAContextTheCallsAreServedQuietly) {
  Context context{ContextOptions{}};
  testing::LogCapture log;
  for (const ServiceCall& c : kCalls) c.call();
  // Only assertions are checked, so other log entries, for instance about the missing asset, would
  // not fail this.
  EXPECT_TRUE(log.Texts(LogType::Assert).empty()) << ::testing::PrintToString(log.Texts());
}

}  // namespace
}  // namespace engine
