/*
 * Tests the scripted finger itself: the touch phases and positions it yields per frame, how
 * gestures queue, which calls it refuses, and tilt. Gesture tests read the touches back through
 * Input after each step, and one sends a drag through the event system to recorders. The tilt
 * tests differ in what they install: the usual modules, a fake window that reports arrow keys, or
 * input alone.
 */
#include <cmath>
#include <functional>
#include <memory>

#include "engine/input/input.h"
#include "engine/input/tests/input_fixture.h"

namespace engine::testing {
namespace {

class InputSimulatorTest : public InputTest {
 public:
  struct Frame {
    TouchPhase phase;
    Vector2 position;
  };
  // Finger 0 on each frame until the simulator is done.
  std::vector<Frame> FingerFrames() {
    std::vector<Frame> frames;
    // The cap of 600 frames ends the loop even if the simulator stays busy.
    for (int i = 0; i < 600 && sim().busy(); ++i) {
      world.Step();
      // Frames without a touch leave no entry, so the result counts touched frames, not steps.
      if (Input::touchCount() > 0) frames.push_back({Input::GetTouch(0).phase, Input::GetTouch(0).position});
    }
    return frames;
  }
};

TEST_F(InputSimulatorTest, DragPressesMovesAlongTheLineRestsAtTheEndAndReleases) {
  ASSERT_TRUE(sim().Drag({20, 100}, {80, 160}, 0.1f));
  const std::vector<Frame> frames = FingerFrames();

  ASSERT_EQ(frames.size(), 8u) << "a press frame, six frames of 1/60 s, then the release";
  EXPECT_EQ(frames.front().phase, TouchPhase::Began);
  EXPECT_EQ(frames.front().position, (Vector2{20, 100}));
  // Covers frames 1 to 6, the moves. Frame 3, for example, should be at x = 20 + 60 * 3 / 6 = 50
  // and y = 130.
  for (std::size_t i = 1; i + 1 < frames.size(); ++i) {
    EXPECT_EQ(frames[i].phase, TouchPhase::Moved);
    EXPECT_NEAR(frames[i].position.x, 20 + 60 * i / 6.f, 1e-3f);
    EXPECT_NEAR(frames[i].position.y - frames[i].position.x, 80, 1e-3f) << "on the line";
  }
  EXPECT_EQ(frames[6].position, (Vector2{80, 160})) << "the last move reaches the end before the release";
  EXPECT_EQ(frames.back().phase, TouchPhase::Ended);
  EXPECT_EQ(frames.back().position, (Vector2{80, 160}));
}

TEST_F(InputSimulatorTest, HoldKeepsTheFingerStillForItsTime) {
  ASSERT_TRUE(sim().Hold({50, 50}, 0.5f));
  const std::vector<Frame> frames = FingerFrames();

  // 0.5 s is 30 frames of 1/60 s: the press at index 0, the release at index 30 and 29 stationary
  // frames between.
  ASSERT_EQ(frames.size(), 31u);
  EXPECT_EQ(frames.front().phase, TouchPhase::Began);
  for (std::size_t i = 1; i + 1 < frames.size(); ++i) EXPECT_EQ(frames[i].phase, TouchPhase::Stationary);
  EXPECT_EQ(frames.back().phase, TouchPhase::Ended);
}

TEST_F(InputSimulatorTest, GesturesPlayOneAfterAnother) {
  sim().Tap({10, 10});
  // A hold of no length still gives a press frame and a release frame.
  sim().Hold({20, 20}, 0.f);
  sim().Tap({30, 30});
  std::vector<Frame> frames = FingerFrames();

  std::vector<std::pair<TouchPhase, float>> seen;
  for (const Frame& f : frames) seen.emplace_back(f.phase, f.position.x);
  using P = TouchPhase;
  EXPECT_EQ(seen, (std::vector<std::pair<TouchPhase, float>>{
                      {P::Began, 10}, {P::Ended, 10}, {P::Began, 20}, {P::Ended, 20}, {P::Began, 30}, {P::Ended, 30}}));
}

TEST_F(InputSimulatorTest, ScriptedInputReachesObjectsLikeAFinger) {
  GameObject* a = Box("A", {-2, 0, 0});
  GameObject* b = Box("B", {2, 0, 0});
  Record<AllEvents>(a);
  Record<AllEvents>(b);
  // 80 pixels in 15 frames is about 5.3 per frame: the second move passes the 10-pixel drag
  // threshold and the fourth leaves A's box, so begin-drag comes before exit.
  sim().Drag(ScreenOf(a), ScreenOf(b), 0.25f);
  PlayOut();
  // The number of drag events depends on the frame count, so they are removed to leave the order
  // of the others.
  std::erase(journal, "A drag");
  EXPECT_EQ(journal, (Journal{"A enter", "A down", "A potential-drag", "A begin-drag", "A exit", "B enter", "A up",
                              "B drop", "A end-drag", "B exit"}));
}

struct RefusedCase {
  std::string name;
  std::function<bool(InputSimulator&)> call;
  std::string log;
};

class RefusedInput : public InputSimulatorTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedInput, IsLoggedAndQueuesNothing) {
  // Finger 1 is down in every case: the drag case collides with it, while finger 2 stays free for
  // the release and move cases.
  sim().Press({5, 5}, 1);
  world.Step();
  // Clearing ties the message found below to the refused call.
  world.log().Clear();
  EXPECT_FALSE(GetParam().call(sim()));
  EXPECT_TRUE(world.log().Contains(GetParam().log)) << ::testing::PrintToString(world.log().Texts());
  // The press above has already played, so a busy simulator would mean that the refused call
  // queued something.
  EXPECT_FALSE(sim().busy());
}

const float kNaN = std::nanf("");

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInput,
    ::testing::Values(
        RefusedCase{"NotFinitePosition", [](InputSimulator& s) { return s.Tap({kNaN, 1}); },
                    "INPUT: scripted position (nan, 1) is not finite; ignored"},
        RefusedCase{"NegativeLength", [](InputSimulator& s) { return s.Hold({1, 1}, -1); },
                    "INPUT: gesture length -1 s is not a duration; ignored"},
        RefusedCase{"FingerAlreadyDown", [](InputSimulator& s) { return s.Drag({1, 1}, {2, 2}, 1, 1); },
                    "INPUT: drag with finger 1 already down; ignored"},
        RefusedCase{"ReleaseOfAFreeFinger", [](InputSimulator& s) { return s.Release(2); },
                    "INPUT: release of finger 2, which is not down; ignored"},
        RefusedCase{"MoveOfAFreeFinger", [](InputSimulator& s) { return s.MoveTo({1, 1}, 2); },
                    "INPUT: move of finger 2, which is not down; ignored"},
        RefusedCase{"NotFiniteTilt", [](InputSimulator& s) { return s.Tilt({0, kNaN, 0}); },
                    "INPUT: tilt (0, nan, 0) is not finite; ignored"}),
    [](const auto& info) { return info.param.name; });

