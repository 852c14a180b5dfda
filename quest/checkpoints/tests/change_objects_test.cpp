/*
 * Runs the change objects in a loaded "Start" scene and records what the checkpoint manager
 * raises. The fixture adds a handler to each of its three events, and they write to one journal,
 * so a test checks both the content and the order of writes. Tests with an animation step the
 * world by fixed frame times to stop before or after the end of the clip. Some also read the store
 * directly, to see the full key.
 */
#include "quest/checkpoints/abstract_checkpoint_change_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "foundation/blocks/sound_blocks.h"
#include "foundation/blocks/sound_output.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

engine::testing::TestWorldOptions WithAnimation() {
  engine::testing::TestWorldOptions options = quest_test::Options();
  // The lambda keeps its own copy of the earlier install function, taken before the member is
  // replaced; reading options.install inside it would find the lambda itself. The quest's own
  // set-up runs first, then animation is added.
  options.install = [install = options.install](engine::Context& context) {
    install(context);
    engine::InstallAnimation(context);
  };
  return options;
}

class ChangeObjectsTest : public ::testing::Test {
 protected:
  // The scene is loaded before the handlers are added, because the manager drops every handler
  // when a scene unloads.
  ChangeObjectsTest() {
    EXPECT_TRUE(quest_test::LoadScene(world, "Start"));
    checkpoints = SimpleQuest::Instance()->Checkpoints();
    // The number of sound objects is taken at the moment of the write, which shows whether the
    // sounds were started before it.
    checkpoints->OnLocalSceneCheckpointChanged.Add([this](const std::string& key, bool value) {
      journal.push_back("scene " + key + (value ? " true" : " false") + ", sounds " +
                        std::to_string(engine::FindObjectsOfType<SoundProcess>().size()));
    });
    checkpoints->OnGlobalCheckpointChanged.Add(
        [this](const std::string& key, bool value) { journal.push_back("global " + key + (value ? " true" : " false")); });
    // This event carries only the key, so the handler reads the value back; that works because the
    // manager stores the text before it raises the event.
    checkpoints->OnLocalSceneCheckstateChanged.Add([this](const std::string& key) {
      journal.push_back("state " + key + " " + checkpoints->GetLocalSceneCheckstate(key).value_or("(none)"));
    });
  }

  // An object whose animation plays a clip of `seconds` by default.
  engine::GameObject* Animated(float seconds) {
    engine::GameObject* object = world.CreateObject("Lid");
    // The object stays inactive until the clip is set and automatic play is off, so activation
    // does not start the animation.
    object->SetActive(false);
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->SetIdentity("open", "");
    clip->SetLength(seconds);
    auto* animation = object->AddComponent<engine::Animation>();
    animation->clip = clip;
    animation->playAutomatically = false;
    object->SetActive(true);
    return object;
  }

  quest_test::QuestWorld world{WithAnimation()};
  CheckpointManager* checkpoints = nullptr;
  std::vector<std::string> journal;
};

