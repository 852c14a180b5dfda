/*
 * Checks the shared text panel, which several step holders write to in turn. A holder shows its
 * translated term when activated and takes back that same text when deactivated, so the order of
 * the two events between neighbouring steps matters.
 */
#include "quest/tutorial/tutor_text.h"

#include <string>

#include "engine/core/current.h"
#include "engine/locale/localization.h"
#include "quest/tutorial/tests/tutor_fixture.h"

namespace {

using tutor_test::TutorTest;

class TutorTextTest : public TutorTest {
 protected:
  // The terms must have translations before a holder is activated, because the tests compare the
  // translated text.
  TutorTextTest() {
    engine::LocalizationTable table;
    table.AddLanguage("en", "English");
    table.SetTranslation("Tutor.Tap", "en", "Tap the drawer");
    table.SetTranslation("Tutor.Drag", "en", "Drag the key");
    engine::Current<engine::Localization>().SetTable(std::move(table));
  }
  static std::string Shown() { return TutorTextWide::inst->showText->text; }
};

// Two step holders, inactive at the start: X and Y.
constexpr const char* kTexts = R"({"id": 40, "name": "TextX", "active": false, "components": [{"type": "TutorShowText",
      "fields": {"localizedTerm": "Tutor.Tap"}}]},
    {"id": 41, "name": "TextY", "active": false, "components": [{"type": "TutorShowText", "fields": {"localizedTerm": "Tutor.Drag"}}]})";

// Y is activated while X is still on, so the panel already holds Y's text when X goes. X's text no
// longer matches and the panel stays; Y's own does and hides it.
TEST_F(TutorTextTest, AStepsTextStaysWhenTheStepBeforeItGoesAfterwards) {
  const engine::BuildResult built = LoadTutor(kTexts);
  engine::GameObject* x = Root(built, "TextX");
  engine::GameObject* y = Root(built, "TextY");
  ASSERT_TRUE(x && y);
  EXPECT_FALSE(Active("UI/TextWide"));

  x->SetActive(true);
  EXPECT_EQ(Shown(), "Tap the drawer");
  y->SetActive(true);
  EXPECT_EQ(Shown(), "Drag the key");
  x->SetActive(false);
  EXPECT_TRUE(Active("UI/TextWide")) << "X was already replaced";
  EXPECT_EQ(Shown(), "Drag the key");
  y->SetActive(false);
  EXPECT_FALSE(Active("UI/TextWide"));
}

// "Other" differs from "Hello" and hides nothing, while the call without a text needs no match.
TEST_F(TutorTextTest, HideWithoutATextHidesWhateverShows) {
  LoadTutor();
  TutorTextWide::inst->ShowText("Hello");
  TutorTextWide::inst->HideText("Other");
  EXPECT_TRUE(Active("UI/TextWide"));
  TutorTextWide::inst->HideText();
  EXPECT_FALSE(Active("UI/TextWide"));
}

}  // namespace
