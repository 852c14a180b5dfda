/*
 * Checks that a group of three dials reports one combined lock state. The fixture fills the set's
 * list before the first world step, because the set subscribes to its dials in Start or in an
 * earlier Initialize call. Tests then turn single dials and compare the recorded events.
 */
#include "minigames/dial_lock/rotational_locks_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/find.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DialLockSetTest : public puzzle_test::PuzzleTest {
 protected:
  DialLockSetTest() {
    set = world.CreateWith<RotationalLocksSet>("Set");
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* o = world.CreateObject("Dial" + std::to_string(i));
      o->SetActive(false);
      auto* dial = o->AddComponent<RotationalLock>();
      dial->id = "d" + std::to_string(i);
      dial->trackPointer = false;
      // With a gap of 10 a dial is unlocked from 85 to 95, so all three start locked at 0.
      dial->unlockAngle = 90;
      dial->unlockAngleGap = 10;
      set->locks.push_back(dial);
      dials.push_back(dial);
      o->SetActive(true);
    }
    set->Locked.AddListener([this] { events.push_back("Locked"); });
    set->Unlocked.AddListener([this] { events.push_back("Unlocked"); });
    set->LockChange.AddListener([this](bool l) { events.push_back(l ? "LockChange(true)" : "LockChange(false)"); });
  }
  void Turn(int i, float angle) {
    dials[static_cast<std::size_t>(i)]->transform().SetLocalEulerAngles({0, 0, angle});
    // Writing the transform does not re-evaluate the lock by itself, so the check is requested
    // here.
    dials[static_cast<std::size_t>(i)]->UpdateLockState();
  }

  RotationalLocksSet* set = nullptr;
  std::vector<RotationalLock*> dials;
  std::vector<std::string> events;
};

TEST_F(DialLockSetTest, FiresOnlyWhenTheCombinedStateChanges) {
  // Runs Start, which subscribes the set; turns made earlier would go unheard.
  world.Step();
  Turn(0, 90);
  Turn(1, 90);
  EXPECT_THAT(events, IsEmpty());
  Turn(2, 88);
  EXPECT_THAT(events, ElementsAre("Unlocked", "LockChange(false)"));
  events.clear();
  // Dial 1 leaving its zone already locks the set, so dial 0 following it adds no second pair of
  // events.
  Turn(1, 10);
  Turn(0, 10);
  EXPECT_THAT(events, ElementsAre("Locked", "LockChange(true)"));
  events.clear();
  Turn(1, 90);
  EXPECT_THAT(events, IsEmpty()) << "dial 0 still holds the set locked";
}

TEST_F(DialLockSetTest, InitializeIsIdempotentAndStartReportsOnlyWhenAsked) {
  set->fireEventsOnStart = true;
  set->Initialize();
  set->Initialize();
  world.Step();
  EXPECT_THAT(events, ElementsAre("Locked", "LockChange(true)"));
  // Start calls Initialize a third time, and a single listener shows that the repeated calls did
  // not subscribe again.
  EXPECT_EQ(dials[0]->LockChange.listenerCount(), 1u);
}

TEST_F(DialLockSetTest, DestroyedSetLeavesItsDialsAndDestroyedDialsDoNotBreakIt) {
  world.Step();
  // Dial 2 is destroyed while locked. The scan skips its empty reference, so the two remaining
  // dials can unlock the set.
  engine::DestroyImmediate(&dials[2]->gameObject());
  Turn(0, 90);
  Turn(1, 90);
  EXPECT_THAT(events, ElementsAre("Unlocked", "LockChange(false)"));
  engine::DestroyImmediate(&set->gameObject());
  EXPECT_EQ(dials[0]->LockChange.listenerCount(), 0u);
}

TEST_F(DialLockSetTest, SceneDataBindsTheSetAndItsDials) {
  // The numbers in locks and target are component ids: 2 is the dial and 6 the journal. Note
  // receives the fixed text "open", while the dynamic call passes on the event's own bool.
  world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Dial", "components": [{"type": "RotationalLock", "id": 2, "fields": {
      "id": "a", "unlockAngle": 90, "unlockAngleGap": 10, "trackPointer": false}}]},
    {"id": 3, "name": "Set", "components": [{"type": "RotationalLocksSet", "id": 4, "fields": {
      "locks": [2], "Unlocked": [{"target": 6, "call": "Note", "arg": "open"}],
      "LockChange": [{"target": 6, "call": "NoteBool", "dynamic": true}]}}]},
    {"id": 5, "name": "Journal", "components": [{"type": "EventJournal", "id": 6}]}]})",
                      "Scene3");
  world.Step();
  auto* dial = engine::Find("Dial")->GetComponent<RotationalLock>();
  ASSERT_NE(dial, nullptr);
  // Turning from 0 to 90 unlocks the set's one dial, and Unlocked fires before LockChange, hence
  // "open" and then "false".
  dial->AddAngle(90);
  EXPECT_THAT(puzzle_test::EventJournal::notes, ElementsAre("open", "false"));
}

}  // namespace
