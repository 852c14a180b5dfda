/*
 * Runs the alpha and colour fades against a sprite, an image and a text through one table of
 * closures, so a test body is written once and looped over the kinds. The fixture builds the three
 * components in a test world and gives them the same start colour. A test then starts a fade,
 * steps the world by hand and reads the colour back through a pointer, so each expected value
 * follows from the number of steps times their length.
 */
#include "foundation/general/tween_extentions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/general/tests/general_fixture.h"

namespace {

using Quor_common::General::Extentions::Tween::TweenExtentions;
using Callback = std::function<void()>;

// A power of two, so sums of steps are exact in float: four steps make exactly 0.5 and a
// half-second fade ends on the fourth.
constexpr float kStep = 0.125f;
// Red, green, blue and alpha all differ, so a swapped or lost channel shows up in a comparison.
constexpr engine::Color kStart{0.2f, 0.4f, 0.6f, 1};

// One colour owner of each kind, driven through the matching overloads.
struct Target {
  std::string name;
  engine::Object* owner;
  // Points into the component, so it must not be read once the owner is destroyed.
  engine::Color* color;
  // The overload is picked inside the closure, which lets sprites, images and texts share one
  // signature.
  std::function<engine::Tween(float, float, Callback)> setAlpha;
  std::function<engine::Tween(engine::Color, float, Callback)> setColor;
};

class TweenExtentionsTest : public ::testing::Test {
 protected:
  TweenExtentionsTest() {
    auto* sprite = world.CreateWith<engine::SpriteRenderer>("Sprite");
    auto* image = world.CreateWith<engine::Image>("Image");
    auto* text = world.CreateWith<engine::Text>("Text");
    // The closures capture the component pointers by value because the constructor's locals are
    // gone by the time a test calls them.
    targets = {
        {"sprite", sprite, &sprite->color,
         [sprite](float a, float t, Callback cb) { return TweenExtentions::SetAlpha(*sprite, a, t, cb); },
         [sprite](engine::Color c, float t, Callback cb) { return TweenExtentions::SetColor(*sprite, c, t, cb); }},
        {"image", image, &image->color,
         [image](float a, float t, Callback cb) { return TweenExtentions::SetAlpha(*image, a, t, cb); },
         [image](engine::Color c, float t, Callback cb) { return TweenExtentions::SetColor(*image, c, t, cb); }},
        {"text", text, &text->color,
         [text](float a, float t, Callback cb) { return TweenExtentions::SetAlpha(*text, a, t, cb); },
         [text](engine::Color c, float t, Callback cb) { return TweenExtentions::SetColor(*text, c, t, cb); }},
    };
    for (Target& t : targets) *t.color = kStart;
  }

