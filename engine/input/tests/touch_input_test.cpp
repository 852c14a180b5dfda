/*
 * Tests how Input turns platform pointer and window events into touches, mouse state and
 * application hooks. Events come from the scripted finger or straight from Queue, and each
 * world.Step() makes one frame whose state is then read. The parameterised suites cover several
 * events waiting for the same finger and the counting of quick taps. The others cover finger
 * order, single touch, refused ids, bad indexes, window events and a world without an input
 * system.
 */
#include "engine/input/input.h"
#include "engine/input/tests/input_fixture.h"

namespace engine::testing {
namespace {

using PhaseList = std::vector<TouchPhase>;

class TouchInput : public InputTest {
 public:
  // Bypasses the scripted finger, so a test can put several events, or an ill-formed sequence,
  // before a single frame.
  void Queue(PlatformEventType type, Vector2 position, int pointer = 0) {
    PlatformEvent e;
    e.type = type;
    e.pointerId = pointer;
    e.position = position;
    input().Queue(e);
  }
  // Lists the phases in touch index order; with no touches the list is empty, which is how a test
  // expects a frame without fingers.
  static PhaseList Phases() {
    PhaseList out;
    for (int i = 0; i < Input::touchCount(); ++i) out.push_back(Input::GetTouch(i).phase);
    return out;
  }
};

TEST_F(TouchInput, AFingerGoesThroughItsPhasesAndDrivesTheMouse) {
  sim().Press({10, 20});
  world.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // This is a copy, so it must be fetched again after each step to see the new phase.
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, (Vector2{10, 20}));
  EXPECT_EQ(t.deltaPosition, Vector2::zero());
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_TRUE(Input::anyKeyDown());

  sim().MoveTo({15, 40});
  world.Step();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  // Measured from the last frame: 15 - 10 = 5 and 40 - 20 = 20.
  EXPECT_EQ(t.deltaPosition, (Vector2{5, 20}));
  EXPECT_EQ(Input::mousePosition(), Vector3(15, 40, 0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  // No event arrives for this frame, so the held finger turns Stationary and its delta goes back
  // to zero.
  world.Step();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Stationary);
  EXPECT_EQ(t.deltaPosition, Vector2::zero());

  sim().Release();
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::mousePresent()) << "a finger is no hovering mouse";

  // The ended touch stays readable for one frame; this step removes it and clears the button-up
  // flag.
  world.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

struct QueueCase {
  std::string name;
  std::vector<PlatformEventType> events;  // all queued before one frame, finger 0
  // One entry for each step, each holding the phases of all touches in that frame; {} means no
  // touch is left.
  std::vector<PhaseList> frames;
};

class TouchQueue : public TouchInput, public ::testing::WithParamInterface<QueueCase> {};

// Events for one finger wait their turn, so that a quick tap is not lost inside a single frame.
// For "TwoTaps" the four queued events take four frames, Began, Ended, Began, Ended, and the fifth
// is empty. In "PressMoveRelease" the move gets no frame of its own before Ended.
TEST_P(TouchQueue, AFingerChangesAtMostOncePerFrame) {
  for (PlatformEventType type : GetParam().events) Queue(type, {50, 50});
  for (const PhaseList& expected : GetParam().frames) {
    world.Step();
    EXPECT_EQ(Phases(), expected) << "frame " << Time::frameCount();
  }
}

using P = TouchPhase;
using E = PlatformEventType;

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchQueue,
    ::testing::Values(
        QueueCase{"PressAndRelease", {E::PointerDown, E::PointerUp}, {{P::Began}, {P::Ended}, {}}},
        QueueCase{"PressMoveRelease", {E::PointerDown, E::PointerMove, E::PointerUp}, {{P::Began}, {P::Ended}, {}}},
        QueueCase{"TwoTaps",
                  {E::PointerDown, E::PointerUp, E::PointerDown, E::PointerUp},
                  {{P::Began}, {P::Ended}, {P::Began}, {P::Ended}, {}}},
        QueueCase{"ReleaseWithoutPress", {E::PointerUp}, {{}}},
        QueueCase{"SecondPressOfAHeldFingerIsAMove", {E::PointerDown, E::PointerMove, E::PointerDown},
                  {{P::Began}, {P::Stationary}, {P::Stationary}}}),
    [](const auto& info) { return info.param.name; });

struct TapCase {
  std::string name;
  Vector2 second;  // where the second tap lands; the first is at (100, 100)
  int framesBetween;
  int tapCount;
};

class TapCount : public TouchInput, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapCount, CountsQuickTapsAtTheSamePlace) {
  sim().Tap({100, 100});
  PlayOut();
  world.StepFrames(GetParam().framesBetween);
  sim().Press(GetParam().second);
  world.Step();
  // The count is read on the frame of the second press, so it must be known before that finger is
  // lifted.
  EXPECT_EQ(Input::GetTouch(0).tapCount, GetParam().tapCount);
}

