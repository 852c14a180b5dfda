/*
 * Drives the speech and item-name bubbles through the quest root's hubs and reads back what they
 * show. The fixture builds both bubbles under "UI", and the tests then say, hide, press the close
 * button or step time. Expected texts join the message and the names of the active icons, with
 * "(hidden)" for an inactive bubble.
 */
#include "quest/dialogs/ui_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/persist/persist_game_object.h"
#include "quest/dialogs/tests/dialog_fixture.h"
#include "quest/dialogs/ui_dialog_items.h"

namespace dialog_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A persistent "UI" object holding a speech bubble (message, close button, three icons) and an
// item-name bubble.
class BubbleTest : public DialogTest {
 protected:
  // The whole tree is built before StartQuest, because a hub's Init reaches only the bubbles that
  // exist when it runs.
  BubbleTest() {
    engine::GameObject* ui = world.CreateObject("UI");
    ui->AddComponent<PersistGameObject>();
    bubble = world.CreateWith<UIDialog>("Bubble", ui);
    bubble->message = world.CreateWith<engine::Text>("Message", &bubble->gameObject());
    bubble->hideButton = world.CreateWith<engine::Button>("Close", &bubble->gameObject());
    for (const char* icon : {"Char", "Hint", "Tutor"})
      bubble->Icons.emplace_back(world.CreateWith<engine::Image>(icon, &bubble->gameObject()));
    items = world.CreateWith<UIDialogItems>("ItemName", ui);
    items->message = world.CreateWith<engine::Text>("Message", &items->gameObject());
    // Added before set-up on purpose: a later test expects this listener to be gone, so its
    // counter must stay 0.
    bubble->hideButton->onClick.AddListener([this] { ++codeListenerCalls; });
    quest = &StartQuest();
  }

  // Gives, for example, "second Hint" for the text "second" with the Hint icon active.
  std::string Shown() const {
    if (!bubble->gameObject().activeSelf()) return "(hidden)";
    std::string icons;
    for (const auto& icon : bubble->Icons)
      if (icon->gameObject().activeSelf()) icons += " " + icon->gameObject().name();
    return bubble->message->text + icons;
  }
  std::string ShownItem() const { return items->gameObject().activeSelf() ? items->message->text : "(hidden)"; }

  UIDialog* bubble = nullptr;
  UIDialogItems* items = nullptr;
  SimpleQuest* quest = nullptr;
  int codeListenerCalls = 0;
};

TEST_F(BubbleTest, TheQuestRootSetsTheBubblesUpHiddenAndSubscribedOnce) {
  EXPECT_TRUE(bubble->initialized);
  EXPECT_TRUE(items->initialized);
  EXPECT_EQ(Shown(), "(hidden)");
  EXPECT_EQ(ShownItem(), "(hidden)");
  world.Step();
  // A repeated Initialize must not subscribe again, or each phrase would reach the bubble twice.
  // The item hub counts 1 because the journal does not listen to it.
  bubble->Initialize();
  EXPECT_EQ(quest->Dialogs()->OnSpeech.Count(), 2u) << "the bubble and the test's journal";
  EXPECT_EQ(quest->DialogsItems()->OnSpeech.Count(), 1u);
}

TEST_F(BubbleTest, NewestPhraseReplacesAndShowsForItsOwnFullTime) {
  quest->Dialogs()->Say(TypeDialog::Char, 0, "first", -1);
  EXPECT_TRUE(bubble->hideButton->gameObject().activeSelf());
  world.StepFrames(4, 0.25f);
  quest->Dialogs()->Say(TypeDialog::Hint, 1, "second", -1);
  EXPECT_EQ(Shown(), "second Hint");
  // 2.75 s after "second" but 3.75 s after "first": a timer still running from the first phrase
  // would have hidden the bubble by now. Two more frames reach 3.25 s.
  world.StepFrames(11, 0.25f);
  EXPECT_EQ(Shown(), "second Hint") << "3 s from its own arrival";
  world.StepFrames(2, 0.25f);
  EXPECT_EQ(Shown(), "(hidden)");
  EXPECT_FALSE(bubble->hideButton->gameObject().activeSelf());
}

