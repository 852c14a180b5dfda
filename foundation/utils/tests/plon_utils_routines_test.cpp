/*
 * Runs the AnimateByFunc coroutines on a host behaviour and steps the world by quarter seconds,
 * recording what each callback receives. The recorded lists show when calls begin, which values
 * they carry and when they end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/testing/test_world.h"
#include "foundation/utils/plon_utils.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Host : public engine::Behaviour {};

class PlonUtilsRoutines : public ::testing::Test {
 protected:
  std::vector<float> values;
  std::vector<std::pair<float, float>> pairs;
  engine::testing::TestWorld world;
  Host* host = world.CreateWith<Host>("Host");
};

TEST_F(PlonUtilsRoutines, CallsFromTheNextFrameUntilTheEndOnScaledTime) {
  engine::Coroutine l = host->StartCoroutine(PlonUtils::AnimateByFuncL(0.5f, [&](float p) { values.push_back(p); }));
  host->StartCoroutine(PlonUtils::AnimateByFuncLE(0.5f, [&](float p, float e) { pairs.emplace_back(p, e); }));
  EXPECT_THAT(values, IsEmpty()) << "the first call waits one frame";
  // Two frames fill the 0.5 seconds: elapsed 0.25 gives progress 0.5, then 0.5 gives 1. The other
  // two frames show that no call follows the end.
  world.StepFrames(4, 0.25f);
  EXPECT_THAT(values, ElementsAre(0.5f, 1.f));
  EXPECT_THAT(pairs, ElementsAre(std::pair(0.5f, 0.25f), std::pair(1.f, 0.5f)));
  EXPECT_FALSE(l.isRunning());
}

TEST_F(PlonUtilsRoutines, ElapsedFormFreezesWithTheTimeScale) {
  host->StartCoroutine(PlonUtils::AnimateByFuncE(0.5f, [&](float e) { values.push_back(e); }));
  world.Step(0.25f);
  engine::Time::SetTimeScale(0);
  // Frames still call back at scale 0, but elapsed time stays at 0.25, hence the two repeats.
  // Afterwards one frame reaches 0.5 and the last adds nothing.
  world.StepFrames(2, 0.25f);
  engine::Time::SetTimeScale(1);
  world.StepFrames(2, 0.25f);
  EXPECT_THAT(values, ElementsAre(0.25f, 0.25f, 0.25f, 0.5f));
}

TEST_F(PlonUtilsRoutines, NoCallForZeroOrNegativeTimeOrMissingCallback) {
  engine::Coroutine zero = host->StartCoroutine(PlonUtils::AnimateByFuncL(0, [&](float p) { values.push_back(p); }));
  host->StartCoroutine(PlonUtils::AnimateByFuncE(-1, [&](float e) { values.push_back(e); }));
  // An empty callback must end the coroutine without an error in the log.
  engine::Coroutine none = host->StartCoroutine(PlonUtils::AnimateByFuncLE(0.25f, {}));
  world.StepFrames(3, 0.25f);
  EXPECT_THAT(values, IsEmpty());
  EXPECT_FALSE(zero.isRunning());
  EXPECT_FALSE(none.isRunning());
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

}  // namespace