  engine::testing::TestWorld world{general_test::Options()};
  std::vector<Target> targets;
};

// The callback runs on the immediate path too, after the value is set, so a caller waiting for
// it goes on.
TEST_F(TweenExtentionsTest, AtMostAMillisecondSetsAtOnceAndCallsBack) {
  // Zero, the threshold itself and a negative time all take the immediate path, as the comparison
  // is time <= 0.001.
  for (const Target& target : targets)
    for (float time : {0.f, 0.001f, -1.f}) {
      const std::string where = target.name + " " + std::to_string(time);
      *target.color = kStart;
      std::vector<engine::Color> seen;
      // Records the colour as the callback sees it, which proves the order: a callback run before
      // the write would record the old colour.
      Callback record = [&] { seen.push_back(*target.color); };

      EXPECT_FALSE(target.setAlpha(0.5f, time, record).isActive()) << where;
      const engine::Color faded{kStart.r, kStart.g, kStart.b, 0.5f};
      EXPECT_EQ(*target.color, faded) << where;
      EXPECT_FALSE(target.setColor(engine::Color::red(), time, record).isActive()) << where;
      EXPECT_EQ(*target.color, engine::Color::red()) << where;
      EXPECT_THAT(seen, ::testing::ElementsAre(faded, engine::Color::red())) << where;

      EXPECT_FALSE(target.setAlpha(0.f, time, nullptr).isActive()) << where << " without a callback";
      // Stepping on shows that no tween was left behind to call back later; the count stays at the
      // two calls already made.
      world.StepFrames(2, kStep);
      EXPECT_EQ(seen.size(), 2u) << where;
    }
}

TEST_F(TweenExtentionsTest, TimedFadesAreLinearAndCallBackOnceAtTheEnd) {
  for (const Target& target : targets) {
    int alphaDone = 0;
    engine::Tween tween = target.setAlpha(0.f, 0.5f, [&] { ++alphaDone; });
    EXPECT_TRUE(tween.isActive()) << target.name;
    std::vector<float> alphas;
    for (int i = 0; i < 4; ++i) {
      // Each step is a quarter of the half second, so alpha falls from 1 by 0.25 a step and the
      // callback count changes only at i == 3.
      world.Step(kStep);
      alphas.push_back(target.color->a);
      EXPECT_EQ(alphaDone, i == 3 ? 1 : 0) << target.name << " step " << i;
    }
    EXPECT_THAT(alphas, ::testing::Pointwise(::testing::FloatNear(1e-5f), {0.75f, 0.5f, 0.25f, 0.f})) << target.name;
    EXPECT_EQ(*target.color, (engine::Color{kStart.r, kStart.g, kStart.b, 0})) << target.name;

    int colorDone = 0;
    target.setColor(engine::Color::white(), 1, [&] { ++colorDone; });
    world.Step(0.25f);
    // A quarter of the way to white: red 0.2 + 0.8 * 0.25 = 0.4, green 0.4 + 0.6 * 0.25 = 0.55,
    // blue 0.6 + 0.4 * 0.25 = 0.7. Alpha starts from the 0 left by the fade above, hence 0.25.
    EXPECT_EQ(*target.color, (engine::Color{0.4f, 0.55f, 0.7f, 0.25f})) << target.name << ": all four channels";
    // Brings the total to 1.5 s for a 1 s fade; the surplus steps would expose a callback that
    // runs twice.
    world.StepFrames(5, 0.25f);
    EXPECT_EQ(*target.color, engine::Color::white()) << target.name;
    EXPECT_EQ(alphaDone, 1) << target.name;
    EXPECT_EQ(colorDone, 1) << target.name;
  }
}

TEST_F(TweenExtentionsTest, AlphaFadeKeepsTheColourItStartedWith) {
  // One kind is enough here, since the three alpha overloads share one helper.
  const Target& target = targets.front();
  target.setAlpha(0.f, 1, nullptr);
  world.Step(0.25f);
  *target.color = engine::Color::green();
  // This update writes the captured red, green and blue over the green set from outside, with
  // alpha at 1 - 0.5 = 0.5.
  world.Step(0.25f);
  EXPECT_EQ(*target.color, (engine::Color{kStart.r, kStart.g, kStart.b, 0.5f}));
}

TEST_F(TweenExtentionsTest, FadeDiesWithItsTargetWithoutCallingBack) {
  for (const Target& target : targets) {
    int done = 0;
    engine::Tween tween = target.setColor(engine::Color::clear(), 0.5f, [&] { ++done; });
    world.Step(kStep);
    // The owner is held as a plain Object, so it is cast to Component to reach its game object; a
    // wrong type would throw.
    engine::Destroy(&dynamic_cast<engine::Component&>(*target.owner).gameObject());
    // Goes to 0.875 s in all, past the 0.5 s duration, so a surviving tween would have finished
    // and called back.
    world.StepFrames(6, kStep);
    EXPECT_FALSE(tween.isActive()) << target.name;
    EXPECT_EQ(done, 0) << target.name;
  }
  EXPECT_TRUE(world.log().Errors().empty());
}

}  // namespace
