/*
 * Runs tables of scripted pointer actions against a fixed set of objects and checks the exact
 * event order. The test runs one action, steps one frame and repeats, then lets the simulator
 * finish before comparing the journal. The action builders capture names and not objects, because
 * the cases are built before a fixture exists.
 */
#include <functional>
#include <map>

#include "engine/input/tests/input_fixture.h"

namespace engine::testing {
namespace {

// Declared ahead because Action names the fixture, while the fixture's base needs SequenceCase and
// so Action.
class EventSequence;
using Action = std::function<void(EventSequence&)>;

struct SequenceCase {
  std::string name;
  std::vector<Action> frames;  // one action, then one frame each
  Journal expected;
};

// A and B take every event; C and D take no drag; E takes press and click under F, which
// takes only the drag.
class EventSequence : public InputTest, public ::testing::WithParamInterface<SequenceCase> {
 public:
  EventSequence() {
    for (auto [name, x, y] : {std::tuple{"A", -2.f, 0.f}, {"B", 2.f, 0.f}}) Record<AllEvents>(Add(Box(name, {x, y, 0})));
    for (auto [name, x, y] : {std::tuple{"C", -2.f, 3.f}, {"D", 2.f, 3.f}}) Record<ClickEvents>(Add(Box(name, {x, y, 0})));
    // F has no collider: a pointer hits E, and F gets its drag events as E's parent.
    GameObject* f = Add(world.CreateObject("F"));
    f->transform().SetPosition({0, -3, 0});
    Record<Recorder<Drags>>(f);
    Record<ClickEvents>(Add(Box("E", {0, -3, 0}, {2, 2}, f)));
  }
  // Files the object under its name for the actions and passes it on, so the call can nest inside
  // Record.
  GameObject* Add(GameObject* o) { return objects[o->name()] = o; }

  std::map<std::string, GameObject*> objects;
};

// The offset is in screen pixels, added to the object's position at the time the action runs.
Action PressOn(std::string name, Vector2 offset = {}) {
  return [=](EventSequence& t) { t.sim().Press(t.ScreenOf(t.objects.at(name)) + offset); };
}
Action PressAt(Vector2 screen) {
  return [=](EventSequence& t) { t.sim().Press(screen); };
}
Action MoveOnto(std::string name, Vector2 offset = {}) {
  return [=](EventSequence& t) { t.sim().MoveTo(t.ScreenOf(t.objects.at(name)) + offset); };
}
Action Release() {
  return [](EventSequence& t) { t.sim().Release(); };
}
// Takes the object out of hit testing but leaves it active, so it can still receive the up.
Action DisableCollider(std::string name) {
  return [=](EventSequence& t) { t.objects.at(name)->GetComponent<BoxCollider2D>()->SetEnabled(false); };
}

TEST_P(EventSequence, DeliversEventsInOrder) {
  for (const Action& act : GetParam().frames) {
    act(*this);
    world.Step();
  }
  PlayOut();
  EXPECT_EQ(journal, GetParam().expected);
}

// At 20 pixels per unit a 2-unit box reaches 20 pixels from its centre, so offsets of 10, 11 and
// 15 stay on the pressed object. A move of 10 pixels is no drag and one of 11 is. When A drags
// itself it keeps its click, while F's drag ends the press of its child E with an early up and no
// click.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventSequence,
    ::testing::Values(
        SequenceCase{"TapGivesDownUpClick",
                     {PressOn("A"), Release()},
                     {"A enter", "A down", "A potential-drag", "A up", "A click", "A exit"}},
        SequenceCase{"ReleasedElsewhereGivesNoClick",
                     {PressOn("C"), MoveOnto("D"), Release()},
                     {"C enter", "C down", "C exit", "D enter", "C up", "D exit"}},
        SequenceCase{"MoveUpToThresholdIsNoDrag",
                     {PressOn("A"), MoveOnto("A", {10, 0}), Release()},
                     {"A enter", "A down", "A potential-drag", "A up", "A click", "A exit"}},
        SequenceCase{"MoveBeyondThresholdDrags",
                     {PressOn("A"), MoveOnto("A", {11, 0}), Release()},
                     {"A enter", "A down", "A potential-drag", "A begin-drag", "A drag", "A up", "A click", "A end-drag",
                      "A exit"}},
        SequenceCase{"DropOnTargetComesBeforeEndDrag",
                     {PressOn("A"), MoveOnto("B"), Release()},
                     {"A enter", "A down", "A potential-drag", "A exit", "B enter", "A begin-drag", "A drag", "A up",
                      "B drop", "A end-drag", "B exit"}},
        SequenceCase{"UpGoesToPressObjectAfterItsColliderIsDisabled",
                     {PressOn("A"), DisableCollider("A"), Release()},
                     {"A enter", "A down", "A potential-drag", "A exit", "A up"}},
        SequenceCase{"PressOverNothingPressesNothing",
                     {PressAt({100, 190}), MoveOnto("A"), Release()},
                     {"A enter", "A exit"}},
        SequenceCase{"DragOfParentEndsTheChildPressEarly",
                     {PressOn("E"), MoveOnto("E", {0, 15}), Release()},
                     {"E enter", "E down", "F potential-drag", "F begin-drag", "E up", "F drag", "F end-drag",
                      "E exit"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::testing
