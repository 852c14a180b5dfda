/*
 * Checks a Slider through its value setters and its pointer handlers, without an event system in
 * between. The fixture builds the usual hierarchy of fill area and handle slide area, and its
 * listener collects the reported values in events. Press and Drag feed screen positions to the
 * slider, which turns them into a value along its direction. The last test goes the other way and
 * checks how the value is written back to the anchors of fill and handle.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/tests/ui_test_support.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::PointerAt;
using testing::TestWorld;
using testing::UiWorldOptions;

// A size delta of 0 between anchors (0, 0) and (1, 1) makes the rect match its parent's, whatever
// size that has.
RectTransform* Stretched(TestWorld& world, const char* name, GameObject* parent) {
  RectTransform* rt = AddRect(world, name, parent, {0, 0}, {0, 0});
  rt->SetAnchorMax({1, 1});
  return rt;
}

// A 100 x 20 slider from (0, 40) with a fill and a 10 unit wide handle over its whole rect.
class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    Canvas* canvas = AddCanvas(world);
    RectTransform* root = AddRect(world, "Slider", &canvas->gameObject(), {0, 40}, {100, 20});
    slider = root->gameObject().AddComponent<Slider>();
    RectTransform* fillArea = Stretched(world, "Fill Area", &root->gameObject());
    fill = Stretched(world, "Fill", &fillArea->gameObject());
    fillImage = fill->gameObject().AddComponent<Image>();
    RectTransform* slideArea = Stretched(world, "Handle Slide Area", &root->gameObject());
    handle = AddRect(world, "Handle", &slideArea->gameObject(), {0, 0}, {10, 0});
    // With a centred pivot the handle sits evenly around its anchor: at value .5 it covers 45 to
    // 55.
    handle->SetPivot({.5f, .5f});
    handle->gameObject().AddComponent<Image>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.AddListener([this](float v) { events.push_back(v); });
  }
  void Press(Vector2 p) {
    PointerEventData e = PointerAt(p);
    slider->OnPointerDown(e);
  }
  // Builds new event data instead of reusing that of the press, so the slider itself has to
  // remember what a drag needs from the press, such as the grab offset.
  void Drag(Vector2 p) {
    PointerEventData e = PointerAt(p);
    slider->OnDrag(e);
  }

  std::vector<float> events;
  TestWorld world{UiWorldOptions(200, 100)};
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  Image* fillImage = nullptr;
  RectTransform* handle = nullptr;
};

TEST_F(SliderTest, ValuesAreClampedAndRounded) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  // Covers rounding (3.4 to 3, 3.6 to 4), clamping at both ends, and a range whose minimum is
  // above its maximum: from 10 to 0, 4 is kept and 12 becomes 10.
  const Case cases[] = {
      {0, 1, false, .5f, .5f}, {0, 1, false, 2, 1},     {0, 1, false, -1, 0},  {0, 10, true, 3.4f, 3},
      {0, 10, true, 3.6f, 4},  {-5, 5, false, -7, -5},  {10, 0, false, 4, 4},   {10, 0, false, 12, 10},
  };
  for (const Case& c : cases) {
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.whole;
    // Starts from the new minimum so that a value left by the previous case cannot decide the
    // result.
    slider->SetValueWithoutNotify(c.min);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value, c.expected) << c.min << ".." << c.max << " set " << c.set;
  }
}

TEST_F(SliderTest, EventsOnlyForChanges) {
  slider->SetValue(.5f);
  slider->SetValue(.5f);
  slider->SetValueWithoutNotify(.7f);
  // Clamped to 1, which differs from .7 and is therefore reported as 1, not as 3.
  slider->SetValue(3);
  slider->value = -2;  // written directly: clamped on the next frame, quietly
  world.Step();
  EXPECT_FLOAT_EQ(slider->value, 0);
  // Of the five writes two are reported: the repeated .5, the quiet .7 and the direct write leave
  // no event.
  EXPECT_EQ(events, (std::vector<float>{.5f, 1}));
}

TEST_F(SliderTest, PointerSetsTheValueAlongTheDirection) {
  struct Case {
    Slider::Direction direction;
    Vector2 press, drag;
    float pressed, dragged;
  };
  // The slider covers x 0 to 100 and y 40 to 60. Going up, y 45 is (45 - 40) / 20 = .25; going
  // down, y 59 is 1 - 19 / 20 = .05. Positions outside the rect end at 0 or 1.
  const Case cases[] = {
      {Slider::Direction::LeftToRight, {25, 50}, {75, 50}, .25f, .75f},
      {Slider::Direction::RightToLeft, {25, 50}, {90, 50}, .75f, .1f},
      {Slider::Direction::LeftToRight, {-20, 50}, {150, 50}, 0, 1},
      {Slider::Direction::BottomToTop, {50, 45}, {50, 55}, .25f, .75f},
      {Slider::Direction::TopToBottom, {50, 45}, {50, 59}, .75f, .05f},
  };
  for (const Case& c : cases) {
    slider->direction = c.direction;
    // Puts the handle back in the middle, so the horizontal presses at x 25 and -20 miss it and
    // move the value instead of grabbing it.
    slider->SetValueWithoutNotify(.5f);
    Press(c.press);
    EXPECT_NEAR(slider->value, c.pressed, 1e-4f) << static_cast<int>(c.direction);
    Drag(c.drag);
    EXPECT_NEAR(slider->value, c.dragged, 1e-4f) << static_cast<int>(c.direction);
  }
  PointerEventData e = PointerAt({0, 0});
  slider->OnInitializePotentialDrag(e);
  // With the threshold off, a drag counts from the first movement, so small adjustments are not
  // swallowed.
  EXPECT_FALSE(e.useDragThreshold);
}

TEST_F(SliderTest, PressingTheHandleKeepsTheGrabOffset) {
  slider->SetValue(.5f);  // the handle spans x 45..55
  // The press is 3 units right of the handle's centre at 50. That offset is kept, so the drag to
  // 63 puts the centre at 60, which is .6.
  Press({53, 50});
  EXPECT_FLOAT_EQ(slider->value, .5f);
  Drag({63, 50});
  EXPECT_NEAR(slider->value, .6f, 1e-4f);
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
  slider->SetInteractable(false);
  Press({25, 50});
  Drag({75, 50});
  EXPECT_FLOAT_EQ(slider->value, 0);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider->minValue = 0;
  slider->maxValue = 4;
  slider->SetValue(1);
  // 1 of 4 is .25: the fill ends there, and both handle anchors share that x so that the handle
  // keeps its own width.
  EXPECT_EQ(fill->anchorMax, (Vector2{.25f, 1}));
  EXPECT_EQ(handle->anchorMin, (Vector2{.25f, 0}));
  EXPECT_EQ(handle->anchorMax, (Vector2{.25f, 1}));
  slider->direction = Slider::Direction::RightToLeft;
  slider->SetValue(3);
  // Reversed, the fill grows from the right edge, so 3 of 4 covers .25 to 1.
  EXPECT_EQ(fill->anchorMin, (Vector2{.25f, 0}));
  EXPECT_EQ(fill->anchorMax, (Vector2{1, 1}));

  // A filled image shows the share through fillAmount, while its anchors reach the far corner
  // instead of following the value.
  fillImage->type = Image::Type::Filled;
  slider->SetValue(2);
  EXPECT_FLOAT_EQ(fillImage->fillAmount, .5f);
  EXPECT_EQ(fill->anchorMax, (Vector2{1, 1}));
}

}  // namespace
}  // namespace engine
