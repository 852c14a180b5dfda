/*
 * Checks when a DialogPhrase speaks and what it sends, by calling Say and comparing the journal of
 * hub messages kept by the fixture. Time moves in frames of a quarter second, so the frame counts
 * decide whether a say falls inside or outside the refusal window. Preferences are read directly
 * to check the saved records.
 */
#include "quest/dialogs/dialog_phrase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "quest/dialogs/global_say_phrase.h"
#include "quest/dialogs/tests/dialog_fixture.h"

namespace dialog_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class DialogPhraseTest : public DialogTest {
 protected:
  // The term is set after the component exists, which works because the record name is not built
  // before the first need.
  DialogPhrase* Phrase(const char* objectName, const char* term) {
    auto* phrase = world.CreateWith<DialogPhrase>(objectName);
    phrase->localizedPhrase.mTerm = term;
    return phrase;
  }
};

TEST_F(DialogPhraseTest, ThreeSaysAtMostUnlessIgnoredOrOnTheGlobalSpeaker) {
  struct Case {
    const char* object;
    bool ignore;
    std::size_t says;
  };
  // Four tries against a limit of three: only the fourth say tells the counted phrase from the two
  // unlimited ones.
  const Case cases[] = {{"Door", false, 3}, {"Door", true, 4}, {"GlobalScripts", false, 4}};
  StartQuest();
  for (const Case& c : cases) {
    said.clear();
    DialogPhrase* phrase = Phrase(c.object, "Door");
    phrase->ignoreShowCounter = c.ignore;
    for (int i = 0; i < 4; ++i) {
      phrase->Say();
      // 13 frames of 0.25 s make 3.25 s, past the default window of 3 s, so only the show count
      // can refuse the next say.
      world.StepFrames(13, 0.25f);
    }
    EXPECT_THAT(said, SizeIs(c.says)) << c.object << (c.ignore ? " ignoring the count" : "");
    engine::DestroyImmediate(&phrase->gameObject());
  }
}

TEST_F(DialogPhraseTest, RefusesForItsWindowOfScaledTimeAfterEachSay) {
  StartQuest();
  DialogPhrase* phrase = Phrase("Door", "Door");
  phrase->Say();
  // 11 frames make 2.75 s, still inside the window; the two frames further down bring it to 3.25
  // s.
  world.StepFrames(11, 0.25f);
  phrase->Say();
  EXPECT_THAT(said, SizeIs(1)) << "within 3 s";
  world.StepFrames(2, 0.25f);
  phrase->Say();
  EXPECT_THAT(said, SizeIs(2)) << "after 3 s";

  engine::Time::SetTimeScale(0.f);
  // 5 s of unscaled time pass here, more than the window, yet no scaled time does.
  world.StepFrames(20, 0.25f);
  phrase->Say();
  EXPECT_THAT(said, SizeIs(2)) << "the window stands still at time scale 0";
  engine::Time::SetTimeScale(1.f);

  // OnEnable clears blockCounter. The say that follows is the third, so the show count still lets
  // it through.
  phrase->gameObject().SetActive(false);
  phrase->gameObject().SetActive(true);
  phrase->Say();
  EXPECT_THAT(said, SizeIs(3)) << "enabling again ends the window";
}

TEST_F(DialogPhraseTest, OnceOnlyPhraseIsRecordedPerSceneAcrossRuns) {
  StartQuest();
  DialogPhrase* phrase = Phrase("Door", "Door");
  phrase->onlyOneTime = true;
  phrase->Say();
  EXPECT_EQ(engine::Prefs::GetInt("wasSay_Start_Door", 0), 1);
  // Destroying the component discards its cached record, so the next one has to read the
  // preference, as it would in a new run.
  engine::DestroyImmediate(&phrase->gameObject());

  DialogPhrase* nextRun = Phrase("Door", "Door");
  nextRun->onlyOneTime = true;
  nextRun->Say();
  EXPECT_THAT(said, SizeIs(1)) << "said before in this scene";

  // The scene name is part of the record, so the same term starts unsaid in "Room".
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  DialogPhrase* elsewhere = Phrase("Door", "Door");
  elsewhere->onlyOneTime = true;
  elsewhere->Say();
  EXPECT_THAT(said, SizeIs(2));
  EXPECT_EQ(engine::Prefs::GetInt("wasSay_Room_Door", 0), 1);
}

TEST_F(DialogPhraseTest, KindChoosesIconAndDuration) {
  struct Case {
    TypeDialog type;
    const char* sent;
  };
  // A hint ignores the phrase's 5 s and sends 999. The value 7 lies outside the enum and takes the
  // default branch of the switch, which sends it as Char.
  const Case cases[] = {{TypeDialog::Char, "Char|Hello there|5|0"},
                        {TypeDialog::Hint, "Hint|Hello there|999|1"},
                        {TypeDialog::Tutor, "Tutor|Hello there|5|2"},
                        {static_cast<TypeDialog>(7), "Char|Hello there|5|0"}};
  StartQuest();
  for (const Case& c : cases) {
    said.clear();
    DialogPhrase* phrase = Phrase("Speaker", "Hello");
    phrase->typeDialog = c.type;
    phrase->duration = 5.f;
    phrase->Say();
    EXPECT_THAT(said, ElementsAre(c.sent));
    engine::DestroyImmediate(&phrase->gameObject());
  }
}

