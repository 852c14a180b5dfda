/*
 * Exercises hover, two fingers, click counting, cancellation and the choice between raycasters.
 * The tests drive the simulated finger or queue a platform event, step frames, then read the
 * journal or the event system's pointer data. Some clear the journal between stages, so that an
 * expectation covers its own stage alone.
 */
#include "engine/input/input.h"
#include "engine/input/raycaster_registry.h"
#include "engine/input/tests/input_fixture.h"

namespace engine::testing {
namespace {

class EventSystemTest : public InputTest {};

TEST_F(EventSystemTest, EnterAndExitFollowTheHoverTargetUpTheHierarchy) {
  GameObject* panel = world.CreateObject("Panel");
  GameObject* a = Box("A", {-2, 0, 0}, {2, 2}, panel);
  GameObject* b = Box("B", {2, 0, 0}, {2, 2}, panel);
  GameObject* other = Box("Other", {0, 3, 0});
  // Panel has no collider; it is entered through its children A and B.
  for (GameObject* o : {panel, a, b, other}) Record<Recorder<Hovers>>(o);

  sim().Press(ScreenOf(a));
  world.Step();
  EXPECT_EQ(journal, (Journal{"A enter", "Panel enter"}));
  journal.clear();
  sim().MoveTo(ScreenOf(b));
  world.Step();
  EXPECT_EQ(journal, (Journal{"A exit", "B enter"})) << "the common parent stays entered";
  journal.clear();
  sim().MoveTo(ScreenOf(other));
  world.Step();
  EXPECT_EQ(journal, (Journal{"B exit", "Panel exit", "Other enter"}));
  journal.clear();
  sim().MoveTo({100, 10});
  world.Step();
  EXPECT_EQ(journal, (Journal{"Other exit"}));
  journal.clear();
  sim().MoveTo(ScreenOf(a));
  world.Step();
  sim().Release();
  PlayOut();
  EXPECT_EQ(journal, (Journal{"A enter", "Panel enter", "A exit", "Panel exit"})) << "a lifted finger leaves";
}

TEST_F(EventSystemTest, AHoveringMouseEntersWithoutPressAndStaysAfterAClick) {
  GameObject* button = Box("Button", {0, 0, 0});
  Record<ClickEvents>(button);

  // 30 pixels up misses the box, which reaches 20 pixels from its centre at 20 pixels per unit.
  sim().MoveTo(ScreenOf(button) + Vector2{0, 30});
  world.Step();
  EXPECT_TRUE(Input::mousePresent());
  EXPECT_TRUE(journal.empty());
  sim().MoveTo(ScreenOf(button));
  world.Step();
  EXPECT_EQ(journal, (Journal{"Button enter"}));
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
  // The tap uses the pointer that already hovers, so no second enter is expected, and no exit
  // after the up.
  sim().Tap(ScreenOf(button));
  PlayOut();
  world.Step();
  EXPECT_EQ(journal, (Journal{"Button enter", "Button down", "Button up", "Button click"}));
  sim().MoveTo({10, 10});
  world.Step();
  EXPECT_EQ(journal.back(), "Button exit");
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, TwoFingersPressAndClickTheirOwnObjects) {
  GameObject* a = Box("A", {-2, 0, 0});
  GameObject* b = Box("B", {2, 0, 0});
  Record<ClickEvents>(a);
  Record<ClickEvents>(b);

  sim().Press(ScreenOf(a), 0);
  sim().Press(ScreenOf(b), 1);
  world.Step();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject(1));
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject(2));
  sim().Release(0);
  sim().Release(1);
  PlayOut();

