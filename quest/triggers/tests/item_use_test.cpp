/*
 * Follows an inventory item from its selection to the press on an object, and checks which
 * components accept it, what is said and whether the selection is dropped. Select sets the panel's
 * item, Press offers it to the object's handlers, and the outcome is read from Prefs, the said
 * list, the log and Selected. Several tests step game time on purpose, because a press less than
 * 0.25 s after an item use on the object is refused.
 */
#include "quest/triggers/a_item_reactable_behaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "quest/checkpoints/abstract_checkpoint_change_object.h"
#include "quest/dialogs/dialog_phrase.h"
#include "quest/dialogs/global_say_phrase.h"
#include "quest/triggers/checkpoint_triggers.h"
#include "quest/triggers/click_triggers.h"
#include "quest/triggers/phrase_triggers.h"
#include "quest/triggers/tests/trigger_fixture.h"

namespace trigger_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ItemUseTest : public TriggerTest {
 protected:
  // A chest that opens (scene checkpoint "open") with `item`.
  OnReactWithItemCheckpointChange* Chest(const char* item, engine::GameObject* object = nullptr) {
    if (!object) object = world.CreateObject("Chest");
    auto* use = object->AddComponent<OnReactWithItemCheckpointChange>();
    use->itemKey = item;
    auto* change = object->AddComponent<LocalSceneCheckpointChangeObject>();
    change->key = "open";
    change->value = true;
    return use;
  }
};

TEST_F(ItemUseTest, PressWithAnItemIsOneItemUseAndNoClickInEitherComponentOrder) {
  for (bool clickFirst : {false, true}) {
    engine::GameObject* object = world.CreateObject("Chest");
    int clicks = 0;
    if (clickFirst) object->AddComponent<OnColliderClick>()->OnClick.AddListener([&] { ++clicks; });
    Chest("Key", object);
    if (!clickFirst) object->AddComponent<OnColliderClick>()->OnClick.AddListener([&] { ++clicks; });

    Select("Key");
    Press(object);
    EXPECT_TRUE(Checkpoint("open"));
    EXPECT_EQ(clicks, 0) << (clickFirst ? "click trigger first" : "item trigger first");
    EXPECT_FALSE(Selected());

    // 6 frames of 0.05 s make 0.3 s, past the 0.25 s in which a click after an item use is
    // refused.
    world.StepFrames(6, 0.05f);
    Press(object);
    EXPECT_EQ(clicks, 1) << "without a selection only the click acts";
    engine::Prefs::DeleteAll();
    engine::DestroyImmediate(object);
  }
  EXPECT_THAT(said, IsEmpty());
}

TEST_F(ItemUseTest, EveryReactableIsOfferedOnceAndOneAcceptanceIsEnough) {
  engine::GameObject* object = world.CreateObject("Chest");
  auto* callback = object->AddComponent<OnReactWithItemCallback>();
  callback->itemKey = "Apple";
  int succeeded = 0;
  callback->onSucces.AddListener([&] { ++succeeded; });
  Chest("Key", object);
  Select("Key");
  Press(object);
  EXPECT_TRUE(Checkpoint("open"));
  EXPECT_EQ(succeeded, 0);
  // The callback trigger logs its try and refuses, since its key is "Apple"; the same press then
  // goes on to the chest trigger, which accepts. No refusal line is said, because one acceptance
  // settles the press.
  EXPECT_THAT(world.log().Texts(),
              ElementsAre("OnPointerDown - Chest (OnReactWithItemCallback)", "Try to react 'Key' -> 'Chest'(Apple)",
                          "OnPointerDown - Chest (OnReactWithItemCheckpointChange)"));
  EXPECT_FALSE(Selected());
  EXPECT_THAT(said, IsEmpty());
}

TEST_F(ItemUseTest, ItemThatFitsNothingIsRefusedWithALineAndAnEmptyListSaysNothing) {
  engine::GameObject* chest = &Chest("Key")->gameObject();
  Select("Apple");
  Press(chest);
  EXPECT_THAT(said, ElementsAre("Nope text"));
  EXPECT_FALSE(Checkpoint("open"));
  EXPECT_FALSE(Selected());

  panel->YouCantApplyThisItemHere.clear();
  world.StepFrames(6, 0.05f);
  Select("Apple");
  Press(chest);
  // The list was not cleared, so the single line is still the one from the first refusal and the
  // second refusal added none.
  EXPECT_THAT(said, ElementsAre("Nope text"));
  EXPECT_FALSE(Selected());
}

