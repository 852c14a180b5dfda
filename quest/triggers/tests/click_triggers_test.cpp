/*
 * Drives the press triggers in a test world and checks what they raise, say, log and store.
 * Presses mostly go through the fixture's Press, which calls the object's press handlers in turn;
 * some tests call one handler directly to leave the others out. Speech lands in the fixture's said
 * list and checkpoints in Prefs, and both outlive a single press, so a test with several rounds
 * has to clear what it checks again.
 */
#include "quest/triggers/click_triggers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "quest/checkpoints/abstract_checkpoint_change_object.h"
#include "quest/dialogs/dialog_phrase.h"
#include "quest/inventory/on_collider_click_inventory_change.h"
#include "quest/triggers/checkpoint_triggers.h"
#include "quest/triggers/phrase_triggers.h"
#include "quest/triggers/tests/trigger_fixture.h"

namespace trigger_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ClickTriggersTest : public TriggerTest {
 protected:
  DialogPhrase* AddPhrase(engine::GameObject* object, const char* term) {
    auto* phrase = object->AddComponent<DialogPhrase>();
    phrase->localizedPhrase.mTerm = term;
    return phrase;
  }
};

TEST_F(ClickTriggersTest, CheckpointClickRunsTheChangesThenSaysItsPhraseThenReacts) {
  for (bool interstitial : {false, true}) {
    engine::GameObject* lever = world.CreateObject("Lever");
    auto* click = lever->AddComponent<OnColliderClickCheckpointChange>();
    click->showInterstitial = interstitial;
    click->showTextOnClick_key = LocalizedString{"Look"};
    // The reaction writes into the same list as the speech, so one ElementsAre proves the order as
    // well as the content.
    click->OnReact = [&] { said.push_back("reacted"); };
    auto* change = lever->AddComponent<LocalSceneCheckpointChangeObject>();
    change->key = "pulled";
    change->value = true;
    AddPhrase(lever, "Other");
    AddPhrase(lever, "Look");
    Press(lever);
    EXPECT_TRUE(Checkpoint("pulled"));
    EXPECT_THAT(said, ElementsAre("Look text", "reacted")) << (interstitial ? "with" : "without") << " interstitial";
    said.clear();
    // The checkpoint lives in Prefs, not on the lever; left there, the second round would find
    // "pulled" already true and prove nothing.
    engine::Prefs::DeleteAll();
    engine::DestroyImmediate(lever);
  }
}

TEST_F(ClickTriggersTest, CheckpointClickLeavesTheChangesToAPickUpOnTheSameObject) {
  engine::GameObject* apple = world.CreateObject("Apple");
  apple->AddComponent<OnColliderClickInventoryChange>();
  auto* click = apple->AddComponent<OnColliderClickCheckpointChange>();
  auto* change = apple->AddComponent<LocalSceneCheckpointChangeObject>();
  change->key = "taken";
  change->value = true;
  engine::PointerEventData data;
  // Called directly, so the pick-up's own handler doesn't run and the checkpoint left unset is
  // this trigger's doing.
  click->OnPointerDown(data);
  EXPECT_FALSE(Checkpoint("taken"));
  click->ChangeCheckpoint();
  EXPECT_TRUE(Checkpoint("taken"));
}

TEST_F(ClickTriggersTest, CheckpointClickWithAMissingPhraseLogsAndStillReacts) {
  engine::GameObject* lever = world.CreateObject("Lever");
  auto* click = lever->AddComponent<OnColliderClickCheckpointChange>();
  click->showTextOnClick_key = LocalizedString{"Look"};
  int reacted = 0;
  click->OnReact = [&] { ++reacted; };
  Press(lever);
  // The first press met no phrase at all; the second meets one with another key, which gives the
  // two different errors below.
  AddPhrase(lever, "Other");
  Press(lever);
  EXPECT_EQ(reacted, 2);
  EXPECT_THAT(world.log().Errors(), ElementsAre("Can't find any DialogPhrase component. Needs DialogPhrase with key 'Look'",
                                                "Can't find DialogPhrase component with key equals 'Look'."));
  click->ChangeCheckpoint();
  EXPECT_EQ(world.log().Texts().back(), "Length of changeObjects0");
}

