/*
 * Checks how Localization resolves language names, reacts to a new table and looks up
 * translations, and how ApplyParams fills in placeholders. A language request is resolved to a
 * code listed in the table, and that code decides which translation a lookup returns. Setting a
 * table chooses the language again from the current one, the device one and the table's order. The
 * fixture's tests share one small table, a log capture and a counter on languageChanged; the
 * resource test loads its tables from files through a TestWorld instead.
 */
#include "engine/locale/localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/current.h"
#include "engine/locale/text_params.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds the gaps that the tests need: an empty Russian "Menu.Quit", a "Menu.Credits" in English
// only, and zh-TW and de without names of their own.
LocalizationTable SampleTable() {
  LocalizationTable table;
  table.LoadJson(R"({
    "languages": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"},
                  {"code": "pt", "name": "Português"}, {"code": "zh-TW"}, {"code": "de"}],
    "terms": {
      "Menu.Play": {"en": "Play", "ru": "Играть"},
      "Menu.Quit": {"en": "Quit", "ru": ""},
      "Menu.Credits": {"en": "Credits"}
    }})", "sample.json");
  return table;
}

class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    localization.SetTable(SampleTable());
    // Subscribed after SetTable, so that changes counts only what the test itself causes and not
    // the first table.
    localization.languageChanged.Add([this] { ++changes; });
  }

  testing::LogCapture log;
  Localization localization;
  int changes = 0;
};

TEST_F(LocalizationTest, LanguageAliases) {
  const std::pair<const char*, const char*> cases[] = {
      {"ru", "ru"},          {"EN", "en"},        {"english", "en"},
      {"Русский", "ru"},     {"Russian", "ru"},   {"pt-BR", "pt"},
      {"pt_br", "pt"},       {"Portuguese (Brazil)", "pt"},
      {"zh-TW", "zh-TW"},    {"zh_tw", "zh-TW"},  {" de ", "de"},
      {"de-AT", "de"},
  };
  for (const auto& [alias, code] : cases) {
    // Returns to "en" before each alias, so a request that failed and kept the last language could
    // not pass for "ru", "pt" or "de".
    localization.SetCurrentLanguage("en");
    EXPECT_TRUE(localization.SetCurrentLanguage(alias)) << alias;
    EXPECT_EQ(localization.currentLanguage(), code) << alias;
  }
  EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(LocalizationTest, UnknownLanguageWarnsAndKeepsTheCurrentOne) {
  localization.SetCurrentLanguage("ru");
  // The switch to "ru" has raised the event once; only the failed requests below should count.
  changes = 0;
  // "zh-CN" is refused although zh-TW is listed: a regional code falls back to a plain one, as
  // "de-AT" does to "de", but not to another region.
  for (const char* unknown : {"fr", "zh-CN", "", "Klingon"}) {
    EXPECT_FALSE(localization.SetCurrentLanguage(unknown)) << unknown;
    EXPECT_EQ(localization.currentLanguage(), "ru");
  }
  EXPECT_EQ(changes, 0);
  EXPECT_THAT(log.Texts(LogType::Warning),
              ElementsAre("LOCALE: unknown language 'fr'; the current language stays 'ru'",
                          "LOCALE: unknown language 'zh-CN'; the current language stays 'ru'",
                          "LOCALE: unknown language ''; the current language stays 'ru'",
                          "LOCALE: unknown language 'Klingon'; the current language stays 'ru'"));
}

TEST_F(LocalizationTest, LanguageChangedIsRaisedOnlyOnChange) {
  localization.SetCurrentLanguage("ru");
  // "Russian" resolves to "ru", which is already current, so nothing is raised.
  localization.SetCurrentLanguage("Russian");
  EXPECT_EQ(changes, 1);
  localization.SetCurrentLanguage("en");
  EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationTest, TranslationsNeverFallBackToAnotherLanguage) {
  localization.SetCurrentLanguage("ru");
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"Menu.Play", "Играть"},
      {"Menu.Quit", std::nullopt},     // empty in Russian
      {"Menu.Credits", std::nullopt},  // English only
      {"Menu.Missing", std::nullopt},
  };
  for (const auto& [term, expected] : cases) {
    EXPECT_EQ(localization.GetTranslation(term), expected) << term;
    // Preset so that the check below can tell that TryGetTranslation leaves out alone when it
    // returns false.
    std::string out = "unchanged";
    EXPECT_EQ(localization.TryGetTranslation(term, out), expected.has_value()) << term;
    EXPECT_EQ(out, expected.value_or("unchanged")) << term;
  }
}