TEST_F(ItemUseTest, RepeatedPressWithinAQuarterSecondIsSwallowedAndKeepsTheItem) {
  auto* use = Chest("Key");
  int reacted = 0;
  use->OnReact.Add([&] { ++reacted; });
  Select("Key");
  Press(&use->gameObject());
  // The first use dropped the selection, so the key is chosen again to give the repeated press
  // something to use.
  Select("Key");
  world.Step(0.1f);
  Press(&use->gameObject());
  EXPECT_EQ(reacted, 1) << "the item is used once";
  EXPECT_TRUE(Selected()) << "the repeated press leaves the selection";
  EXPECT_THAT(said, IsEmpty()) << "and does not call the item unfit";
  // The next press comes 0.3 s after the accepted one but just 0.2 s after the swallowed one. It
  // is accepted, so a swallowed press doesn't restart the 0.25 s.
  world.Step(0.2f);
  Press(&use->gameObject());
  EXPECT_EQ(reacted, 2);
}

TEST_F(ItemUseTest, DoorAnswersAWrongKeyThroughTheGlobalSpeakerAlone) {
  engine::GameObject* speaker = world.CreateObject("GlobalScripts");
  speaker->AddComponent<DialogPhrase>();
  speaker->AddComponent<GlobalScripts::GlobalSayPhrase>();
  auto* door = Chest("Key");
  door->doorObject = true;
  Select("GoldKey");
  Press(&door->gameObject());
  EXPECT_THAT(said, ElementsAre("KeyNotFits text")) << "the door's own refusal is not talked over";

  said.clear();
  // Without doorObject the same wrong key gets the panel's line instead, as the trigger no longer
  // speaks a refusal of its own.
  door->doorObject = false;
  world.StepFrames(6, 0.05f);
  Select("GoldKey");
  Press(&door->gameObject());
  EXPECT_THAT(said, ElementsAre("Nope text"));
}

TEST_F(ItemUseTest, ClickTriggerIsRefusedForAQuarterSecondOfGameTimeAfterAnItemUse) {
  auto* use = Chest("Key");
  int clicks = 0;
  use->gameObject().AddComponent<OnColliderClick>()->OnClick.AddListener([&] { ++clicks; });
  Select("Key");
  Press(&use->gameObject());
  world.StepFrames(4, 0.05f);
  Press(&use->gameObject());
  EXPECT_EQ(clicks, 0);
  // The press at 4 * 0.05 = 0.2 s was refused; this fifth step makes it 0.25 s, where the click is
  // accepted again, so the limit itself no longer blocks.
  world.Step(0.05f);
  Press(&use->gameObject());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ItemUseTest, AfterUsePhraseIsSaidThroughTheObjectsPhrase) {
  auto* use = Chest("Key");
  use->dialogAfterUsage_key = LocalizedString{"Thanks"};
  use->gameObject().AddComponent<DialogPhrase>();
  Select("Key");
  Press(&use->gameObject());
  EXPECT_THAT(said, ElementsAre("Thanks text"));

  // Without a phrase on the object the item is still accepted, and the line that could not be said
  // is logged as an error.
  auto* bare = Chest("Key", world.CreateObject("Bare"));
  bare->dialogAfterUsage_key = LocalizedString{"Thanks"};
  EXPECT_TRUE(bare->ReactWithItem("Key"));
  EXPECT_THAT(world.log().Errors(), ElementsAre("OnReactWithItemCheckpointChange: no DialogPhrase on Bare to say 'Thanks'"));
}

TEST_F(ItemUseTest, PhraseItemTriggerAcceptsItsItemEvenWhenThePhrasesRefuse) {
  engine::GameObject* object = world.CreateObject("Painting");
  auto* say = object->AddComponent<OnReactWithItemSayPhrase>();
  say->itemKey = "Apple";
  auto* phrase = object->AddComponent<DialogPhrase>();
  phrase->localizedPhrase.mTerm = "Look";
  phrase->blockCounter = true;
  EXPECT_FALSE(say->ReactWithItem("Key"));
  // The answer depends on the key alone: the blocked phrase says nothing here, which is why the
  // list ends up with one line, from the call after the block is lifted.
  EXPECT_TRUE(say->ReactWithItem("Apple"));
  phrase->blockCounter = false;
  EXPECT_TRUE(say->ReactWithItem("Apple"));
  EXPECT_THAT(said, ElementsAre("Look text"));
}

}  // namespace
}  // namespace trigger_test
