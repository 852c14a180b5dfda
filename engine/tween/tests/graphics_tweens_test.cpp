/*
 * Runs colour and alpha tweens on sprite, image, text and canvas group components in a test world
 * stepped by hand. A table supplies the start call, target, reader and end colour for each kind of
 * tween, and two parameterised tests go through its rows: one plays the tween to its end, the
 * other destroys the component part way. A last test, outside the table, changes the colours while
 * alpha tweens run, to show that an alpha tween writes back the other channels as it finds them.
 */
#include "engine/tween/graphics_tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::testing {
namespace {

// A quarter is exact in binary, so four steps add up to the one-second durations with no rounding
// error.
constexpr float kStep = 0.25f;

// One of each tweened component, on objects of their own.
class GraphicsTweens : public ::testing::Test {
 public:
  GraphicsTweens() {
    sprite = world.CreateWith<SpriteRenderer>("Sprite");
    image = world.CreateWith<Image>("Image");
    text = world.CreateWith<Text>("Text");
    group = world.CreateWith<CanvasGroup>("Group");
    // Opaque red gives the alpha rows something to preserve: a tween that wrote more than alpha
    // would not end on (1, 0, 0, alpha).
    for (Color* c : {&sprite->color, &image->color, &text->color}) *c = Color(1, 0, 0, 1);
  }

  TestWorld world{{.install = InstallTweens}};
  SpriteRenderer* sprite = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  CanvasGroup* group = nullptr;
};

struct TweenCase {
  const char* name;
  // The functions take the fixture as an argument because the table is built before any fixture
  // exists.
  std::function<Tween(GraphicsTweens&)> start;
  std::function<Component*(GraphicsTweens&)> target;
  std::function<Color(GraphicsTweens&)> read;  // the group's alpha reads as the alpha of white
  Color end;
};

// These return the base type, so one function serves both the colour row and the alpha row of a
// component.
Component* SpriteOf(GraphicsTweens& t) { return t.sprite; }
Component* ImageOf(GraphicsTweens& t) { return t.image; }
Component* TextOf(GraphicsTweens& t) { return t.text; }
Component* GroupOf(GraphicsTweens& t) { return t.group; }

// The colour rows of sprite and text also change alpha, so they show that a colour tween moves all
// four channels.
const TweenCase kCases[] = {
    {"SpriteColor", [](GraphicsTweens& t) { return TweenColor(*t.sprite, Color(0, 0, 1, 0.5f), 1); }, SpriteOf,
     [](GraphicsTweens& t) { return t.sprite->color; }, Color(0, 0, 1, 0.5f)},
    {"SpriteAlpha", [](GraphicsTweens& t) { return TweenAlpha(*t.sprite, 0.f, 1); }, SpriteOf,
     [](GraphicsTweens& t) { return t.sprite->color; }, Color(1, 0, 0, 0)},
    {"ImageColor", [](GraphicsTweens& t) { return TweenColor(*t.image, Color::green(), 1); }, ImageOf,
     [](GraphicsTweens& t) { return t.image->color; }, Color::green()},
    {"ImageAlpha", [](GraphicsTweens& t) { return TweenAlpha(*t.image, 0.25f, 1); }, ImageOf,
     [](GraphicsTweens& t) { return t.image->color; }, Color(1, 0, 0, 0.25f)},
    {"TextColor", [](GraphicsTweens& t) { return TweenColor(*t.text, Color(0.5f, 0.5f, 0.5f, 0), 1); }, TextOf,
     [](GraphicsTweens& t) { return t.text->color; }, Color(0.5f, 0.5f, 0.5f, 0)},
    {"TextAlpha", [](GraphicsTweens& t) { return TweenAlpha(*t.text, 0.f, 1); }, TextOf,
     [](GraphicsTweens& t) { return t.text->color; }, Color(1, 0, 0, 0)},
    {"GroupAlpha", [](GraphicsTweens& t) { return TweenAlpha(*t.group, 0.2f, 1); }, GroupOf,
     [](GraphicsTweens& t) { return Color(1, 1, 1, t.group->alpha); }, Color(1, 1, 1, 0.2f)},
};

class EachGraphicsTween : public GraphicsTweens, public ::testing::WithParamInterface<TweenCase> {};

TEST_P(EachGraphicsTween, LandsOnTheEndValue) {
  Tween tween = GetParam().start(*this);
  // Four steps make exactly the one-second duration, hence the exact comparison instead of a
  // tolerance.
  world.StepFrames(4, kStep);
  EXPECT_EQ(GetParam().read(*this), GetParam().end);
  // One spare step, so the check does not depend on whether the handle dies in the landing step or
  // just after it.
  world.Step(kStep);
  EXPECT_FALSE(tween.isActive());
}

TEST_P(EachGraphicsTween, DiesWithItsComponent) {
  bool completed = false;
  // The flag is captured by reference and has to outlive the tween, which is dead before the test
  // body returns.
  Tween tween = GetParam().start(*this).OnComplete([&] { completed = true; });
  world.Step(kStep);
  Component* target = GetParam().target(*this);
  Destroy(target);
  // With the step before the destroy this makes 1.25 s, past the one-second duration, so a tween
  // that outlived its component would have set the flag by now.
  world.StepFrames(4, kStep);
  EXPECT_FALSE(tween.isActive());
  EXPECT_FALSE(completed);
}

// The row's name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, EachGraphicsTween, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsTweens, AlphaTweensKeepTheColourAsReadAtEachStep) {
  TweenAlpha(*sprite, 0.f, 1).SetEase(Ease::Linear);
  TweenAlpha(*image, 0.f, 1).SetEase(Ease::Linear);
  TweenAlpha(*text, 0.f, 1).SetEase(Ease::Linear);
  world.StepFrames(2, kStep);
  for (Color* c : {&sprite->color, &image->color, &text->color}) {
    EXPECT_FLOAT_EQ(c->a, 0.5f);
    // A tween that had stored the whole colour at its start would put green back to 0 at the next
    // step.
    c->g = 1;  // someone else turns them yellow half way
  }
  world.Step(kStep);
  for (Color* c : {&sprite->color, &image->color, &text->color}) {
    // At 0.75 s alpha is 1 - 0.75 = 0.25, and the green written from outside is still there.
    EXPECT_EQ(*c, Color(1, 1, 0, 0.25f));
    c->b = 1;
  }
  world.Step(kStep);
  for (const Color* c : {&sprite->color, &image->color, &text->color}) EXPECT_EQ(*c, Color(1, 1, 1, 0));
}

}  // namespace
}  // namespace engine::testing
