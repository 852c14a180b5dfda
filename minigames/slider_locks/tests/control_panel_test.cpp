/*
 * Runs a control panel of two dials and two sliders through starting, solving, resetting and
 * disabling, and compares its events with a recorded list, order included. The fixture wires
 * everything while the panel is inactive, so a test can change options or starting poses before
 * Open activates the panel and steps the world once. The dials start away from their targets and
 * the sliders start at -1 with a target of 1, so a solve has to move all four.
 */
#include "minigames/slider_locks/control_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/mathf.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ControlPanelTest : public puzzle_test::PuzzleTest {
 protected:
  ControlPanelTest() {
    engine::GameObject* root = world.CreateObject("Panel");
    // Inactive until Open, so fireEventsOnStart and the member lists are in place before the panel
    // starts.
    root->SetActive(false);
    panel = root->AddComponent<Scene10::ControlPanel>();
    set = world.CreateWith<RotationalLocksSet>("Dials");
    for (float target : {90.f, 77.7f}) {
      engine::GameObject* o = world.CreateObject("Dial");
      auto* dial = o->AddComponent<RotationalLock>();
      dial->id = "dial" + std::to_string(dials.size());
      dial->trackPointer = false;
      dial->unlockAngle = target;
      dial->unlockAngleGap = 4;
      dials.push_back(dial);
      set->locks.push_back(dial);
    }
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* o = world.CreateObject("Slider" + std::to_string(i));
      // Height -1 lies far outside the narrow band around 1, so both sliders begin locked.
      o->transform().SetPosition({static_cast<float>(i), -1, 0});
      auto* slider = o->AddComponent<Scene10::Slider>();
      slider->id = "slider" + std::to_string(i);
      slider->upBound = Point("Up", 2);
      slider->lowBound = Point("Low", -2);
      slider->targetLevel = Point("Target", 1);
      sliders.push_back(slider);
      panel->sliders.push_back(slider);
    }
    panel->rotationalLocksSet = set;
    // One shared list for all five events lets the tests check their relative order, not just that
    // they fired.
    panel->LockChange.AddListener([this](bool l) { events.push_back(l ? "LockChange(true)" : "LockChange(false)"); });
    panel->Locked.AddListener([this] { events.push_back("Locked"); });
    panel->Unlocked.AddListener([this] { events.push_back("Unlocked"); });
    panel->AnimStart.AddListener([this] { events.push_back("AnimStart"); });
    panel->AnimEnd.AddListener([this] { events.push_back("AnimEnd"); });
  }
  engine::Transform* Point(const char* name, float y) {
    engine::Transform* t = &world.CreateObject(name)->transform();
    t->SetPosition({0, y, 0});
    return t;
  }
  void Open() {
    panel->gameObject().SetActive(true);
    world.Step();
  }
  float DialAngle(int i) const { return dials[static_cast<std::size_t>(i)]->transform().localEulerAngles().z; }
  float SliderY(int i) const { return sliders[static_cast<std::size_t>(i)]->transform().localPosition().y; }

  Scene10::ControlPanel* panel = nullptr;
  RotationalLocksSet* set = nullptr;
  std::vector<RotationalLock*> dials;
  std::vector<Scene10::Slider*> sliders;
  std::vector<std::string> events;
};

TEST_F(ControlPanelTest, StartReportsTheStartingStateWhenAsked) {
  panel->fireEventsOnStart = true;
  Open();
  EXPECT_TRUE(panel->IsLocked());
  EXPECT_THAT(events, ElementsAre("Locked", "LockChange(true)"));
}