TEST_F(DialogPhraseTest, HintHidesItselfWhenDisabledAndSaysOnEnableAndStart) {
  StartQuest();
  DialogPhrase* hint = Phrase("Hint", "Hello");
  hint->typeDialog = TypeDialog::Hint;
  hint->Say();
  // Disabling runs OnDisable, which sends a hide for hints only.
  hint->SetEnabled(false);
  EXPECT_THAT(said, ElementsAre("Hint|Hello there|999|1", "hide Hello there"));

  said.clear();
  engine::GameObject* object = world.CreateObject("Greeter");
  // Kept inactive while the fields are set; otherwise OnEnable would run before sayOnEnable is
  // true.
  object->SetActive(false);
  auto* greeter = object->AddComponent<DialogPhrase>();
  greeter->localizedPhrase.mTerm = "Door";
  greeter->sayOnEnable = true;
  greeter->sayOnStart = true;
  greeter->ignoreShowCounter = true;
  // Even a zero wait leaves blockCounter set until the coroutine resumes, so Start is refused.
  // ignoreShowCounter rules out the count as the cause.
  greeter->timeBetweenRepeat = 0.f;
  object->SetActive(true);
  EXPECT_THAT(said, SizeIs(1)) << "on enable";
  world.Step();
  EXPECT_THAT(said, SizeIs(1)) << "the first frame is inside the window of the enable";
}

TEST_F(DialogPhraseTest, GlobalSpeakerSaysTermsUnderTheRecordOfItsFirstTermForLife) {
  StartQuest();
  // The empty term is never recorded: the name is built during the first Say, when the term is
  // already "KeyNotFits".
  DialogPhrase* phrase = Phrase("GlobalScripts", "");
  phrase->timeBetweenRepeat = 0.f;
  auto* speaker = phrase->gameObject().AddComponent<GlobalScripts::GlobalSayPhrase>();
  // This object shares the name but has no DialogPhrase, which the error check at the end relies
  // on.
  auto* second = world.CreateWith<GlobalScripts::GlobalSayPhrase>("GlobalScripts");
  EXPECT_EQ(GlobalScripts::GlobalSayPhrase::Instance(), speaker) << "the first speaker stays";

  speaker->SayPhrase("KeyNotFits");
  // One step lets the zero-length window close before the next term.
  world.Step();
  speaker->SayPhrase("Other");
  EXPECT_THAT(said, ElementsAre("Char|Wrong key|-1|0", "Char|Something else|-1|0"));
  EXPECT_EQ(phrase->isAlredy_PrefName(), "wasSay_Start_KeyNotFits");
  EXPECT_EQ(engine::Prefs::GetInt("wasSay_Start_KeyNotFits", 0), 1);
  EXPECT_FALSE(engine::Prefs::HasKey("wasSay_Start_Other"));

  phrase->onlyOneTime = true;  // the one record now refuses every term
  world.Step();
  speaker->SayPhrase("Door");
  EXPECT_THAT(said, SizeIs(2));

  second->SayPhrase("Door");
  EXPECT_THAT(world.log().Errors(), ElementsAre("GlobalSayPhrase: no DialogPhrase on GlobalScripts"));
}

TEST_F(DialogPhraseTest, StartOfSceneTriggerSaysOnceForGoodWithShowOnce) {
  StartQuest();
  // The first pass speaks in "Start" and the second runs in "Room". "Hello_showed" contains no
  // scene name, so the second pass stays silent.
  for (int run = 0; run < 2; ++run) {
    engine::GameObject* object = world.CreateObject("Intro");
    object->AddComponent<DialogPhrase>()->localizedPhrase.mTerm = "Hello";
    object->AddComponent<OnStartSceneSayPhrase>()->showOnce = true;
    world.Step();
    ASSERT_TRUE(quest_test::LoadScene(world, run == 0 ? "Room" : "Start"));
  }
  EXPECT_THAT(said, ElementsAre("Char|Hello there|-1|0"));
  EXPECT_EQ(engine::Prefs::GetInt("Hello_showed", 0), 1);
}

TEST_F(DialogPhraseTest, TermWithoutTranslationIsSentEmpty) {
  StartQuest();
  // The missing translation becomes an empty string, and Say sends it without checking; -1 is the
  // phrase's unchanged duration.
  Phrase("Door", "Missing")->Say();
  EXPECT_THAT(said, ElementsAre("Char||-1|0"));
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

}  // namespace
}  // namespace dialog_test
