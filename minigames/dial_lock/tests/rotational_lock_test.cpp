/*
 * Drives a dial through its inputs (drags, a held button and device tilt) and checks the resulting
 * angle, lock events, stored angle and turning sound. The dials are built inactive, configured,
 * then activated, because activation is when the stored angle is restored and the starting lock
 * state is taken. Some tests call the pointer handlers directly to control single events, while
 * others play a simulated finger through the input system. Frames last 1/60 second, which the
 * expected angles and volumes rely on.
 */
#include "minigames/dial_lock/rotational_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/prefs.h"
#include "engine/math/mathf.h"
#include "foundation/utils/plon_utils.h"
#include "minigames/dial_lock/rotational_lock_button.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"
#include "services/settings/options.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DialLockTest : public puzzle_test::PuzzleTest {
 protected:
  // A dial at the origin with a collider of radius 2, turned to `angle`.
  RotationalLock* Dial(float angle = 0.f, const char* id = "dial") {
    engine::GameObject* o = world.CreateObject("Dial");
    o->transform().SetLocalEulerAngles({0, 0, angle});
    o->AddComponent<engine::CircleCollider2D>()->radius = 2.f;
    // Kept inactive so that the id and the fields a test sets are in place before activation reads
    // them.
    o->SetActive(false);
    auto* dial = o->AddComponent<RotationalLock>();
    dial->id = id;
    return dial;
  }
  // Records the events in firing order, so a test can check both which ones fired and their
  // sequence.
  void Journal(RotationalLock* dial) {
    dial->Locked.AddListener([this] { events.push_back("Locked"); });
    dial->Unlocked.AddListener([this] { events.push_back("Unlocked"); });
    dial->LockChange.AddListener([this](bool locked) { events.push_back(locked ? "LockChange(true)" : "LockChange(false)"); });
  }
  static float AngleOf(RotationalLock* dial) { return dial->transform().localEulerAngles().z; }

  std::vector<std::string> events;
};

TEST_F(DialLockTest, UnlockZoneIncludesItsEdgesWrapsAtZeroAndMayTestTheOppositeWay) {
  struct Case {
    float unlockAngle, gap, second, angle;
    bool valid;
  };
  // The gap is the full width of the zone, half on either side: 350 with gap 40 covers 330 through
  // 0 to 10, edges included. A second addition of 180 also accepts the zone around 90 + 180 = 270,
  // while 0 adds no second zone.
  const Case cases[] = {
      {30, 0, 0, 30, true},    {30, 0, 0, 30.5f, false}, {350, 40, 0, 330, true}, {350, 40, 0, 0, true},
      {350, 40, 0, 10, true},  {350, 40, 0, 11, false},  {350, 40, 0, 329, false}, {90, 10, 180, 270, true},
      {90, 10, 180, 95, true}, {90, 10, 180, 180, false}, {90, 10, 0, 270, false},
  };
  RotationalLock* dial = Dial();
  for (const Case& c : cases) {
    dial->unlockAngle = c.unlockAngle;
    dial->unlockAngleGap = c.gap;
    dial->secondUnlockAngleAddition = c.second;
    EXPECT_EQ(dial->IsValidAngle(c.angle), c.valid)
        << c.angle << " against " << c.unlockAngle << " gap " << c.gap << " second " << c.second;
  }
}

TEST_F(DialLockTest, DragTurnsByTheSweepAroundTheCentreAndOnlyTheReleaseCounts) {
  RotationalLock* dial = Dial();
  dial->unlockAngle = 90;
  dial->unlockAngleGap = 10;
  dial->gameObject().SetActive(true);
  Journal(dial);
  // A quarter circle from the x axis to the y axis turns the dial by 90, into the zone of 85 to
  // 95.
  DragWorld({1.5f, 0, 0}, {0, 1.5f, 0}, 0.5f);
  EXPECT_NEAR(AngleOf(dial), 90.f, 0.01f);
  EXPECT_THAT(events, ElementsAre("Unlocked", "LockChange(false)"));
  // The angle is already stored after the drag, without waiting for a disable; the key is "Room"
  // followed by the id.
  EXPECT_NEAR(engine::Prefs::GetFloat("Roomdial", -1.f), 90.f, 0.01f);

  events.clear();
  // Another quarter turn starts from the 90 reached before and leaves the zone, so the opposite
  // pair of events is due.
  DragWorld({0, 1.5f, 0}, {-1.5f, 0, 0}, 0.5f);
  EXPECT_NEAR(AngleOf(dial), 180.f, 0.01f);
  EXPECT_THAT(events, ElementsAre("Locked", "LockChange(true)"));
}