TEST_F(ClickTriggersTest, PhraseClickSaysThePhrasesWithItsTextOrAll) {
  engine::GameObject* painting = world.CreateObject("Painting");
  auto* click = painting->AddComponent<OnColliderClickSayPhrase>();
  AddPhrase(painting, "Look");
  AddPhrase(painting, "Other");
  Press(painting);
  EXPECT_THAT(said, ElementsAre("Look text", "Other text"));
  said.clear();
  world.StepFrames(70, 0.05f);
  click->dialogKey = LocalizedString{"Other"};
  Press(painting);
  EXPECT_THAT(said, ElementsAre("Other text"));
}

TEST_F(ClickTriggersTest, PressCounterReachesItsGoalOnlyWithQuickPresses) {
  struct Case {
    float gap;
    int ends;
  };
  // At 0.2 s the presses fall at 0, 0.2 and 0.4 s, each within 0.5 s of the last, and the count
  // reaches 3. At 0.6 s each press is forgotten before the next, so the count gets no higher than
  // 1.
  for (const Case c : {Case{0.2f, 1}, Case{0.6f, 0}}) {
    auto* counter = world.CreateWith<MoreTouchForEvenet>("Bell");
    counter->countTouchForEvent = 3;
    int ones = 0;
    int ends = 0;
    counter->OnOneClickEvent.AddListener([&] { ++ones; });
    counter->OnEndClickEvent.AddListener([&] { ++ends; });
    for (int i = 0; i < 3; ++i) {
      Press(&counter->gameObject());
      // Adding 0.5 before the cast rounds to the nearest frame count: 0.2 / 0.05 gives 4 frames
      // and 0.6 / 0.05 gives 12, even if the float quotient lands just below.
      world.StepFrames(static_cast<int>(c.gap / 0.05f + 0.5f), 0.05f);
    }
    EXPECT_EQ(ones, 3);
    EXPECT_EQ(ends, c.ends) << "presses " << c.gap << " s apart";
    engine::DestroyImmediate(&counter->gameObject());
  }
}

TEST_F(ClickTriggersTest, DraggedColliderGoesBackWithItsSortingOrder) {
  engine::GameObject* piece = world.CreateObject("Piece");
  piece->transform().SetPosition({1, 2, 0});
  piece->AddComponent<engine::SpriteRenderer>()->sortingOrder = 4;
  auto* drag = piece->AddComponent<DraggableCollider>();
  // startPosition is taken on the first frame, so without this step the release would not know the
  // place to return to.
  world.Step();
  engine::PointerEventData data;
  drag->OnPointerDown(data);
  EXPECT_EQ(drag->sr->sortingOrder, DraggableCollider::kDragSortingOrder);
  piece->transform().SetPosition({5, 5, 0});
  drag->OnPointerUp(data);
  EXPECT_EQ(piece->transform().position(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(drag->sr->sortingOrder, 4);
}

TEST_F(ClickTriggersTest, ClickTriggerLogsAndRaises) {
  auto* click = world.CreateWith<OnColliderClick>("Button");
  int clicks = 0;
  click->OnClick.AddListener([&] { ++clicks; });
  Press(&click->gameObject());
  // Invoke skips the priority check and logs nothing, so it counts as the second click although no
  // time has passed since the press.
  click->Invoke();
  click->LogToConsole("hi");
  EXPECT_EQ(clicks, 2);
  EXPECT_THAT(world.log().Texts(), ElementsAre("OnPointerDown - Button (OnColliderClick)", "OnColliderClick: 'hi'"));
}

}  // namespace
}  // namespace trigger_test