  // Within a frame finger 0's events come before finger 1's, and a finger's up, click and exit
  // stay together.
  EXPECT_EQ(journal, (Journal{"A enter", "A down", "B enter", "B down", "A up", "A click", "A exit", "B up", "B click",
                              "B exit"}));
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, QuickTapsOnTheSameObjectCountClicks) {
  GameObject* button = Box("Button", {0, 0, 0});
  Record<Recorder<Clicks>>(button);
  // Taps once, plays it out and returns the running count kept in the pointer data.
  auto tapCount = [&] {
    sim().Tap(ScreenOf(button));
    PlayOut();
    return eventSystem->pointerData(0)->clickCount;
  };

  EXPECT_EQ(tapCount(), 1);
  EXPECT_EQ(tapCount(), 2);
  world.StepFrames(30);
  EXPECT_EQ(tapCount(), 1) << "half a second later the count starts over";
}

TEST_F(EventSystemTest, DisablingItEndsPressAndDragAsCanceled) {
  GameObject* a = Box("A", {0, 0, 0});
  Record<AllEvents>(a);
  sim().Press(ScreenOf(a));
  world.Step();
  // 15 pixels is far enough to start a drag but still on the box, so press, drag and hover are all
  // active when the system is disabled.
  sim().MoveTo(ScreenOf(a) + Vector2{15, 0});
  world.Step();
  journal.clear();

  eventSystem->SetEnabled(false);
  // Checked before another step, since disabling sends these at once. There is no click and,
  // although A takes drops, no drop.
  EXPECT_EQ(journal, (Journal{"A up", "A end-drag", "A exit"}));
  sim().Release();
  PlayOut();
  EXPECT_EQ(journal.size(), 3u) << "a disabled event system sends nothing";
  EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST_F(EventSystemTest, LosingFocusCancelsThePressWithoutClick) {
  GameObject* a = Box("A", {0, 0, 0});
  Record<ClickEvents>(a);
  sim().Press(ScreenOf(a));
  world.Step();
  PlatformEvent lost;
  lost.type = PlatformEventType::FocusLost;
  // Goes in through the input queue and takes effect in the next step.
  input().Queue(lost);
  world.Step();

  // The up comes without a click although the pointer was still over A.
  EXPECT_EQ(journal, (Journal{"A enter", "A down", "A up", "A exit"}));
}

// Stands in for the interface toolkit's raycaster: reports one object at every point.
class FixedRaycaster final : public IRaycaster {
 public:
  FixedRaycaster(int priority, GameObject* target) : priority_(priority), target_(target) {}
  int priority() const override { return priority_; }
  void Raycast(const PointerEventData&, std::vector<RaycastResult>& results) override {
    // A null target plays a raycaster without a hit, which lets lower priorities answer.
    if (!target_) return;
    RaycastResult r;
    r.gameObject = target_;
    r.module = this;
    results.push_back(r);
  }

 private:
  int priority_;
  GameObject* target_;
};

TEST_F(EventSystemTest, RaycastersAreAskedInDescendingPriorityAndTheFirstHitWins) {
  GameObject* sprite = Box("Sprite", {0, 0, 0});
  GameObject* panel = world.CreateObject("Panel");
  Record<Recorder<Clicks>>(sprite);
  Record<Recorder<Clicks>>(panel);
  struct Case {
    int priority;
    bool hitsPanel;
    std::string clicked;
  };
  // The third case ranks the panel one below the collider raycaster, so the sprite is the first
  // hit.
  for (const Case& c : {Case{0, true, "Panel click"}, Case{0, false, "Sprite click"},
                        Case{Physics2DRaycaster::kPriority - 1, true, "Sprite click"}}) {
    FixedRaycaster ui(c.priority, c.hitsPanel ? panel : nullptr);
    Current<RaycasterRegistry>().Add(&ui);
    journal.clear();
    sim().Tap(ScreenOf(sprite));
    PlayOut();
    // The registry holds a raw pointer, so ui has to leave it before going out of scope at the end
    // of this pass.
    Current<RaycasterRegistry>().Remove(&ui);
    EXPECT_EQ(journal, (Journal{c.clicked})) << "priority " << c.priority;
  }
}

}  // namespace
}  // namespace engine::testing