TEST(Localization, NewTableKeepsTheLanguageElseTakesTheDeviceOneElseTheFirst) {
  struct Case {
    const char* current;  // set before the new table
    const char* system;
    const char* json;
    const char* expected;
  };
  // Each case starts in "ru". The first table still lists it; the second lacks it, and "de-CH"
  // leads to "de"; the third has neither "ru" nor "ja", so its first entry "fr" is taken and not
  // "en"; the empty one leaves an empty code.
  const Case cases[] = {
      {"ru", "de", R"({"languages":[{"code":"en"},{"code":"ru"},{"code":"de"}],"terms":{}})", "ru"},
      {"ru", "de-CH", R"({"languages":[{"code":"en"},{"code":"de"}],"terms":{}})", "de"},
      {"ru", "ja", R"({"languages":[{"code":"fr"},{"code":"en"}],"terms":{}})", "fr"},
      {"ru", "ja", R"({"languages":[],"terms":{}})", ""},
  };
  for (const Case& c : cases) {
    Localization localization;
    localization.SetTable(SampleTable());
    localization.SetCurrentLanguage(c.current);
    localization.SetSystemLanguage(c.system);
    int changes = 0;
    // Added just before the replacement, so the earlier calls are not counted.
    localization.languageChanged.Add([&] { ++changes; });
    LocalizationTable next;
    next.LoadJson(c.json, "next.json");
    localization.SetTable(std::move(next));
    EXPECT_EQ(localization.currentLanguage(), c.expected) << c.json;
    // The event comes once for the new table, even in the first case, where the code stays "ru".
    EXPECT_EQ(changes, 1) << c.json;
  }
}

TEST_F(LocalizationTest, DeviceLanguageIsAListedCodeWhenPossible) {
  // "ja-JP" matches nothing in the table and comes back as given.
  const std::pair<const char*, const char*> cases[] = {
      {"ru-RU", "ru"}, {"English", "en"}, {"zh_TW", "zh-TW"}, {"ja-JP", "ja-JP"}};
  for (const auto& [system, device] : cases) {
    localization.SetSystemLanguage(system);
    EXPECT_EQ(localization.deviceLanguage(), device) << system;
  }
}

TEST_F(LocalizationTest, LanguageListKeepsTableOrderAndNames) {
  std::vector<std::string> names;
  for (const Language& l : localization.GetAllLanguages()) names.push_back(l.code + "=" + l.name);
  EXPECT_THAT(names, ElementsAre("en=English", "ru=Русский", "pt=Português", "zh-TW=Chinese (Traditional)",
                                 "de=German"));
}

TEST(Localization, CurrentIsTheScopedInstanceWhileItsScopeLives) {
  EXPECT_FALSE(HasCurrent<Localization>());
  Localization scoped;
  {
    CurrentScope<Localization> scope(&scoped);
    EXPECT_EQ(&Current<Localization>(), &scoped);
  }
  EXPECT_FALSE(HasCurrent<Localization>());
}

TEST(TextParams, ReplacesNamedPlaceholders) {
  const TextParams params{{"COUNT", "5"}, {"NAME", "Ann"}, {"LOOP", "{[COUNT]}"}};
  const std::pair<const char*, const char*> cases[] = {
      {"You have {[COUNT]} coins", "You have 5 coins"},
      {"{[NAME]}: {[COUNT]}{[COUNT]}", "Ann: 55"},
      {"{[UNKNOWN]} stays, {[NAME]} goes", "{[UNKNOWN]} stays, Ann goes"},
      {"{[count]} is case-sensitive", "{[count]} is case-sensitive"},
      {"values are not expanded again: {[LOOP]}", "values are not expanded again: {[COUNT]}"},
      {"open {[NAME", "open {[NAME"},
      {"{[ {[NAME]}", "{[ Ann"},
      {"no placeholders", "no placeholders"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ApplyParams(text, params), expected) << text;
}

TEST(LocalizationResource, TablesComeFromJsonOrCsvTextResources) {
  testing::TempDir content;
  content.Write("Resources/Locale/Menu.json",
                R"({"languages": [{"code": "en"}, {"code": "de"}], "terms": {"Play": {"en": "Play", "de": "Spielen"}}})");
  content.Write("Resources/Locale/Quest.csv", "Key,English,German\nDoor,Door,Tür\n");
  content.Write("Resources/Locale/Empty.txt", "");
  testing::TestWorld world{{.contentRoot = content.path()}};
  Localization loc;
  // Selects the German texts below without a SetCurrentLanguage call, as both tables have "de";
  // the CSV one names it "German".
  loc.SetSystemLanguage("de-DE");

  ASSERT_TRUE(loc.LoadTable("Locale/Menu"));
  EXPECT_EQ(loc.GetTranslation("Play"), "Spielen");
  ASSERT_TRUE(loc.LoadTable("Locale/Quest"));
  EXPECT_EQ(loc.GetTranslation("Door"), "Tür");
  EXPECT_EQ(loc.GetTranslation("Play"), std::nullopt) << "a new table replaces the old";

  EXPECT_FALSE(loc.LoadTable("Locale/Missing"));
  EXPECT_FALSE(loc.LoadTable("Locale/Empty"));
  EXPECT_EQ(loc.GetTranslation("Door"), "Tür") << "a failed load keeps the table";
  EXPECT_EQ(world.log().Errors().size(), 2u) << ::testing::PrintToString(world.log().Errors());
}

}  // namespace
}  // namespace engine
