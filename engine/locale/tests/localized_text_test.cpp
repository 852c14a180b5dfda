/*
 * Checks that LocalizedText writes the current translation, with its parameters filled in, into
 * the text component on the same object. It reads the Localization that a CurrentScope makes
 * current, and it writes when it is enabled, when the language changes while it is enabled, and
 * when a parameter is set. Where a test assigns the term field directly, the object is still
 * inactive, so the text is written by a later call or by activation.
 */
#include "engine/locale/localized_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/locale/localization.h"
#include "engine/locale/register_locale.h"
#include "engine/render/text_mesh.h"
#include "engine/testing/test_world.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using testing::TestWorld;

LocalizationTable Table() {
  LocalizationTable table;
  table.LoadJson(R"({
    "languages": [{"code": "en"}, {"code": "ru"}, {"code": "de"}],
    "terms": {
      "Greeting": {"en": "Hello, {[NAME]}!", "ru": "Привет, {[NAME]}!"},
      "Score": {"en": "{[A]} of {[B]}", "ru": "{[A]} из {[B]}", "de": "{[A]} von {[B]}"}
    }})", "test.json");
  return table;
}

class LocalizedTextTest : public ::testing::Test {
 protected:
  LocalizedTextTest() {
    localization.SetTable(Table());
    localization.SetCurrentLanguage("en");
    GameObject* o = world.CreateObject("Label");
    text = o->AddComponent<Text>();
    // Deactivated before the component is added, so a test can assign the term before
    // LocalizedText is first enabled.
    o->SetActive(false);
    localized = o->AddComponent<LocalizedText>();
  }

  // Members are destroyed in reverse order: world and its components go first, while localization
  // is still alive and current.
  Localization localization;
  CurrentScope<Localization> scope{&localization};
  TestWorld world{{.registerTypes = [](TypeRegistry& r) { RegisterLocaleComponents(r); }}};
  Text* text = nullptr;
  LocalizedText* localized = nullptr;
};

TEST_F(LocalizedTextTest, WritesTheTranslationWithItsParameters) {
  struct Case {
    std::string term, language, name;
    std::string shown;
  };
  const Case cases[] = {
      {"Greeting", "en", "Ann", "Hello, Ann!"},
      {"Greeting", "ru", "Ann", "Привет, Ann!"},
      {"Greeting", "de", "Ann", ""},          // no translation in that language
      {"Missing", "en", "Ann", ""},           // no such term
      {"Greeting", "en", "", "Hello, !"},
  };
  localized->gameObject().SetActive(true);
  for (const Case& c : cases) {
    // A leftover value shows that each case really writes, including those that must end with an
    // empty string.
    text->text = "stale";
    localization.SetCurrentLanguage(c.language);
    localized->SetTerm(c.term);
    localized->SetParameterValue("NAME", c.name);
    EXPECT_EQ(text->text, c.shown) << c.term << " in " << c.language;
  }
}

TEST_F(LocalizedTextTest, PlaceholdersWithoutValuesStay) {
  // A plain field assignment; activating the object is what writes the text.
  localized->term = "Score";
  localized->gameObject().SetActive(true);
  EXPECT_EQ(text->text, "{[A]} of {[B]}");
  localized->SetParameterValue("A", "3");
  localized->SetParameterValue("B", "{[A]}");  // values are not scanned again
  EXPECT_EQ(text->text, "3 of {[A]}");
}

TEST_F(LocalizedTextTest, FollowsTheLanguageOnlyWhileEnabled) {
  localized->term = "Score";
  localized->SetParameterValue("A", "1");
  localized->SetParameterValue("B", "2");
  EXPECT_EQ(text->text, "1 of 2");  // set while inactive: written at once all the same
  localized->gameObject().SetActive(true);
  localization.SetCurrentLanguage("de");
  EXPECT_EQ(text->text, "1 von 2");
  // While disabled it misses the change to "ru" and keeps the German text; enabling it again
  // writes the Russian one without a further language change.
  localized->SetEnabled(false);
  localization.SetCurrentLanguage("ru");
  EXPECT_EQ(text->text, "1 von 2");
  localized->SetEnabled(true);
  EXPECT_EQ(text->text, "1 из 2");
  // One subscription remains after disabling and enabling; a second would mean that disabling had
  // left the old one behind.
  EXPECT_EQ(localization.languageChanged.Count(), 1u);
}

// TextMesh takes the place of Text as the target; NAME has no value here, so its placeholder is
// shown.
TEST(LocalizedTextMesh, WritesIntoAWorldText) {
  Localization localization;
  localization.SetTable(Table());
  CurrentScope<Localization> scope(&localization);
  TestWorld world;
  GameObject* o = world.CreateObject("Sign");
  auto* mesh = o->AddComponent<TextMesh>();
  o->SetActive(false);
  o->AddComponent<LocalizedText>()->term = "Greeting";
  o->SetActive(true);
  EXPECT_EQ(mesh->text, "Hello, {[NAME]}!");
}

TEST(LocalizedTextRegistration, TermComesFromSceneData) {
  Localization localization;
  localization.SetTable(Table());
  CurrentScope<Localization> scope(&localization);
  TestWorld world({.registerTypes = [](TypeRegistry& r) { RegisterLocaleComponents(r); }});
  const BuildResult result = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Label", "components": [
    {"type": "LocalizedText", "fields": {"term": "Score"}}]}]})");
  // The message is evaluated only when the assertion fails, so front() is not called on an empty
  // list.
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  EXPECT_EQ(result.roots.front()->GetComponent<LocalizedText>()->term, "Score");
}

}  // namespace
}  // namespace engine
