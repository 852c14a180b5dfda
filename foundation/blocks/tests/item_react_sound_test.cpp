/*
 * Checks that each item reaction starts a sound player of its own, and that the players clean up
 * after themselves. The fixture installs a subscriber that connects a reaction callback to the
 * fake trigger on the same object. Invoking the trigger's event then drives the block under test,
 * and the live SoundProcess components are counted.
 */
#include "foundation/blocks/item_react_sound.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/core/multicast.h"
#include "foundation/blocks/sound_blocks.h"
#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

// Stands in for the quest's item-use trigger and its OnReact event.
class FakeItemTrigger : public engine::Behaviour {
 public:
  engine::Multicast<> OnReact;
};

class OnItemReactSoundPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ItemReactSource::SetSubscriber([](engine::GameObject& o, std::function<void()> onReact) {
      // Returning false reports that the object has nothing to subscribe to, which is the chest's
      // situation in the second test.
      auto* trigger = o.GetComponent<FakeItemTrigger>();
      if (!trigger) return false;
      trigger->OnReact.Add(std::move(onReact));
      return true;
    });
  }
  // The subscriber is set through a static call, so it is cleared to keep it from reaching the
  // next test.
  void TearDown() override { ItemReactSource::SetSubscriber(nullptr); }

  static std::shared_ptr<engine::AudioClip> Tone(float seconds) {
    // At 1000 samples a second, Tone(0.5f) makes 500 frames.
    const int frames = static_cast<int>(seconds * 1000);
    return engine::AudioClip::Create("tone", frames, 1, 1000, std::vector<float>(static_cast<std::size_t>(frames), 0.1f));
  }
  static std::size_t Players() { return engine::FindObjectsOfType<SoundProcess>().size(); }

  engine::testing::TestWorld world{blocks_test::Options()};
};

TEST_F(OnItemReactSoundPlayTest, EachAcceptedItemStartsItsOwnPlayerThatGoesAfterItsLastClip) {
  auto* door = world.CreateObject("Door");
  auto* trigger = door->AddComponent<FakeItemTrigger>();
  door->AddComponent<OnItemReactSoundPlay>()->sounds = {Tone(0.5f), Tone(0.5f)};
  world.Step();
  trigger->OnReact.Invoke();
  // Each player needs 1 s for its two clips. The first runs from frame 0 to about 60 and the
  // second from 30 to about 90, so the counts at frames 65 and 100 are 1 and 0.
  world.StepFrames(30);
  trigger->OnReact.Invoke();
  EXPECT_EQ(Players(), 2u);
  world.StepFrames(35);
  EXPECT_EQ(Players(), 1u) << "the first played its two clips and went";
  world.StepFrames(35);
  EXPECT_EQ(Players(), 0u);
  EXPECT_EQ(engine::FindObjectsOfType<engine::AudioSource>().size(), 0u) << "nothing is left behind";
}

TEST_F(OnItemReactSoundPlayTest, AnEmptyListOrNoTriggerPlaysNothing) {
  auto* door = world.CreateObject("Door");
  auto* trigger = door->AddComponent<FakeItemTrigger>();
  door->AddComponent<OnItemReactSoundPlay>();
  auto* chest = world.CreateWith<OnItemReactSoundPlay>("Chest");
  chest->sounds = {Tone(0.2f)};
  world.Step();
  trigger->OnReact.Invoke();
  EXPECT_EQ(Players(), 0u);
  chest->PlaySound();
  EXPECT_EQ(Players(), 1u) << "scene data may still call it";
}

}  // namespace
