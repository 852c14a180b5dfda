#include "engine/platform/detail/sdk_thread.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testing/log_capture.h"

namespace engine {
namespace {

// A notice that throws, whatever it throws, is logged and the thread goes on with the next one.
TEST(SdkThread, ANoticeThatThrowsIsLoggedAndTheNextOneRuns) {
  testing::LogCapture log;
  detail::SdkThread thread;
  bool ran = false;
  thread.Post(0, [] { throw std::runtime_error("no fill"); });
  thread.Post(0, [] { throw 7; });
  thread.Post(0, [&] { ran = true; });
  thread.Pump(1);
  thread.Settle();
  EXPECT_TRUE(ran);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"SDK: a notice failed: no fill",
                                                     "SDK: a notice failed: unknown exception"}));
}

}  // namespace
}  // namespace engine
