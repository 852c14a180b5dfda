/*
 * Steps small worlds and counts the debug lines present at each Render to check how long a line
 * lives, then checks that a line's data is stored in the context it was drawn in and not shared
 * with another.
 */
#include "engine/core/debug_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

// Counts the debug lines a renderer would see, frame by frame.
class LineWatcher : public FrameSystem {
 public:
  std::vector<std::size_t> seen;
  void Render() override { seen.push_back(Current<DebugLines>().lines().size()); }
};

// Draws one line in its first Update.
class OneLine : public Behaviour {
 public:
  float duration = 0;

 protected:
  void Update() override {
    // One line per painter, so a later count shows that line's survival and not a redraw.
    if (drawn_) return;
    drawn_ = true;
    Debug::DrawLine({0, 0, 0}, {1, 2, 3}, Color::red(), duration);
  }

 private:
  bool drawn_ = false;
};

TEST(DebugLines, ALineLastsUntilTheFrameEndThatReachesItsExpiry) {
  struct Case {
    float duration;
    std::vector<std::size_t> seen;
  };
  // Zero, negative and NaN durations all last for the drawing frame alone. With 0.25 the expiry is
  // 0.1 + 0.25 = 0.35: the renders at 0.1 to 0.4 see the line, the frame end at 0.4 removes it,
  // and the render at 0.5 sees none.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Frames of 0.1 s; the line is drawn at 0.1 s.
  for (const Case& c : {Case{0, {1, 0, 0}}, Case{-1, {1, 0, 0}}, Case{nan, {1, 0, 0}}, Case{0.25f, {1, 1, 1, 1, 0}}}) {
    TestWorld world;
    world.registry().Add<OneLine>("OneLine");
    auto& watcher = world.context().AddOwnedSystem(std::make_unique<LineWatcher>());
    world.CreateWith<OneLine>("Painter")->duration = c.duration;
    world.StepFrames(static_cast<int>(c.seen.size()), 0.1f);
    EXPECT_EQ(watcher.seen, c.seen) << "duration " << c.duration;
  }
}

TEST(DebugLines, KeepsWhatWasDrawnInTheCurrentContext) {
  TestWorld world;
  Debug::DrawLine({1, 0, 0}, {0, 1, 0}, {0, 0, 1, 0.5f}, 2);
  ASSERT_EQ(world.context().debugLines().lines().size(), 1u);
  const DebugLine& line = world.context().debugLines().lines().front();
  EXPECT_EQ(line.from, Vector3(1, 0, 0));
  EXPECT_EQ(line.to, Vector3(0, 1, 0));
  EXPECT_EQ(line.color, Color(0, 0, 1, 0.5f));
  // No frame has been stepped, so the time is 0 and the expiry equals the duration.
  EXPECT_FLOAT_EQ(line.expiry, 2);
  TestWorld other;
  EXPECT_TRUE(other.context().debugLines().lines().empty());
}

}  // namespace
}  // namespace engine::testing