// A window backend that reports the events a test gives it.
class ScriptedWindow final : public IRenderBackend {
 public:
  std::vector<PlatformEvent> events;
  std::string name() const override { return "scripted-window"; }
  void Present(const DrawList&) override {}
  const SoftwareRenderer* frame() override { return nullptr; }
  // Hands over each batch once and leaves the list empty, so an event is not reported again in the
  // next frame.
  std::vector<PlatformEvent> PollEvents() override { return std::exchange(events, {}); }
};

class Tilt : public InputSimulatorTest {};

TEST_F(Tilt, ScriptedTiltSetsTheAcceleration) {
  EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1)) << "lying flat";
  sim().Tilt({0.5f, -0.25f, -0.8f});
  world.Step();
  EXPECT_EQ(Input::acceleration(), Vector3(0.5f, -0.25f, -0.8f));
}

TEST(WindowTilt, ArrowKeysHeldInTheWindowTiltEachFrameScriptedOnesDoNot) {
  ScriptedWindow* w = nullptr;
  TestWorldOptions options = InputWorldOptions();
  options.install = [&w](Context& c) {
    InstallPlatform(c);
    auto window = std::make_unique<ScriptedWindow>();
    // Taken before ownership moves into InstallRender, so the test can still feed events to the
    // window.
    w = window.get();
    InstallRender(c, std::move(window));
    InstallInput(c);
  };
  TestWorld world(options);
  InputSimulator& sim = InputSystem::current()->simulator();
  auto key = [&](PlatformEventType type, std::string name) {
    PlatformEvent e;
    e.type = type;
    e.key = std::move(name);
    w->events.push_back(e);
  };

  key(PlatformEventType::KeyDown, "Right");
  key(PlatformEventType::KeyDown, "Up");
  // Reaching 0.1 in five frames means 0.02 g per frame.
  world.StepFrames(5);
  EXPECT_NEAR(Input::acceleration().x, 0.1f, 1e-5f);
  EXPECT_NEAR(Input::acceleration().y, 0.1f, 1e-5f);
  key(PlatformEventType::KeyUp, "Up");
  // 60 more frames at 0.02 would bring x to 1.3, so it shows the limit. With its key up, y keeps
  // its 0.1 and does not spring back.
  world.StepFrames(60);
  EXPECT_FLOAT_EQ(Input::acceleration().x, 1.f) << "held on, up to 1 g";
  EXPECT_NEAR(Input::acceleration().y, 0.1f, 1e-5f);
  key(PlatformEventType::KeyUp, "Right");
  // With Right released, a change in x would have to come from the scripted Left.
  sim.Key("Left");
  world.StepFrames(3);
  EXPECT_FLOAT_EQ(Input::acceleration().x, 1.f);
  EXPECT_FLOAT_EQ(Input::acceleration().z, -1.f);
}

TEST(TiltWithoutPlatform, IsReportedAndLeavesTheDefaultSensorAlone) {
  // Installs input alone, so there is no platform sensor for the tilt to set.
  TestWorld world({.install = [](Context& c) { InstallInput(c); }});
  InputSystem::current()->simulator().Tilt({1, 0, 0});
  world.Step();
  EXPECT_TRUE(world.log().Contains("INPUT: no accelerometer installed; tilt ignored"));
  EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
}

}  // namespace
}  // namespace engine::testing