TEST_F(ChangeObjectsTest, WritesTheirCheckpointAtOnceAndNothingForAnEmptyKey) {
  auto* global = world.CreateWith<GlobalCheckpointChangeObject>("Bell");
  auto* local = world.CreateWith<LocalSceneCheckpointChangeObject>("Door");
  global->key = "bell";
  global->value = true;
  local->key = "door";
  local->value = true;
  global->ChangeChekpoint();
  local->ChangeChekpoint();
  global->key = "";
  local->key = "";
  global->ChangeChekpoint();
  local->ChangeChekpoint();
  EXPECT_THAT(journal, ElementsAre("global bell true", "scene door true, sounds 0"));
  // The default of -1 tells a missing entry from a stored 0. The scene's key has the scene name in
  // the middle: "CHECKPOINT_" + "Start" + "door".
  EXPECT_EQ(engine::Prefs::GetInt("CHECKPOINT_bell", -1), 1);
  EXPECT_EQ(engine::Prefs::GetInt("CHECKPOINT_Startdoor", -1), 1);
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

TEST_F(ChangeObjectsTest, WithAnAnimationTheWriteWaitsForItsEndAfterTheSounds) {
  engine::GameObject* lid = Animated(0.5f);
  auto* change = lid->AddComponent<LocalSceneCheckpointChangeObject>();
  change->key = "lid";
  change->value = true;
  // 44100 samples in one channel at 44100 per second make one second of silence.
  change->soundsAfterAnimation = {engine::AudioClip::Create("creak", 44100, 1, 44100, std::vector<float>(44100, 0.f))};

  change->ChangeChekpoint();
  EXPECT_TRUE(lid->GetComponent<engine::Animation>()->isPlaying());
  // Ten frames of 0.03 come to 0.3 seconds, short of the 0.5 second clip, so the second call
  // arrives while the first still waits.
  world.StepFrames(10, 0.03f);
  change->ChangeChekpoint();
  EXPECT_THAT(journal, IsEmpty());
  // Thirty more frames bring the total to 1.2 seconds, past the end even if the clip had restarted
  // at 0.3.
  world.StepFrames(30, 0.03f);
  EXPECT_THAT(journal, ElementsAre("scene lid true, sounds 1")) << "one write, the sounds already playing";

  // With the component ignored the write happens inside the call, though the object still has its
  // animation.
  change->ignoreAnimationComponent = true;
  change->value = false;
  change->ChangeChekpoint();
  EXPECT_EQ(journal.back(), "scene lid false, sounds 1");
}

// The sounds after an animation go through the effects group, so the sound switch mutes them.
TEST_F(ChangeObjectsTest, SoundsAfterTheAnimationPlayThroughTheEffectsGroup) {
  auto mixer = engine::AudioMixer::FromJson(R"({"groups": [{"name": "Master", "children": [{"name": "snd"}]}]})", "M");
  SoundOutput::SetEffectsGroupProvider([mixer] { return mixer->FindGroup("snd"); });
  engine::GameObject* lid = Animated(0.1f);
  auto* change = lid->AddComponent<LocalSceneCheckpointChangeObject>();
  change->key = "lid";
  change->value = true;
  change->soundsAfterAnimation = {engine::AudioClip::Create("creak", 44100, 1, 44100, std::vector<float>(44100, 0.f))};
  change->ChangeChekpoint();
  // 0.3 seconds pass the end of the 0.1 second clip but not that of the one second sound, so its
  // object can still be found.
  world.StepFrames(10, 0.03f);
  std::vector<SoundProcess*> sounds = engine::FindObjectsOfType<SoundProcess>();
  ASSERT_EQ(sounds.size(), 1u);
  ASSERT_TRUE(sounds[0]->source);
  EXPECT_EQ(sounds[0]->source->outputAudioMixerGroup, mixer->FindGroup("snd"));
  // The provider was set by a static call and not through the world, so it is taken out here for
  // the tests that follow.
  SoundOutput::SetEffectsGroupProvider(nullptr);
}

TEST_F(ChangeObjectsTest, AnObjectDestroyedDuringItsAnimationWritesNothing) {
  engine::GameObject* lid = Animated(0.5f);
  auto* change = lid->AddComponent<LocalSceneCheckpointChangeObject>();
  change->key = "lid";
  change->ChangeChekpoint();
  engine::Destroy(lid);
  // 1.2 seconds is more than twice the clip's length, so a wait that survived the object would
  // have written by now.
  world.StepFrames(40, 0.03f);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ChangeObjectsTest, StateSetterWritesValidPairsInOrderAndLogsAnInvalidOne) {
  auto* change = world.CreateWith<SqmChangeState>("Lever");
  change->set = CheckStatePair("lever", "down", ValType::GlobalCheckpoint);
  // The first pair has an empty value and is refused, yet the pair after it is still written. Both
  // have the default kind, unlike the lever's.
  change->sets = {CheckStatePair("light", ""), CheckStatePair("door", "open")};
  change->ChangeChekpoint();
  EXPECT_THAT(journal, ElementsAre("state lever down", "state door open"));
  EXPECT_THAT(world.log().Errors(), ElementsAre("Invalid set pair stateKey='light' stateVal=''"));
  EXPECT_EQ(engine::Prefs::GetString("CHECKPOINT_Startlever"), "down") << "a check-state whatever the kind";
}

}  // namespace