// "Quick" lands 10 pixels away after 5 frames and counts as 2. "Slow" changes only the wait, 31
// frames, and "Far" only the distance, 60 pixels; either is enough to start again at 1.
INSTANTIATE_TEST_SUITE_P(Cases, TapCount,
                         ::testing::Values(TapCase{"Quick", {110, 100}, 5, 2}, TapCase{"Slow", {100, 100}, 31, 1},
                                           TapCase{"Far", {160, 100}, 5, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TouchInput, FingersAreReportedInPressOrderAndSingleTouchKeepsTheFirst) {
  sim().Press({10, 10}, 3);
  sim().Press({20, 20}, 1);
  world.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  // Index 0 is finger 3, which was pressed first; the order does not follow the ids.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  sim().Release(3);
  sim().Release(1);
  PlayOut();
  world.Step();

  // With multi-touch off, a second finger that goes down while the first is held is not reported
  // at all.
  Input::SetMultiTouchEnabled(false);
  sim().Press({10, 10}, 3);
  sim().Press({20, 20}, 1);
  world.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_FALSE(Input::multiTouchEnabled());
}

// The id that stands for "no pointer" cannot name a finger, so its press is logged and dropped
// instead of becoming a touch.
TEST_F(TouchInput, TheReservedPointerIdIsRefused) {
  Queue(E::PointerDown, {10, 10}, PointerEventData::kInvalidPointerId);
  world.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(world.log().Contains("INPUT: pointer id -2147483648 is reserved; event ignored"));
}

TEST_F(TouchInput, OutOfRangeTouchAsserts) {
  // With no touches index 0 is already out of range; the call logs one error and still returns a
  // Touch with finger id 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(world.log().Errors().size(), 1u);
}

// Records the application hooks it gets.
class AppHooks final : public Behaviour {
 public:
  // Must be set before the first hook runs, since the hooks use it without a check.
  Journal* journal = nullptr;

 protected:
  void OnApplicationFocus(bool focused) override { journal->push_back(focused ? "focus" : "no focus"); }
  void OnApplicationPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
};

TEST_F(TouchInput, WindowEventsReachTheApplication) {
  world.CreateWith<AppHooks>("Hooks")->journal = &journal;
  sim().Press({10, 10});
  world.Step();
  // All four window events take effect within one step and in queue order, unlike the changes of a
  // single finger, which are spread over frames.
  for (E type : {E::FocusLost, E::FocusGained, E::Minimized, E::Restored}) Queue(type, {});
  world.Step();
  EXPECT_EQ(journal, (Journal{"no focus", "focus", "pause", "resume"}));
  EXPECT_EQ(Phases(), (PhaseList{P::Canceled})) << "focus loss cancels the finger";
  EXPECT_FALSE(world.context().quitRequested());
  Queue(E::Quit, {});
  world.Step();
  EXPECT_TRUE(world.context().quitRequested());
}

TEST(InputWithoutSystem, ReadsNothing) {
  // The default options install no input system, so the reads must fall back to zero, false or
  // null.
  TestWorld world;
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::mousePosition(), Vector3::zero());
  EXPECT_EQ(EventSystem::current(), nullptr);
  world.CreateWith<EventSystem>("Events");
  EXPECT_TRUE(world.log().Contains("INPUT: no input system installed; this EventSystem gets no pointers"));
}

}  // namespace
}  // namespace engine::testing
