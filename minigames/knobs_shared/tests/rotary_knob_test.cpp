/*
 * Puts small knob subclasses through enabling, a forced initialise and disabling in the puzzle
 * world, and reads the results from what the subclass noted. Each knob gets its rotation before
 * its object is activated, because enabling takes the start angle from there. Presses are made-up
 * pointer events passed straight to the knob, so no collider or scripted finger is involved.
 */
#include "minigames/knobs_shared/rotary_knob.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"

namespace {

using ::testing::ElementsAre;

// A knob unlocked within 10 degrees of 90 that notes its initialisations and pointer ends.
template <bool kPlaysSound>
class NotingKnob : public RotaryKnob {
 public:
  NotingKnob() : RotaryKnob(kPlaysSound ? TurningSound::Played : TurningSound::Unused) {}

  std::vector<float> initialisedAt;
  std::vector<int> endedPointers;

  // A gap of 10 is the full width of a zone, 5 degrees to either side of its centre: the cases
  // below expect 95 and 265 to be unlocked and 96 to be locked.
  bool IsValidAngle(float angle) const override { return InAnyUnlockZone(angle, {90.f, 270.f}, 10.f); }
  void AddAngle(float angle) override { transform().SetLocalEulerAngles({0, 0, CurrentAngle() + angle}); }
  // The id is noted before the base method runs, since that method is what lets go of the pointer.
  void PointerProcessingEnd(int pointerId) override {
    endedPointers.push_back(pointerId);
    RotaryKnob::PointerProcessingEnd(pointerId);
  }
  bool Press(const engine::PointerEventData& e) { return TakePointer(e); }
  int HeldPointer() const { return _pointerId; }

 protected:
  void OnInitialized(float angle) override { initialisedAt.push_back(angle); }
};

using SilentKnob = NotingKnob<false>;
using PlayingKnob = NotingKnob<true>;

class RotaryKnobTest : public puzzle_test::PuzzleTest {
 protected:
  template <class K>
  K* Knob(float angle) {
    engine::GameObject* o = world.CreateObject("Knob");
    o->transform().SetLocalEulerAngles({0, 0, angle});
    // With the object inactive, the knob is added without being enabled, so its first initialise
    // happens at the activation below.
    o->SetActive(false);
    K* knob = o->AddComponent<K>();
    o->SetActive(true);
    return knob;
  }
  // A looping turning sound on its own object, playing.
  engine::AudioSource* PlayingSound() {
    auto* sound = world.CreateObject("Sound")->AddComponent<engine::AudioSource>();
    sound->clip = puzzle_test::Silence();
    sound->loop = true;
    sound->Play();
    return sound;
  }
};

TEST_F(RotaryKnobTest, TheStartAngleSetsTheLockStateAgainstEveryZone) {
  struct Case {
    float angle;
    bool locked;
  };
  const Case cases[] = {{90.f, false}, {95.f, false}, {96.f, true}, {0.f, true}, {265.f, false}, {180.f, true}};
  for (const Case& c : cases) EXPECT_EQ(Knob<SilentKnob>(c.angle)->IsLocked(), c.locked) << c.angle;
}

TEST_F(RotaryKnobTest, EnableInitialisesOnceAndAForcedInitialiseStartsAgainWithoutThePointer) {
  SilentKnob* knob = Knob<SilentKnob>(90.f);
  ASSERT_TRUE(knob->Press(At({1, 0, 0}, 3)));
  knob->SetEnabled(false);
  knob->SetEnabled(true);
  // The second enable adds no entry, because only the first or a forced initialise reaches
  // OnInitialized.
  EXPECT_THAT(knob->initialisedAt, ElementsAre(90.f));
  EXPECT_FALSE(knob->IsLocked());

  // Pointer 4 can be taken only because the disable above released pointer 3; a knob refuses a
  // press while it holds another pointer.
  ASSERT_TRUE(knob->Press(At({1, 0, 0}, 4)));
  knob->transform().SetLocalEulerAngles({0, 0, 30.f});
  knob->Initialize(true);
  EXPECT_THAT(knob->initialisedAt, ElementsAre(90.f, 30.f));
  EXPECT_TRUE(knob->IsLocked());
  EXPECT_EQ(knob->HeldPointer(), RotaryKnob::INVALID_POINTER_ID);
}

TEST_F(RotaryKnobTest, DisableEndsTheHeldPointerAndStopsOnlyATurningSoundTheKnobPlays) {
  SilentKnob* silent = Knob<SilentKnob>(0.f);
  PlayingKnob* playing = Knob<PlayingKnob>(0.f);
  engine::AudioSource* silentSound = PlayingSound();
  engine::AudioSource* playingSound = PlayingSound();
  // Both sounds are attached after the knobs were enabled, so the muting done on enable has not
  // touched them, and what differs at the end comes from the disable alone.
  silent->rotationSound = silentSound;
  playing->rotationSound = playingSound;
  ASSERT_TRUE(silent->Press(At({1, 0, 0}, 2)));
  ASSERT_TRUE(playing->Press(At({1, 0, 0}, 5)));

  silent->SetEnabled(false);
  playing->SetEnabled(false);
  EXPECT_THAT(silent->endedPointers, ElementsAre(2));
  EXPECT_THAT(playing->endedPointers, ElementsAre(5));
  EXPECT_EQ(silent->HeldPointer(), RotaryKnob::INVALID_POINTER_ID);
  EXPECT_EQ(playing->HeldPointer(), RotaryKnob::INVALID_POINTER_ID);
  EXPECT_TRUE(silentSound->isPlaying());
  EXPECT_FALSE(playingSound->isPlaying());
}

}  // namespace
