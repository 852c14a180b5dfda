/*
 * Exercises Toggle and ToggleGroup by calling the click handler and the setters directly.
 * MakeToggle builds each toggle with a check mark graphic and a listener that logs its name and
 * new state, so events shows both which toggles reported and in what order. The group tests step
 * the world once after creating the toggles, because the group settles its initial state when it
 * starts. From then on the setters act at once, without another frame.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/tests/ui_test_support.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRectWith;
using testing::PointerAt;
using testing::TestWorld;
using testing::UiWorldOptions;

class ToggleTest : public ::testing::Test {
 protected:
  ToggleTest() { canvas = AddCanvas(world); }

  Toggle* MakeToggle(const std::string& name, bool on, ToggleGroup* group = nullptr) {
    Image* background = AddRectWith<Image>(world, name, &canvas->gameObject(), {0, 0}, {20, 20});
    GameObject& o = background->gameObject();
    // While the object is inactive the fields can be filled in any order; activating it lets the
    // toggle start with its state, group and graphic all in place.
    o.SetActive(false);  // fields first, as scene data sets them
    auto* toggle = o.AddComponent<Toggle>();
    toggle->isOn = on;
    toggle->group = group;
    toggle->graphic = AddRectWith<Image>(world, name + "Check", &o, {2, 2}, {16, 16});
    toggle->onValueChanged.AddListener([this, name](bool v) { events.push_back(name + (v ? " on" : " off")); });
    o.SetActive(true);
    return toggle;
  }
  void Click(Toggle* t) {
    // All toggles overlap at the origin, but the handler is called on the chosen one, so the
    // position does not select it.
    PointerEventData e = PointerAt({5, 5});
    t->OnPointerClick(e);
  }
  static float CheckAlpha(Toggle* t) { return t->graphic->rendererAlpha(); }

  std::vector<std::string> events;
  TestWorld world{UiWorldOptions(100, 100)};
  Canvas* canvas = nullptr;
};

TEST_F(ToggleTest, ClickFlipsAndReportsChanges) {
  Toggle* t = MakeToggle("A", false);
  EXPECT_EQ(CheckAlpha(t), 0);
  Click(t);
  EXPECT_TRUE(t->isOn);
  EXPECT_EQ(CheckAlpha(t), 1);
  Click(t);
  t->SetIsOn(false);  // no change, no event
  t->SetIsOnWithoutNotify(true);
  // The quiet setter skips the event but still updates the check mark.
  EXPECT_EQ(CheckAlpha(t), 1);
  t->SetInteractable(false);
  Click(t);
  EXPECT_TRUE(t->isOn);
  EXPECT_EQ(events, (std::vector<std::string>{"A on", "A off"}));
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
  GameObject* g = world.CreateObject("Group", &canvas->gameObject());
  auto* group = g->AddComponent<ToggleGroup>();
  // Two toggles start on, which breaks the group's rule until it starts and turns off B.
  Toggle* a = MakeToggle("A", true, group);
  Toggle* b = MakeToggle("B", true, group);
  Toggle* c = MakeToggle("C", false, group);
  world.Step();  // the group starts: the first one on stays on
  EXPECT_TRUE(a->isOn);
  EXPECT_FALSE(b->isOn);
  EXPECT_EQ(CheckAlpha(b), 0);

  // Drops whatever was reported while the toggles and the group started.
  events.clear();
  Click(c);
  // The toggle that was on reports off before the clicked one reports on.
  EXPECT_EQ(events, (std::vector<std::string>{"A off", "C on"}));
  Click(c);  // the last one on cannot go off
  EXPECT_TRUE(c->isOn);
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));

  group->allowSwitchOff = true;
  Click(c);
  EXPECT_FALSE(group->AnyTogglesOn());
  events.clear();
  b->SetIsOn(true);
  // Quiet for the whole group: B goes off because of A, yet logs no \"B off\".
  a->SetIsOnWithoutNotify(true);
  EXPECT_EQ(events, (std::vector<std::string>{"B on"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, GroupTurnsTheFirstOnWhenNoneIs) {
  GameObject* g = world.CreateObject("Group", &canvas->gameObject());
  auto* group = g->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", false, group);
  Toggle* b = MakeToggle("B", false, group);
  world.Step();
  // Without allowSwitchOff a group may not be left empty, so it picks the first toggle.
  EXPECT_TRUE(a->isOn);
  EXPECT_FALSE(b->isOn);
}

TEST_F(ToggleTest, LeavingAGroup) {
  GameObject* g = world.CreateObject("Group", &canvas->gameObject());
  auto* group = g->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", true, group);
  Toggle* b = MakeToggle("B", false, group);
  world.Step();
  // Outside the group B can be on without affecting A.
  b->SetGroup(nullptr);
  b->SetIsOn(true);
  EXPECT_TRUE(a->isOn);
  b->SetGroup(group);  // joining while on turns the others off
  EXPECT_FALSE(a->isOn);
  // An inactive toggle no longer takes part in its group: turning on A leaves B's state as it was.
  b->gameObject().SetActive(false);
  a->SetIsOn(true);
  EXPECT_TRUE(b->isOn);
}

}  // namespace
}  // namespace engine
