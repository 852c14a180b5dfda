/*
 * Runs the tween components in a test world, stepping time by hand and comparing scales and angles
 * with worked values. PulsingItem and TweenButton have fixtures that build one object each;
 * RotatingItem gets a new world per case. The last test loads all three from scene JSON, to show
 * that the registered field names reach the members.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/general/pulsing_item.h"
#include "foundation/general/rotating_item.h"
#include "foundation/general/tests/general_fixture.h"
#include "foundation/general/tween_button.h"

namespace {

using namespace Quor_common::General::Extentions::Tween;
using ::testing::IsEmpty;

// Four steps make one second, and 0.25 is exact in binary, so the summed time has no rounding
// error.
constexpr float kStep = 0.25f;

float ScaleX(const engine::Component& c) { return c.transform().localScale().x; }

class PulsingItemTest : public ::testing::Test {
 protected:
  // The object stays inactive until a test activates it, because OnEnable reads these fields when
  // it starts the tween. The scale of 3 differs from _startScale, so a missing reset would show.
  PulsingItemTest() {
    engine::GameObject* o = world.CreateObject("Heart");
    o->SetActive(false);
    pulse = o->AddComponent<PulsingItem>();
    pulse->_startScale = {1, 1, 1};
    pulse->_targetScale = {2, 2, 2};
    pulse->_time = 1;
    o->transform().SetLocalScale({3, 3, 3});
  }

  // The x scale after each of `frames` steps.
  std::vector<float> Trace(int frames) {
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
      world.Step(kStep);
      xs.push_back(ScaleX(*pulse));
    }
    return xs;
  }

  engine::testing::TestWorld world{general_test::Options()};
  PulsingItem* pulse = nullptr;
};

TEST_F(PulsingItemTest, PulsesThereAndBackForeverWithSineInOut) {
  pulse->gameObject().SetActive(true);
  EXPECT_EQ(ScaleX(*pulse), 1) << "starts from _startScale";
  // Sine in-out at t = 0.25 is (1 - cos 45°) / 2, about 0.146, so the scale is about 1.146.
  const float quarter = 1 + 0.5f * (1 - 0.70710678f);  // sine in-out at a quarter of the way
  // One way takes _time = 1 second, or four steps, so twelve steps go up, down and up again.
  EXPECT_THAT(Trace(12), ::testing::Pointwise(::testing::FloatNear(1e-4f),
                                              {quarter, 1.5f, 3 - quarter, 2.f, 3 - quarter, 1.5f, quarter, 1.f,
                                               quarter, 1.5f, 3 - quarter, 2.f}));
}

TEST_F(PulsingItemTest, ReEnableRestartsFromTheStartScale) {
  pulse->gameObject().SetActive(true);
  Trace(3);
  pulse->SetEnabled(false);
  const float stopped = ScaleX(*pulse);
  // Three steps are three quarters of the way up, at about 1.854.
  EXPECT_GT(stopped, 1.5f);
  Trace(2);
  EXPECT_EQ(ScaleX(*pulse), stopped) << "disabling stops the pulse where it is";
  pulse->SetEnabled(true);
  EXPECT_EQ(pulse->transform().localScale(), engine::Vector3::one());
  // Two steps from a fresh start are halfway, 1.5. A resumed tween would have turned round and
  // stand at about 1.854 instead.
  EXPECT_NEAR(Trace(2).back(), 1.5f, 1e-4f) << "the old tween is gone, the new one starts over";
}

TEST_F(PulsingItemTest, UnscaledPulseGoesOnAtTimeScaleZero) {
  struct Case {
    bool unscaled;
    float after;  // x scale half a second later
  };
  for (const Case& c : {Case{false, 1.f}, Case{true, 1.5f}}) {
    // Deactivated first, so that the activation below runs OnEnable again and builds a tween with
    // the new _useUnscaledTime.
    pulse->gameObject().SetActive(false);
    pulse->_useUnscaledTime = c.unscaled;
    engine::Time::SetTimeScale(0);
    pulse->gameObject().SetActive(true);
    // Two steps are half a second of real time: the unscaled pulse reaches 1.5, the scaled one
    // stays at its start, 1.
    EXPECT_NEAR(Trace(2).back(), c.after, 1e-4f) << "unscaled " << c.unscaled;
  }
}

TEST(RotatingItem, TurnsAboutZAtItsSpeedInGameTime) {
  struct Case {
    float timeScale;
    float z;  // degrees after one second of real time
  };
  // The start of 30 degrees plus 90 times the scaled seconds: 30 + 90 = 120, 30 + 45 = 75, 30 + 0
  // = 30.
  for (const Case& c : {Case{1, 120}, Case{0.5f, 75}, Case{0, 30}}) {
    engine::testing::TestWorld world(general_test::Options());
    engine::GameObject* o = world.CreateObject("Fan");
    // Set before the component is added, because Awake takes its starting angles from the
    // transform.
    o->transform().SetLocalEulerAngles({0, 0, 30});
    auto* item = o->AddComponent<RotatingItem>();
    item->_speed = 90;
    engine::Time::SetTimeScale(c.timeScale);
    world.StepFrames(4, kStep);
    EXPECT_NEAR(o->transform().localEulerAngles().z, c.z, 1e-3f) << "time scale " << c.timeScale;
  }
}

class TweenButtonTest : public ::testing::Test {
 protected:
  TweenButtonTest() {
    engine::GameObject* o = world.CreateObject("Play");
    engine::GetOrAddRectTransform(*o);  // before the Button wakes and swaps it in
    tweenButton = o->AddComponent<TweenButton>();
  }

  engine::testing::TestWorld world{general_test::Options()};
  TweenButton* tweenButton = nullptr;
  engine::PointerEventData pointer;
};

TEST_F(TweenButtonTest, PressShrinksAndReleaseExitAndClickRestoreAtOnce) {
  using Handler = void (TweenButton::*)(engine::PointerEventData&);
  // Each handler gets its own press first, so each has a shrunken scale to restore.
  for (Handler restore : {&TweenButton::OnPointerUp, &TweenButton::OnPointerExit, &TweenButton::OnPointerClick}) {
    tweenButton->OnPointerDown(pointer);
    // The fixture leaves the factor alone, so 0.9 comes from the component's default. No world
    // step is made between call and check, so the scale must be set directly.
    EXPECT_EQ(tweenButton->transform().localScale(), (engine::Vector3{0.9f, 0.9f, 0.9f}));
    (tweenButton->*restore)(pointer);
    EXPECT_EQ(tweenButton->transform().localScale(), engine::Vector3::one());
  }
}

TEST_F(TweenButtonTest, OnlyAnInteractableOrMissingButtonCounts) {
  auto* button = tweenButton->gameObject().AddComponent<engine::Button>();
  struct Case {
    bool hasButton;
    bool interactable;
    float pressed;  // x scale after a press from 0.5
  };
  // No button counts as allowed; a button that is not interactable blocks the press.
  for (const Case& c : {Case{false, false, 0.9f}, Case{true, true, 0.9f}, Case{true, false, 0.5f}}) {
    tweenButton->_button = c.hasButton ? button : nullptr;
    button->interactable = c.interactable;
    // Starting from 0.5 shows that a press sets 0.9 outright instead of multiplying the current
    // scale, which would give 0.45.
    tweenButton->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    tweenButton->OnPointerDown(pointer);
    EXPECT_FLOAT_EQ(ScaleX(*tweenButton), c.pressed) << c.hasButton << c.interactable;
    tweenButton->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    tweenButton->OnPointerUp(pointer);
    // Release follows the same rule as the press: it restores 1 when allowed and leaves 0.5 when
    // blocked.
    EXPECT_FLOAT_EQ(ScaleX(*tweenButton), c.pressed == 0.5f ? 0.5f : 1.f) << c.hasButton << c.interactable;
  }
}

// Scene data names every field; the tween item and the button are other objects here.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Button", "components": [
    {"type": "RectTransform"}, {"type": "Button", "id": 2, "fields": {"interactable": true}},
    {"type": "TweenButton", "fields": {"_pressedLocalScaleFactor": 0.8, "_tweenItem": 3, "_button": 2}}],
   "children": [{"id": 3, "name": "Face"}]},
  {"id": 4, "name": "Heart", "components": [{"type": "PulsingItem", "fields": {
    "_startScale": [0.5, 0.5, 0.5], "_targetScale": [1, 1, 1], "_time": 0.5, "_useUnscaledTime": true}}]},
  {"id": 5, "name": "Fan", "components": [{"type": "RotatingItem", "fields": {"_speed": 40}}]}
]})";

TEST(TweenComponentsInScene, SceneFieldsReachTheComponents) {
  engine::testing::TestWorld world(general_test::Options());
  // Load errors are checked first, since the lookups below use their results without null checks.
  ASSERT_THAT(world.LoadSceneJson(kScene).errors, IsEmpty());
  // Half speed separates the two clocks: Heart runs on real time, Fan on scaled time.
  engine::Time::SetTimeScale(0.5f);
  engine::PointerEventData pointer;
  engine::Find("Button")->GetComponent<TweenButton>()->OnPointerDown(pointer);
  // _tweenItem refers to id 3, so the factor 0.8 lands on Face and the Button itself keeps its
  // scale of 1.
  EXPECT_FLOAT_EQ(engine::Find("Button/Face")->transform().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(engine::Find("Button")->transform().localScale().x, 1.f);
  // Already 0.5 before any step, because OnEnable applies _startScale as soon as the component is
  // enabled.
  EXPECT_FLOAT_EQ(engine::Find("Heart")->transform().localScale().x, 0.5f);
  world.StepFrames(2, kStep);
  // Half a second equals _time, so the pulse is at its target; on scaled time it would be halfway,
  // at 0.75.
  EXPECT_NEAR(engine::Find("Heart")->transform().localScale().x, 1.f, 1e-4f) << "half a second of real time";
  // 40 degrees per second for 0.5 real seconds at half speed: 40 * 0.25 = 10.
  EXPECT_NEAR(engine::Find("Fan")->transform().localEulerAngles().z, 10.f, 1e-3f);
}

}  // namespace
