/*
 * Checks the transform, colour and alpha shortcuts against a child object under a moved and scaled
 * parent, so that world and local values differ and a mix-up of the two spaces shows. Further
 * tests follow a rotation across 0 degrees and destroy the owner of a running tween.
 */
#include "engine/tween/tween_shortcuts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/test_world.h"
#include "engine/tween/tween_system.h"

namespace engine::testing {
namespace {

constexpr float kStep = 0.25f;

// A colour owner, as a sprite renderer or an image would be.
class Swatch : public Component {
 public:
  Color color = Color::red();
};

class Shortcuts : public ::testing::Test {
 protected:
  Shortcuts() {
    parent = world.CreateObject("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    child = world.CreateObject("Child", parent);
  }

  TestWorld world{{.install = InstallTweens}};
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
};

TEST_F(Shortcuts, MoveScaleAndRotateReachTheirEndsInTheirSpaces) {
  Transform& t = child->transform();
  // In the parent's space this is ((14 - 10) / 2, 2 / 2) = (2, 1).
  TweenMove(t, {14, 2, 0}, 1);
  world.StepFrames(4, kStep);
  EXPECT_EQ(t.position(), (Vector3{14, 2, 0}));
  EXPECT_EQ(t.localPosition(), (Vector3{2, 1, 0})) << "world position under a scaled, moved parent";

  // Three tweens share one transform here; each writes its own property, so none undoes another.
  TweenLocalMove(t, {-1, -1, 0}, 1);
  TweenScale(t, 3, 1);
  TweenLocalRotate(t, {0, 0, 90}, 1);
  world.StepFrames(4, kStep);
  EXPECT_EQ(t.localPosition(), (Vector3{-1, -1, 0}));
  EXPECT_EQ(t.localScale(), (Vector3{3, 3, 3}));
  EXPECT_NEAR(t.localEulerAngles().z, 90, 1e-3f);

  // With the parent turned by 30 degrees, a world angle of 180 needs a local angle of 150.
  parent->transform().SetLocalEulerAngles({0, 0, 30});
  TweenRotate(t, {0, 0, 180}, 1);
  TweenScale(t, Vector3{1, 2, 1}, 1);
  world.StepFrames(4, kStep);
  EXPECT_NEAR(t.eulerAngles().z, 180, 1e-3f);
  EXPECT_NEAR(t.localEulerAngles().z, 150, 1e-3f);
  EXPECT_EQ(t.localScale(), (Vector3{1, 2, 1}));
}

TEST_F(Shortcuts, RotationsGoTheShortWayRound) {
  Transform& t = child->transform();
  t.SetLocalEulerAngles({0, 0, 350});
  TweenLocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
  world.StepFrames(2, kStep);
  // From 350 to 10 the short way is 20 degrees, so half way is 0. DeltaAngle makes a reading of
  // 359.999 count as close to 0.
  EXPECT_NEAR(Mathf::DeltaAngle(t.localEulerAngles().z, 0), 0, 1e-3f) << "half way passes 0, not 180";
}

TEST_F(Shortcuts, ATransformTweenDiesWithItsObject) {
  Tween t = TweenLocalMove(child->transform(), {5, 5, 0}, 1);
  world.Step(kStep);
  // Destroys the parent, not the tweened child: the child goes with it and takes the tween along.
  DestroyImmediate(parent);
  world.Step(kStep);
  EXPECT_FALSE(t.isActive());
}

TEST_F(Shortcuts, AlphaTweensKeepTheOtherChannelsAndColourTweensDieWithTheirOwner) {
  Swatch* swatch = child->AddComponent<Swatch>();
  // The last argument names the owner that ends the tween; the lambdas hold a plain pointer, which
  // does not keep the component alive.
  TweenAlpha([swatch] { return swatch->color; }, [swatch](Color c) { swatch->color = c; }, 0.f, 1, swatch)
      .SetEase(Ease::Linear);
  world.StepFrames(2, kStep);
  swatch->color.g = 1;  // someone else changes green meanwhile
  world.StepFrames(2, kStep);
  EXPECT_EQ(swatch->color, Color(1, 1, 0, 0));

  Swatch* other = parent->AddComponent<Swatch>();
  Tween fade = TweenColor([other] { return other->color; }, [other](Color c) { other->color = c; }, Color::blue(), 1,
                          other);
  world.Step(kStep);
  // Removes the component alone while its game object lives on, so the tween has to follow the
  // component.
  DestroyImmediate(other);
  world.Step(kStep);
  EXPECT_FALSE(fade.isActive());
}

}  // namespace
}  // namespace engine::testing
