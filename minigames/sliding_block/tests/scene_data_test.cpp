// Every family of the dial module read from scene data: each setting, reference, enum value and
// event binding by its scene name, without a load error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "minigames/dial_lock/charger.h"
#include "minigames/dial_lock/rotational_lock_button.h"
#include "minigames/dial_lock/rotational_locks_set.h"
#include "minigames/digit_roller_lock/lock_digit_roller_animation.h"
#include "minigames/digit_roller_lock/lock_digits_window.h"
#include "minigames/fishing_reel/rotation_fishing_rod.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"
#include "minigames/rotating_disks/circle_controller.h"
#include "minigames/rotating_disks/circle_mini_game_manager.h"
#include "minigames/slider_locks/control_panel.h"
#include "minigames/slider_locks/slider_lock.h"
#include "minigames/sliding_block/draggable.h"

namespace {

using ::testing::IsEmpty;

// Fixture for the scene-data test; the world it loads into comes from PuzzleTest, and the class
// adds only a typed lookup so that a check can go straight from an object path to one component.
class DialFamiliesSceneDataTest : public puzzle_test::PuzzleTest {
 protected:
  // Looks up the object by path first and the component of type T second. A null result means that
  // either the object or the component on it was not found, so a caller that must tell the two
  // apart has to look up the object itself.
  template <class T>
  T* Get(const char* path) {
    engine::GameObject* o = engine::Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
};

// Loads one scene that holds the dial module's components side by side, then checks it in three
// stages: the loader's error list, a sample of values read back from the live components, and one
// turn of the dial that shows its event bindings are connected.
TEST_F(DialFamiliesSceneDataTest, EveryFieldLoadsByItsSceneName) {
  // Objects and components share one range of ids, and a reference field holds the id of its
  // target: "rotationalLock": 5 means the RotationalLock component, not the object Dial, which is
  // 3. Some references point forward, such as the window's roller 16 and the disk's manager 23, so
  // the scene also exercises links to components listed later. Empty event lists still name their
  // field, which puts the name through the loader without adding a call. A new field belongs here
  // under its exact scene name.
  auto built = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "J", "components": [{"type": "EventJournal", "id": 2}]},
    {"id": 3, "name": "Dial", "components": [{"type": "AudioSource", "id": 4}, {"type": "RotationalLock", "id": 5, "fields": {
      "id": "d", "unlockAngle": 10, "unlockAngleGap": 20, "secondUnlockAngleAddition": 180, "trackPointer": false,
      "trackPointerExit": false, "trackAcceleration": true, "accelerationSensitivity": 2, "accelerationRotation": 20,
      "accelerationThreshold": 0.1, "rotationSound": 4, "soundFadeSpeed": 3, "modifyPitch": false, "expectingRotationSpeed": 90,
      "LockChange": [{"target": 2, "call": "NoteBool", "dynamic": true}], "Unlocked": [{"target": 2, "call": "Note", "arg": "u"}],
      "Locked": [{"target": 2, "call": "Note", "arg": "l"}]}}]},
    {"id": 6, "name": "Button", "components": [{"type": "RotationalLockButton", "id": 7, "fields": {"anglePerSecond": -45, "rotationalLock": 5}}]},
    {"id": 8, "name": "Set", "components": [{"type": "RotationalLocksSet", "id": 9, "fields": {"fireEventsOnStart": true, "locks": [5],
      "LockChange": [], "Unlocked": [], "Locked": []}}]},
    {"id": 10, "name": "Crank", "children": [{"id": 11, "name": "Handle", "components": [{"type": "Charger", "id": 12, "fields": {
      "direction": "Counterclock_wise", "angleToCharge": 90, "soundFadeSpeed": 1, "Charged": [{"target": 2, "call": "Note", "arg": "c"}]}}]}]},
    {"id": 13, "name": "Lock", "components": [{"type": "LockDigitsWindow", "id": 14, "fields": {"unlockDelay": 1, "resetOnEnable": false,
      "saveInPrefs": true, "prefsKey": "p", "trueCombination": [1], "defCombination": [0], "rollers": [16],
      "blockInputOnTrueCombination": false, "OnTrueCombination": [], "OnFalseCombination": []}}],
     "children": [{"id": 15, "name": "Roller", "components": [{"type": "LockDigitRoller", "id": 16, "fields": {
       "rollerNum": 0, "type": "Click", "minAlphaDist": 2, "rotation": [10, 0, 0]}}, {"type": "SpritesProvider", "id": 17, "fields": {"sprites": []}}]}]},
    {"id": 18, "name": "Spin", "components": [{"type": "LockDigitRollerAnimation", "id": 19, "fields": {"rotationSpeed": 3, "rollers": [16], "onRollEnd": []}}]},
    {"id": 20, "name": "Disk", "components": [{"type": "CircleController", "id": 21, "fields": {"manager": 23, "maxSpeed": 45,
      "unlockAngles": [0, 180], "unlockAngleGap": 10, "angleRange": {"valueMin": -90, "valueMax": 90, "rangeMinValue": -180, "rangeMaxValue": 180},
      "oldRotation": [0, 0, 30], "endLineRotate": false, "unLocked": false, "id": "x"}}]},
    {"id": 22, "name": "Game", "components": [{"type": "CircleMiniGameManager", "id": 23, "fields": {"holeForBounce": [], "Circles": [21],
      "bounceOnEnd": false, "win": false, "onWin": [{"target": 2, "call": "Note", "arg": "w"}]}}]},
    {"id": 24, "name": "Reel", "components": [{"type": "RotationFishingRod", "id": 25, "fields": {"maxSpeed": 60, "timeForFail": 0.5,
      "timeForFailFirst": 0.7, "fallenSpeed": 3, "upSpeed": 4, "unlockAngles": [0], "bones": [], "onWin": []}}]},
    {"id": 26, "name": "Slider", "components": [{"type": "SliderLock", "id": 27, "fields": {"id": "s", "manager": 29, "unlockLevelGap": 0.1}}]},
    {"id": 28, "name": "Group", "components": [{"type": "SliderLockManager", "id": 29, "fields": {"sliders": [27], "OnWin": []}}]},
    {"id": 30, "name": "PanelSlider", "components": [{"type": "Scene10.Slider", "id": 31, "fields": {"id": "ps", "OnLocked": [], "OnUnlocked": [], "OnLockChange": []}}]},
    {"id": 32, "name": "Panel", "components": [{"type": "Scene10.ControlPanel", "id": 33, "fields": {"fireEventsOnStart": false,
      "resetMoveSpeed": 1, "resetRotationSpeed": 90, "stateChangeSounds": [], "rotationalLocksSet": 9, "sliders": [31],
      "LockChange": [], "Unlocked": [], "Locked": [], "AnimStart": [], "AnimEnd": []}}]},
    {"id": 34, "name": "Block", "components": [{"type": "BoxCollider2D", "id": 35}, {"type": "Draggable", "id": 36, "fields": {
      "moveDimention": "Vetical", "contactFilter": {"layerMask": 3}, "moveRange": {"valueMin": -1}, "boxCollider": 35}}]}]})",
                                   "Scene10");
  // The only check that covers the fields not read back below. It does not end the test on
  // failure, so the value checks still run and help to narrow down the cause.
  EXPECT_THAT(built.errors, IsEmpty());
  auto* dial = Get<RotationalLock>("Dial");
  // Ends the test at once on null, because dial is dereferenced in the checks that follow.
  ASSERT_NE(dial, nullptr);
  EXPECT_FLOAT_EQ(dial->secondUnlockAngleAddition, 180.f);
  // Field value 4 is the AudioSource on the same object, so a set reference shows that the id was
  // resolved.
  EXPECT_TRUE(dial->rotationSound);
  // Compares pointers: the button must refer to the very RotationalLock found on Dial, not to an
  // equal copy.
  EXPECT_EQ(Get<RotationalLockButton>("Button")->rotationalLock.get(), dial);
  // The path goes through the parent, since Charger sits on the child Handle. Enum values are
  // matched by their scene spelling, underscore included.
  EXPECT_EQ(Get<Charger>("Crank/Handle")->direction, Charger::Direction::Counterclock_wise);
  EXPECT_EQ(Get<LockDigitRoller>("Lock/Roller")->type, LockDigitRoller::RollType::Click);
  // Reads a member of a nested object, so the inner names of angleRange are covered as well as the
  // field itself.
  EXPECT_FLOAT_EQ(Get<CircleController>("Disk")->angleRange.valueMax, 90.f);
  EXPECT_FLOAT_EQ(Get<RotationFishingRod>("Reel")->upSpeed, 4.f);
  EXPECT_EQ(Get<Scene10::ControlPanel>("Panel")->sliders.size(), 1u);
  auto* block = Get<Draggable>("Block");
  // The field name and the enum value must keep these spellings, because the scene text above uses
  // the same ones.
  EXPECT_EQ(block->moveDimention, Draggable::MoveDimension::Vetical);
  EXPECT_EQ(block->contactFilter.layerMask, 3);

  // Turning the dial by 90 degrees makes it raise its events, so the bindings are checked by their
  // effect and not only by the absence of load errors.
  dial->AddAngle(90);
  // The exact list fixes both order and number: Locked passes its fixed argument "l" first, then
  // LockChange, bound as dynamic, passes its own bool, noted as "true". A stray "u" from Unlocked
  // would fail the check.
  EXPECT_THAT(puzzle_test::EventJournal::notes, ::testing::ElementsAre("l", "true"));
}

}  // namespace