TEST_F(ControlPanelTest, SolveAnimationMovesEverythingToTheAnswerAndTheLastSliderUnlocksThePanel) {
  Open();
  panel->SolveAnim();
  // The second request arrives while the first solve is running and must not fire AnimStart again.
  panel->SolveAnim();
  EXPECT_THAT(events, ElementsAre("AnimStart"));
  // At 180 degrees a second a 90 degree turn takes half a second, about 30 frames, so the first
  // dial has arrived well before frame 50.
  world.StepFrames(50);
  EXPECT_NEAR(DialAngle(0), 90.f, 1e-3f);
  EXPECT_THAT(events, ElementsAre("AnimStart")) << "members are judged only when everything stands";
  // Waits for the closing events within a limit of 30 more frames, so the test does not depend on
  // the exact finishing frame.
  for (int i = 0; i < 30 && events.size() < 4; ++i) world.Step();
  EXPECT_THAT(events, ElementsAre("AnimStart", "Unlocked", "LockChange(false)", "AnimEnd"));
  EXPECT_FLOAT_EQ(SliderY(0), 1.f);
  EXPECT_FLOAT_EQ(SliderY(1), 1.f);
  EXPECT_NEAR(DialAngle(1), 77.7f, 1e-3f);
  EXPECT_FALSE(panel->IsLocked());
}

TEST_F(ControlPanelTest, DialsTurnLinearlyInDegreesNeverAcrossZero) {
  dials[0]->transform().SetLocalEulerAngles({0, 0, 350});
  dials[0]->unlockAngle = 10;
  Open();
  panel->SolveAnim();
  // One immediate pass and 60 frames make 61 steps of 3 degrees: 350 - 183 = 167. The short way
  // through zero is 20 degrees and would have ended at 10 by now.
  world.StepFrames(60);
  EXPECT_NEAR(DialAngle(0), 167.f, 0.5f) << "350 down toward 10 at 180 a second, a pass at once and one a frame";
  world.StepFrames(60);
  EXPECT_NEAR(DialAngle(0), 10.f, 1e-3f);
}

TEST_F(ControlPanelTest, AMemberChangeToThePanelsOwnStateChangesNothing) {
  Open();
  events.clear();
  // One dial at its target leaves the other members off theirs, so the panel stays locked;
  // LockChanged(true) then repeats the state it already has.
  dials[0]->transform().SetLocalEulerAngles({0, 0, 90});
  dials[0]->UpdateLockState();
  panel->LockChanged(true);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(ControlPanelTest, ResetOnAnInactivePanelIsInstantAndSilent) {
  Open();
  panel->SolveAnim();
  // Eighty frames match the longest wait of the solve test, 50 plus 30, so the reset begins from
  // the answer.
  world.StepFrames(80);
  events.clear();
  panel->gameObject().SetActive(false);
  panel->ResetAnim();
  EXPECT_FLOAT_EQ(SliderY(0), -1.f);
  // No frame is stepped after ResetAnim, so the old pose has to be back when the call returns,
  // without AnimStart or AnimEnd.
  EXPECT_NEAR(DialAngle(0), 0.f, 1e-3f);
  EXPECT_THAT(events, ElementsAre("Locked", "LockChange(true)"));
}

TEST_F(ControlPanelTest, DisablingMidSolvePutsEverythingBackAndEndsTheAnimation) {
  Open();
  panel->SolveAnim();
  world.StepFrames(20);
  // Proves the solve had moved the slider; otherwise finding it at -1 after the disable would show
  // nothing.
  ASSERT_GT(SliderY(0), -1.f);
  panel->SetEnabled(false);
  EXPECT_FLOAT_EQ(SliderY(0), -1.f);
  EXPECT_NEAR(DialAngle(1), 0.f, 1e-3f);
  EXPECT_THAT(events, ElementsAre("AnimStart", "AnimEnd"));
  panel->SetEnabled(true);
  // Everything already stands at its start, yet a reset on the enabled panel still fires its
  // AnimStart and AnimEnd pair.
  panel->ResetAnim();
  world.StepFrames(3);
  EXPECT_THAT(events, ElementsAre("AnimStart", "AnimEnd", "AnimStart", "AnimEnd"));
}

}  // namespace
