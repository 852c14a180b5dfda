/*
 * Tests curve evaluation, key insertion and the JSON form, which is read both directly and as a
 * component field in scene data. Evaluation runs from a table with one test per row; the rest are
 * single tests. The expected values are fixed numbers, so a change to interpolation or wrapping
 * shows up here.
 */
#include "engine/anim/animation_curve.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/anim/detail/curve_json.h"
#include "engine/anim/tests/anim_fixture.h"

namespace engine::testing {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct EvalCase {
  const char* name;
  AnimationCurve curve;
  float time;
  float expected;
};

class CurveEvaluate : public ::testing::TestWithParam<EvalCase> {};

TEST_P(CurveEvaluate, GivesValue) {
  const EvalCase& c = GetParam();
  EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
}

// The range is 2 long. Loop shifts by 2, so 3.5 becomes 1.5 and gives 0.5, and 0.5 becomes 2.5 and
// gives 1.5. PingPong folds back at 3, so 3.5 becomes 2.5 and gives 1.5; 5.5 is a full round of 4
// past 1.5 and gives 0.5.
AnimationCurve Wrapped(WrapMode pre, WrapMode post) {
  AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);  // value = time - 1 on [1, 3]
  curve.preWrapMode = pre;
  curve.postWrapMode = post;
  return curve;
}

// Easing at 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. In the Hermite row both values are 0,
// so only the out tangent counts: 4 * (0.125 - 0.5 + 0.5) = 0.5. An infinite tangent on either
// side of a segment holds the left key's value until the next key's time.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveEvaluate,
    ::testing::Values(
        EvalCase{"NoKeysIsZero", AnimationCurve(), 3, 0},
        EvalCase{"OneKeyEverywhere", AnimationCurve({{2, 7, 0, 0}}), -5, 7},
        EvalCase{"LinearMidway", AnimationCurve::Linear(0, 10, 2, 20), 0.5f, 12.5f},
        EvalCase{"LinearClampsAfter", AnimationCurve::Linear(0, 10, 2, 20), 9, 20},
        EvalCase{"EaseInOutIsSlowAtTheStart", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        EvalCase{"EaseInOutHalfway", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        EvalCase{"ConstantHolds", AnimationCurve::Constant(0, 4, 3), 2.5f, 3},
        EvalCase{"HermiteUsesTangents", AnimationCurve({{0, 0, 0, 4}, {1, 0, 0, 0}}), 0.5f, 0.5f},
        EvalCase{"InfiniteOutTangentSteps", AnimationCurve({{0, 1, 0, kInf}, {1, 5, 0, 0}}), 0.99f, 1},
        EvalCase{"InfiniteInTangentSteps", AnimationCurve({{0, 1, 0, 0}, {1, 5, kInf, 0}}), 0.5f, 1},
        EvalCase{"StepReachesTheNextKeyAtItsTime", AnimationCurve({{0, 1, 0, kInf}, {1, 5, 0, 0}, {2, 9, 0, 0}}), 1, 5},
        EvalCase{"UnsortedKeysAreSorted", AnimationCurve({{2, 20, 0, 0}, {0, 0, 0, 0}}), 2, 20},
        EvalCase{"ClampBefore", Wrapped(WrapMode::ClampForever, WrapMode::ClampForever), -4, 0},
        EvalCase{"LoopAfter", Wrapped(WrapMode::ClampForever, WrapMode::Loop), 3.5f, 0.5f},
        EvalCase{"LoopBefore", Wrapped(WrapMode::Loop, WrapMode::ClampForever), 0.5f, 1.5f},
        EvalCase{"PingPongAfterComesBack", Wrapped(WrapMode::ClampForever, WrapMode::PingPong), 3.5f, 1.5f},
        EvalCase{"PingPongSecondRoundGoesUpAgain", Wrapped(WrapMode::ClampForever, WrapMode::PingPong), 5.5f, 0.5f},
        EvalCase{"OnceClampsLikeClampForever", Wrapped(WrapMode::Once, WrapMode::Once), 7, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
  AnimationCurve curve;
  // AddKey returns the index the key lands on, so 0 comes back again for the earlier time; -1
  // means that the time is taken and the old value stays.
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(1, 99), -1);
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_EQ(curve.keys()[1].value, 10);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 15);
}

TEST(AnimationCurveJson, ReadsKeysTangentsAndWraps) {
  AnimationCurve curve;
  std::string error;
  ASSERT_TRUE(detail::ReadCurveJson(
      nlohmann::json::parse(R"({"keys": [[0, 1, 0, "Infinity"], [1, 5], [2, 9, 0, 0]], "postWrap": "Loop"})"), curve,
      error))
      << error;
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_EQ(curve.keys()[0].outTangent, kInf);
  EXPECT_EQ(curve.postWrapMode, WrapMode::Loop);
  EXPECT_EQ(curve.preWrapMode, WrapMode::ClampForever);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
  // 2.5 is 0.5 past the end at 2, so it wraps to 0.5, where the infinite out tangent still holds
  // 1.
  EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 1) << "loops back onto the step";
}