TEST_F(DialLockTest, APointerOffEveryColliderStillTurnsTheDialByItsSweep) {
  RotationalLock* dial = Dial();
  dial->trackPointerExit = false;
  dial->gameObject().SetActive(true);
  // The end point is 4 units out, beyond the collider radius of 2. The sweep is still 90 degrees,
  // since distance from the centre does not count, and with trackPointerExit off leaving the
  // collider does not end the drag.
  DragWorld({1.5f, 0, 0}, {0, 4, 0}, 0.5f);
  EXPECT_NEAR(AngleOf(dial), 90.f, 0.01f);
}

TEST_F(DialLockTest, PassingThroughTheZoneDuringADragFiresNothing) {
  RotationalLock* dial = Dial();
  dial->unlockAngle = 45;
  dial->unlockAngleGap = 10;
  dial->gameObject().SetActive(true);
  Journal(dial);
  // The sweep crosses the zone of 40 to 50 and ends at 90. The dial is locked at the press and at
  // the release, so there is no change to report.
  DragWorld({1.5f, 0, 0}, {0, 1.5f, 0}, 0.5f);
  EXPECT_NEAR(AngleOf(dial), 90.f, 0.01f);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(DialLockTest, ASecondFingerNeitherTurnsNorReleasesTheDial) {
  RotationalLock* dial = Dial();
  dial->gameObject().SetActive(true);
  auto press = At({1, 0, 0}, 0);
  dial->OnPointerDown(press);
  // Finger 1 uses the point that finger 0 drags to later, so accepting it by mistake would show as
  // a turn of 90 degrees.
  auto other = At({0, 1, 0}, 1);
  dial->OnPointerDown(other);
  dial->OnDrag(other);
  dial->OnPointerUp(other);
  EXPECT_NEAR(AngleOf(dial), 0.f, 0.01f);
  auto first = At({0, 1, 0}, 0);
  // This drag still works only if the release of finger 1 left the press of finger 0 in place.
  dial->OnDrag(first);
  EXPECT_NEAR(AngleOf(dial), 90.f, 0.01f);
}

TEST_F(DialLockTest, LeavingTheColliderEndsTheDragOnlyWhenBothSwitchesAreOn) {
  // The true case comes first because it leaves the dial at 0, so an angle stored under the shared
  // id cannot shift the start of the second case.
  for (bool exitEnds : {true, false}) {
    RotationalLock* dial = Dial();
    dial->trackPointerExit = exitEnds;
    dial->gameObject().SetActive(true);
    auto press = At({1, 0, 0});
    dial->OnPointerDown(press);
    dial->OnPointerExit(press);
    auto later = At({0, 1, 0});
    dial->OnDrag(later);
    EXPECT_NEAR(AngleOf(dial), exitEnds ? 0.f : 90.f, 0.01f) << (exitEnds ? "exit ends" : "exit ignored");
    engine::DestroyImmediate(&dial->gameObject());
  }
}

TEST_F(DialLockTest, StoredAngleIsRestoredKeepingTiltAndNothingStoredKeepsTheSceneAngle) {
  // Written before the dial is activated, since the restore happens then. Only z is replaced; the
  // tilt in x and y must stay as placed.
  engine::Prefs::SetFloat("Roomstored", 350.f);
  engine::GameObject* o = world.CreateObject("Dial");
  o->transform().SetLocalEulerAngles({10, 20, 30});
  o->SetActive(false);
  o->AddComponent<RotationalLock>()->id = "stored";
  o->SetActive(true);
  const engine::Vector3 e = o->transform().localEulerAngles();
  EXPECT_NEAR(e.x, 10.f, 0.01f);
  EXPECT_NEAR(e.y, 20.f, 0.01f);
  EXPECT_NEAR(e.z, 350.f, 0.01f);

  RotationalLock* fresh = Dial(30.f, "fresh");
  fresh->gameObject().SetActive(true);
  EXPECT_NEAR(AngleOf(fresh), 30.f, 0.01f);
  // Activation reads the key but must not create it; the scene angle is first written at the
  // disable below.
  EXPECT_FALSE(engine::Prefs::HasKey("Roomfresh"));
  fresh->gameObject().SetActive(false);
  EXPECT_NEAR(engine::Prefs::GetFloat("Roomfresh", -1.f), 30.f, 0.01f) << "every disable stores the angle";
}

TEST_F(DialLockTest, StartingInsideTheZoneIsUnlockedWithoutEvents) {
  RotationalLock* dial = Dial(92.f);
  dial->unlockAngle = 90;
  dial->unlockAngleGap = 10;
  // Subscribed before activation, so an event fired while the dial starts up would be recorded
  // too.
  Journal(dial);
  dial->gameObject().SetActive(true);
  EXPECT_FALSE(dial->IsLocked());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(DialLockTest, HeldButtonTurnsADialThatIgnoresDragsAndUnlocksOnEnteringTheZone) {
  RotationalLock* dial = Dial();
  dial->trackPointer = false;
  dial->unlockAngle = 45;
  dial->unlockAngleGap = 10;
  dial->gameObject().SetActive(true);
  float angleAtUnlock = -1.f;
  // Captures the angle at the moment of the event, which tells unlocking during the turn from
  // unlocking at the release.
  dial->Unlocked.AddListener([&] { angleAtUnlock = AngleOf(dial); });
  auto* button = world.CreateWith<RotationalLockButton>("Button");
  button->rotationalLock = dial;
  world.Step();
  button->OnPointerDown();
  world.StepFrames(30);
  button->OnPointerUp();
  world.StepFrames(10);
  // Each frame adds 90 / 60 = 1.5 degrees. The press adds one step at once and 30 frames add 30
  // more, so 31 x 1.5 = 46.5; the ten frames after the release add nothing.
  EXPECT_NEAR(AngleOf(dial), 46.5f, 0.1f) << "90 degrees a second, from the press frame on";
  // The zone starts at 40 and the first step inside it is 27 x 1.5 = 40.5.
  EXPECT_GE(angleAtUnlock, 40.f);
  EXPECT_LT(angleAtUnlock, 41.6f);
}

TEST_F(DialLockTest, FingerHeldOnAButtonTurnsUntilReleased) {
  RotationalLock* dial = Dial();
  dial->trackPointer = false;
  dial->gameObject().SetActive(true);
  engine::GameObject* o = world.CreateObject("Button");
  o->transform().SetPosition({3, -3, 0});
  o->AddComponent<engine::BoxCollider2D>();
  auto* button = o->AddComponent<RotationalLockButton>();
  button->rotationalLock = dial;
  button->anglePerSecond = -60.f;
  ASSERT_TRUE(finger().Hold(ScreenOf({3, -3, 0}), 1.f));
  PlayOut();
  // Extra frames after the release would add up to 30 degrees more if the button failed to stop.
  world.StepFrames(30);
  // DeltaAngle gives the signed turn, so 300 reads as -60. The tolerance of 2 allows for two
  // frames of 1 degree.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0.f, AngleOf(dial)), -60.f, 2.f);
}

TEST_F(DialLockTest, FingerHeldOnAButtonTurnsADialThatAlsoFollowsDragsAndUnlocksInTheZone) {
  struct Case {
    const char* id;
    float anglePerSecond, seconds;
    bool unlocked;
  };
  // The zone is 295 to 305. One second at -60 ends at 300, inside it; half a second ends at 330
  // and one second at +60 ends at 60, both outside.
  const Case cases[] = {{"a", -60.f, 1.f, true}, {"b", -60.f, 0.5f, false}, {"c", 60.f, 1.f, false}};
  for (const Case& c : cases) {
    // A separate id per case keeps a dial from starting at the angle another case has stored.
    RotationalLock* dial = Dial(0.f, c.id);
    dial->unlockAngle = 300;
    dial->unlockAngleGap = 10;
    dial->gameObject().SetActive(true);
    events.clear();
    Journal(dial);
    engine::GameObject* o = world.CreateObject("Button");
    // About 4.2 units from the dial's centre, outside its radius of 2, so the finger lands on the
    // button and not on the dial.
    o->transform().SetPosition({3, -3, 0});
    o->AddComponent<engine::BoxCollider2D>();
    auto* button = o->AddComponent<RotationalLockButton>();
    button->rotationalLock = dial;
    button->anglePerSecond = c.anglePerSecond;
    ASSERT_TRUE(finger().Hold(ScreenOf({3, -3, 0}), c.seconds));
    PlayOut();
    world.StepFrames(30);
    const float turned = engine::Mathf::DeltaAngle(0.f, AngleOf(dial));
    EXPECT_NEAR(turned, c.anglePerSecond * c.seconds, 2.f) << c.anglePerSecond << " for " << c.seconds << " s";
    EXPECT_EQ(!dial->IsLocked(), c.unlocked) << c.anglePerSecond << " for " << c.seconds << " s";
    const std::vector<std::string> expected =
        c.unlocked ? std::vector<std::string>{"Unlocked", "LockChange(false)"} : std::vector<std::string>{};
    // In the first case the dial enters the zone at 305 and runs on to 300, and the pair must
    // still be reported just once.
    EXPECT_EQ(events, expected) << c.anglePerSecond << " for " << c.seconds << " s";
    engine::DestroyImmediate(o);
    engine::DestroyImmediate(&dial->gameObject());
  }
}

TEST_F(DialLockTest, TiltTurnsByTheSmoothedDeviationFromAFollowingBaseline) {
  struct Case {
    float tilt;
    bool useTilt;
    float degreesPerSecond;
  };
  // Positive tilt turns clockwise. At the rate of the 0.2 case a tilt of 0.5 would give 15 degrees
  // a second, but 10 is expected, so the speed is limited.
  const Case cases[] = {{0.f, true, 0.f}, {0.2f, true, -6.f}, {-0.2f, true, 6.f}, {0.5f, true, -10.f}, {0.2f, false, 0.f}};
  for (const Case& c : cases) {
    Options::inst().useAccelerometer.SetValue(c.useTilt);
    // The device is level before the dial is activated, so the tilt set afterwards counts as a
    // deviation.
    ASSERT_TRUE(finger().Tilt({0, 0, 0}));
    world.Step();
    RotationalLock* dial = Dial();
    dial->trackPointer = false;
    dial->trackAcceleration = true;
    dial->gameObject().SetActive(true);
    ASSERT_TRUE(finger().Tilt({c.tilt, 0, 0}));
    // Ten seconds let the smoothing and the baseline settle. The 60 frames measured next are one
    // second, so the difference reads directly as degrees per second.
    world.StepFrames(600);
    const float before = PlonUtils::RollValueF(AngleOf(dial), -180.f, 180.f);
    world.StepFrames(60);
    const float turned = engine::Mathf::DeltaAngle(before, AngleOf(dial));
    EXPECT_NEAR(turned, c.degreesPerSecond, 0.05f) << "tilt " << c.tilt << (c.useTilt ? "" : " with tilt switched off");
    engine::DestroyImmediate(&dial->gameObject());
  }
}

TEST_F(DialLockTest, SwitchingTiltOffEndsTheRoutine) {
  RotationalLock* dial = Dial();
  dial->trackPointer = false;
  dial->trackAcceleration = true;
  dial->gameObject().SetActive(true);
  ASSERT_TRUE(finger().Tilt({0.2f, 0, 0}));
  world.StepFrames(30);
  dial->trackAcceleration = false;
  // One frame with the flag off is enough for the routine to notice and end.
  world.Step();
  const float stopped = AngleOf(dial);
  ASSERT_TRUE(finger().Tilt({0.4f, 0, 0}));
  // Setting the flag again under a stronger tilt would move the dial if the routine were still
  // alive.
  dial->trackAcceleration = true;
  world.StepFrames(60);
  EXPECT_FLOAT_EQ(AngleOf(dial), stopped) << "only the next enable starts it again";
}

TEST_F(DialLockTest, TurningSoundPlaysWhileDraggedThenFadesAndPauses) {
  RotationalLock* dial = Dial();
  auto* sound = dial->gameObject().AddComponent<engine::AudioSource>();
  sound->clip = puzzle_test::Silence();
  sound->loop = true;
  sound->playOnAwake = false;
  dial->rotationSound = sound;
  dial->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(sound->volume, 0.f) << "muted at enable";
  auto press = At({1, 0, 0});
  dial->OnPointerDown(press);
  auto drag = At({1, 0.1f, 0});
  dial->OnDrag(drag);
  world.Step();
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FLOAT_EQ(sound->volume, 1.f);
  world.StepFrames(20);
  EXPECT_TRUE(sound->isPlaying());
  // The volume falls by 2 per second: 20 frames are a third of a second, so 1 - 0.667 leaves about
  // 0.333.
  EXPECT_NEAR(sound->volume, 1.f - 20.f / 60.f * 2.f, 0.01f);
  world.StepFrames(20);
  // The whole fade takes 30 frames, so after 40 the sound is at zero and paused.
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_FLOAT_EQ(sound->volume, 0.f);
}

TEST_F(DialLockTest, SlowDragsFromBeyondHalfATurnKeepALowPitch) {
  RotationalLock* dial = Dial(200.f);
  auto* sound = dial->gameObject().AddComponent<engine::AudioSource>();
  sound->playOnAwake = false;
  dial->rotationSound = sound;
  dial->gameObject().SetActive(true);
  world.Step();
  const engine::Vector3 start{-1, -0.364f, 0};  // about 200 degrees from the x axis
  auto press = At(start);
  dial->OnPointerDown(press);
  for (int i = 1; i <= 60; ++i) {
    // Half a degree per frame, from 200.5 to 230. An arctangent reports such directions as
    // negative, 200 as -160, and comparing that with the dial's own 200 would look like a jump of
    // 360 degrees.
    const float r = (200.f + 0.5f * static_cast<float>(i)) * engine::Mathf::Deg2Rad;
    auto drag = At({std::cos(r), std::sin(r), 0});
    dial->OnDrag(drag);
    world.Step();
  }
  EXPECT_LT(sound->pitch, 0.75f) << "30 degrees a second is a slow turn, not a full turn per frame";
}

}  // namespace
