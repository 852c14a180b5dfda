/*
 * Checks when a button reports clicks and which colour its image shows. The fixture builds a small
 * canvas tree with one button and counts onClick calls; the tests call the pointer handlers
 * directly, so no raycast decides who gets the events. One table covers flags, groups and mouse
 * buttons, and the other tests cover the tint and presses made from code.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/tests/ui_test_support.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRectWith;
using testing::PointerAt;
using testing::TestWorld;
using testing::UiWorldOptions;

// Canvas / Outer / Inner / Button (with an image), each of Outer and Inner may get a group.
class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() {
    Canvas* canvas = AddCanvas(world);
    outer = world.CreateObject("Outer", &canvas->gameObject());
    inner = world.CreateObject("Inner", outer);
    image = AddRectWith<Image>(world, "Button", inner, {10, 10}, {50, 20});
    button = image->gameObject().AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  // Sends down, up and click in the order of a real click, all with the same event data, so the
  // button under test must itself turn away a wrong mouse button or a blocked state.
  void Click(InputButton which = InputButton::Left) {
    PointerEventData e = PointerAt({20, 20});
    e.button = which;
    button->OnPointerDown(e);
    button->OnPointerUp(e);
    button->OnPointerClick(e);
  }

  // Shared by all the cases of the table, so it is set back to 0 before each click.
  int clicks = 0;
  TestWorld world{UiWorldOptions(100, 100)};
  GameObject* outer = nullptr;
  GameObject* inner = nullptr;
  Image* image = nullptr;
  Button* button = nullptr;
};

TEST_F(ButtonTest, ClicksOnlyWhenInteractable) {
  struct Case {
    std::string name;
    bool interactable = true;
    bool buttonEnabled = true;
    // The value -1 adds no group at all, which differs from 1, a group that is there and allows
    // input.
    int outerGroup = -1;  // -1: none, 0: not interactable, 1: interactable
    bool outerGroupEnabled = true;
    int innerGroup = -1;
    bool innerIgnoresParents = false;
    InputButton which = InputButton::Left;
    int clicks;
  };
  const Case cases[] = {
      {.name = "plain", .clicks = 1},
      {.name = "not interactable", .interactable = false, .clicks = 0},
      {.name = "disabled component", .buttonEnabled = false, .clicks = 0},
      {.name = "group above blocks", .outerGroup = 0, .clicks = 0},
      {.name = "nested groups allow", .outerGroup = 1, .innerGroup = 1, .clicks = 1},
      {.name = "inner group blocks", .outerGroup = 1, .innerGroup = 0, .clicks = 0},
      {.name = "disabled group is ignored", .outerGroup = 0, .outerGroupEnabled = false, .clicks = 1},
      {.name = "inner group ignores the blocking one", .outerGroup = 0, .innerGroup = 1, .innerIgnoresParents = true, .clicks = 1},
      {.name = "right button", .which = InputButton::Right, .clicks = 0},
  };
  for (const Case& c : cases) {
    // The objects live through the whole table, so groups of the previous case are removed first
    // and at once; a blocking one left behind would spoil the next count.
    for (GameObject* o : {outer, inner})
      for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) DestroyImmediate(g);
    if (c.outerGroup >= 0) {
      auto* g = outer->AddComponent<CanvasGroup>();
      g->interactable = c.outerGroup == 1;
      g->SetEnabled(c.outerGroupEnabled);
    }
    if (c.innerGroup >= 0) {
      auto* g = inner->AddComponent<CanvasGroup>();
      g->interactable = c.innerGroup == 1;
      g->ignoreParentGroups = c.innerIgnoresParents;
    }
    button->interactable = c.interactable;
    button->SetEnabled(c.buttonEnabled);
    clicks = 0;
    Click(c.which);
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST_F(ButtonTest, TintFollowsTheState) {
  // The default pressed and disabled colours differ only in alpha, so clearly distinct ones are
  // set to tell the states apart.
  button->colors.highlightedColor = Color(0.9f, 0.9f, 0.9f, 1);
  button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
  button->colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
  PointerEventData e = PointerAt({20, 20});
  EXPECT_EQ(image->rendererColor(), Color::white());
  button->OnPointerEnter(e);
  EXPECT_EQ(image->rendererColor(), button->colors.highlightedColor);
  button->OnPointerDown(e);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(image->rendererColor(), button->colors.pressedColor);
  // Both events are needed to return to white: after the release alone the pointer is still inside
  // and the highlighted colour would show.
  button->OnPointerUp(e);
  button->OnPointerExit(e);
  EXPECT_EQ(image->rendererColor(), Color::white());

  button->interactable = false;  // a field change shows from the next frame
  world.Step();
  EXPECT_EQ(image->rendererColor(), button->colors.disabledColor);
  // A press while disabled is refused and the state stays Disabled.
  button->OnPointerDown(e);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  // The button's own flag is turned on again, but the group on Outer now blocks, so the disabled
  // colour must stay. SetInteractable repaints at once, hence no Step before the check.
  outer->AddComponent<CanvasGroup>()->interactable = false;
  button->SetInteractable(true);
  EXPECT_EQ(image->rendererColor(), button->colors.disabledColor);
}

TEST_F(ButtonTest, PressFromCodeFollowsTheSameRules) {
  // The first press counts and the second, made while not interactable, does not, which leaves
  // exactly 1.
  button->Press();
  button->SetInteractable(false);
  button->Press();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