TEST(AnimationCurveJson, RejectsMalformedCurvesAndLeavesTheOldOne) {
  const std::pair<const char*, const char*> cases[] = {
      {R"([[0, 1]])", "a curve needs"},
      {R"({"keys": [[0]]})", "keys[0]: expected [time, value]"},
      {R"({"keys": [[0, 1, "steep", 0]]})", "keys[0]"},
      {R"({"keys": [], "postWrap": "Bounce"})", "postWrap: unknown wrap mode \"Bounce\""},
      {R"({"keys": [], "speed": 2})", "unknown curve key 'speed'"},
  };
  for (const auto& [text, message] : cases) {
    // 42 marks the old curve: reading it back afterwards shows that a failed read wrote nothing.
    AnimationCurve curve = AnimationCurve::Constant(0, 1, 42);
    std::string error;
    EXPECT_FALSE(detail::ReadCurveJson(nlohmann::json::parse(text), curve, error)) << text;
    EXPECT_THAT(error, ::testing::HasSubstr(message)) << text;
    EXPECT_EQ(curve.Evaluate(0.5f), 42) << text;
  }
}

// A component with a curve field, as game code declares them.
class Fader : public Behaviour {
 public:
  AnimationCurve fade = AnimationCurve::Constant(0, 1, 1);
};

TEST(AnimationCurveField, LoadsFromSceneDataAndReportsBadValuesByField) {
  ContentDir content;
  TestWorldOptions options = AnimWorld(content);
  // This replaces the registration that AnimWorld set, so the module's test types have to be
  // registered here again.
  options.registerTypes = [](TypeRegistry& r) {
    RegisterAnimTestTypes(r);
    r.Add<Fader>("Fader").Field("fade", &Fader::fade);
  };
  TestWorld world(options);
  BuildResult built = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Good", "components": [{"type": "Fader", "fields": {"fade": {"keys": [[0, 0], [2, 1]]}}}]},
    {"id": 2, "name": "Bad", "components": [{"type": "Fader", "fields": {"fade": {"keys": 3}}}]}]})");
  ASSERT_EQ(built.roots.size(), 2u);
  // Time 1 is halfway between the keys, hence 0.5. The second object's curve is refused, so its
  // field keeps the constant 1 from the class.
  EXPECT_FLOAT_EQ(built.roots[0]->GetComponent<Fader>()->fade.Evaluate(1), 0.5f);
  EXPECT_FLOAT_EQ(built.roots[1]->GetComponent<Fader>()->fade.Evaluate(0.5f), 1) << "the default stays";
  EXPECT_THAT(world.log().Errors(), ::testing::ElementsAre(::testing::AllOf(
                                        ::testing::HasSubstr("Bad (Fader).fade"), ::testing::HasSubstr("a curve needs"))));
}

}  // namespace
}  // namespace engine::testing