TEST_F(BubbleTest, WithoutReplacingLaterPhrasesAreDroppedWhileOneShows) {
  bubble->allowReplaceNewestMessage = false;
  quest->Dialogs()->Say(TypeDialog::Char, 0, "first", 1.f);
  quest->Dialogs()->Say(TypeDialog::Char, 0, "second", 1.f);
  EXPECT_EQ(Shown(), "first Char");
  // 1.25 s outlasts the 1 s of "first", so the bubble is free again and accepts "third".
  world.StepFrames(5, 0.25f);
  quest->Dialogs()->Say(TypeDialog::Tutor, 2, "third", 1.f);
  EXPECT_EQ(Shown(), "third Tutor");
}

TEST_F(BubbleTest, HidesOnlyForItsOwnTextAndOnTheCloseButtonWhenAllowed) {
  // The long duration keeps the timer out of play, leaving Hide as the only cause of hiding.
  quest->Dialogs()->Say(TypeDialog::Hint, 1, "hint", 999.f);
  quest->Dialogs()->Hide("other");
  EXPECT_EQ(Shown(), "hint Hint");
  quest->Dialogs()->Hide("hint");
  EXPECT_EQ(Shown(), "(hidden)");

  quest->Dialogs()->Say(TypeDialog::Char, 0, "line", -1);
  // Switched while the phrase is showing, so the flag has to be honoured at the moment of the
  // press.
  bubble->allowCloseByClick = false;
  bubble->hideButton->Press();
  EXPECT_EQ(Shown(), "line Char");
  bubble->allowCloseByClick = true;
  bubble->hideButton->Press();
  EXPECT_EQ(Shown(), "(hidden)");
  EXPECT_EQ(codeListenerCalls, 0) << "listeners added by code before set-up are removed";
}

TEST_F(BubbleTest, TimerStandsStillAtTimeScaleZero) {
  quest->Dialogs()->Say(TypeDialog::Char, 0, "line", 1.f);
  engine::Time::SetTimeScale(0.f);
  // 5 s of unscaled time would be five times the duration; at scale 1, the later five frames give
  // 1.25 s and end it.
  world.StepFrames(20, 0.25f);
  EXPECT_EQ(Shown(), "line Char");
  engine::Time::SetTimeScale(1.f);
  world.StepFrames(5, 0.25f);
  EXPECT_EQ(Shown(), "(hidden)");
}

TEST_F(BubbleTest, IconBeyondTheListIsLoggedAndTheTextStillShows) {
  // The bubble has three icons, indexes 0 to 2, so 5 matches none and no icon stays active.
  quest->Dialogs()->Say(TypeDialog::Char, 5, "line", -1);
  EXPECT_EQ(Shown(), "line");
  EXPECT_THAT(world.log().Errors(), ElementsAre("UIDialog: no icon 5 in UI/Bubble"));
}

TEST_F(BubbleTest, ItemNameFollowsTheSelection) {
  quest->DialogsItems()->Say("Apple", -1);
  quest->DialogsItems()->Say("Key", -1);
  EXPECT_EQ(ShownItem(), "Key");
  // A hide for the previous item can arrive after the next name is shown, and must not remove that
  // newer name.
  quest->DialogsItems()->Hide("Apple");
  EXPECT_EQ(ShownItem(), "Key");
  quest->DialogsItems()->Hide("Key");
  EXPECT_EQ(ShownItem(), "(hidden)");

  quest->DialogsItems()->Say("Apple", 1.f);
  world.StepFrames(5, 0.25f);
  EXPECT_EQ(ShownItem(), "(hidden)");
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

TEST_F(BubbleTest, DestroyedBubbleLeavesItsHub) {
  engine::DestroyImmediate(&bubble->gameObject());
  // The one listener left on each event is the test's journal.
  EXPECT_EQ(quest->Dialogs()->OnSpeech.Count(), 1u);
  EXPECT_EQ(quest->Dialogs()->OnHide.Count(), 1u);
  // Speaking once more checks that the hub no longer calls into the destroyed bubble.
  quest->Dialogs()->Say(TypeDialog::Char, 0, "line", -1);
}

}  // namespace
}  // namespace dialog_test
