/*
 * Feeds tilt vectors to an Accelerometer through Set and reads them back through acceleration(),
 * while a LogCapture records what it reports. A present sensor starts at (0, 0, -1) and keeps the
 * last finite vector it was given. An absent one, built with false, stays at zero and answers a
 * tilt with a warning.
 */
#include "engine/platform/accelerometer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Accelerometer, StartsFlatAndTakesTilt) {
  testing::LogCapture log;
  Accelerometer accelerometer;
  EXPECT_TRUE(accelerometer.present());
  EXPECT_EQ(accelerometer.acceleration(), Vector3(0, 0, -1));
  accelerometer.Set({0.5f, -0.25f, -0.8f});
  EXPECT_EQ(accelerometer.acceleration(), Vector3(0.5f, -0.25f, -0.8f));
  EXPECT_THAT(log.messages(), IsEmpty());
}

TEST(Accelerometer, NonFiniteTiltIsIgnored) {
  testing::LogCapture log;
  Accelerometer accelerometer;
  accelerometer.Set({0.5f, 0, -1});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // One non-finite component is enough to reject the whole vector, so the earlier (0.5, 0, -1)
  // stays and each of the three calls logs its own warning.
  for (Vector3 bad : {Vector3(nan, 0, 0), Vector3(0, inf, 0), Vector3(0, 0, -inf)}) accelerometer.Set(bad);
  EXPECT_EQ(accelerometer.acceleration(), Vector3(0.5f, 0, -1));
  EXPECT_EQ(log.Texts(LogType::Warning).size(), 3u);
}

TEST(Accelerometer, AbsentSensorReadsZero) {
  testing::LogCapture log;
  Accelerometer accelerometer(false);
  EXPECT_FALSE(accelerometer.present());
  EXPECT_EQ(accelerometer.acceleration(), Vector3::zero());
  accelerometer.Set({1, 0, 0});
  EXPECT_EQ(accelerometer.acceleration(), Vector3::zero());
  EXPECT_THAT(log.Texts(LogType::Warning), ElementsAre("ACCELEROMETER: the device has none; tilt ignored"));
}

}  // namespace
}  // namespace engine
