/*
 * Checks how LocalizationTable reads JSON and CSV text into a list of languages and a set of
 * terms, and what it logs when the input is flawed. Broken JSON or a header without a usable
 * language makes the load return false, while a bad entry or row is logged with its place and
 * skipped and the rest loads. A LogCapture is created before the load wherever messages are
 * compared, since they are logged during the load. Loading again into the same table merges the
 * new source over the old.
 */
#include "engine/locale/localization_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Text(const LocalizationTable& table, std::string_view term, std::string_view code) {
  const std::string* text = table.Find(term, code);
  return text ? *text : "<none>";
}

TEST(LocalizationTable, LoadsJson) {
  testing::LogCapture log;
  LocalizationTable table;
  ASSERT_TRUE(table.LoadJson(R"({
    "languages": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}, {"code": "de"}],
    "terms": {"Menu.Play": {"en": "Play", "ru": "Играть"}, "Menu.Quit": {"en": "Quit", "de": ""}}
  })", "menu.json"));
  // The entry for "de" has no name, so "German" is filled in from its code.
  EXPECT_THAT(table.languages(), ElementsAre(Language{"en", "English"}, Language{"ru", "Русский"},
                                             Language{"de", "German"}));
  EXPECT_EQ(Text(table, "Menu.Play", "ru"), "Играть");
  EXPECT_EQ(Text(table, "Menu.Play", "de"), "<none>");
  EXPECT_EQ(Text(table, "Menu.Quit", "de"), "");
  EXPECT_EQ(Text(table, "Menu.Missing", "en"), "<none>");
  EXPECT_EQ(Text(table, "Menu.Play", "fr"), "<none>");
  EXPECT_THAT(log.messages(), IsEmpty());
}

// One flawed input for LoadJson; errors must match in full and in order, and name becomes part of
// the test's name.
struct BadJsonCase {
  const char* name;
  std::string text;
  bool loads;
  std::vector<std::string> errors;
  std::vector<std::string> terms;  // terms that still load, with their English text
};

class BadJson : public ::testing::TestWithParam<BadJsonCase> {};

TEST_P(BadJson, IsLoggedAndTheRestLoads) {
  testing::LogCapture log;
  LocalizationTable table;
  EXPECT_EQ(table.LoadJson(GetParam().text, "t.json"), GetParam().loads);
  EXPECT_EQ(log.Errors(), GetParam().errors);
  std::vector<std::string> terms;
  for (const char* term : {"A", "B", "C"})
    if (table.HasTerm(term)) terms.push_back(std::string(term) + "=" + Text(table, term, "en"));
  EXPECT_EQ(terms, GetParam().terms);
}

// Columns count from 1: in NotJson column 17 is the '{' where a ':' was due, in Truncated 16 is
// one past the last character, and in NumberBeyondADouble 17 is where 1e400 starts. In BadTerms
// "A" is dropped whole, while "B" stays as a term although both of its translations are skipped.
INSTANTIATE_TEST_SUITE_P(
    LocalizationTable, BadJson,
    ::testing::Values(
        BadJsonCase{"NotJson", "{\"languages\": [],\n  \"terms\": {\"A\" {}}}", false,
                    {"LOCALE: t.json:2: invalid JSON at column 17"}, {}},
        BadJsonCase{"Truncated", "{\"languages\": [", false, {"LOCALE: t.json:1: invalid JSON at column 16"}, {}},
        BadJsonCase{"NumberBeyondADouble", "{\"languages\": [],\n \"terms\": {\"A\": 1e400}}", false,
                    {"LOCALE: t.json:2: invalid JSON at column 17"}, {}},
        BadJsonCase{"NoTerms", R"({"languages": []})", false,
                    {"LOCALE: t.json: expected an object with a \"languages\" list and a \"terms\" object"},
                    {}},
        BadJsonCase{"BadLanguageEntries",
                    R"({"languages": [{"name": "X"}, {"code": "en"}, {"code": "en"}], "terms": {"A": {"en": "a"}}})",
                    true,
                    {"LOCALE: t.json: languages[0]: needs a \"code\" text; skipped",
                     "LOCALE: t.json: languages[2]: 'en' is listed twice; skipped"},
                    {"A=a"}},
        BadJsonCase{"BadTerms",
                    R"({"languages": [{"code": "en"}],
                        "terms": {"A": "a", "B": {"en": 5, "fr": "b"}, "C": {"en": "c"}}})",
                    true,
                    {"LOCALE: t.json: term 'A': expected an object of translations; skipped",
                     "LOCALE: t.json: term 'B': the 'en' translation is not text; skipped",
                     "LOCALE: t.json: term 'B': language 'fr' is not listed; skipped"},
                    {"B=<none>", "C=c"}}),
    [](const ::testing::TestParamInfo<BadJsonCase>& info) { return std::string(info.param.name); });

TEST(LocalizationTable, CsvHeaderTakesCodesOrNames) {
  struct Case {
    std::string header;
    std::vector<Language> languages;
  };
  // A header given as a code takes a standard name and normal spelling, as "pt_br" becomes pt-BR;
  // a header given as a name keeps its own spelling, so " german " is trimmed but not capitalised.
  const Case cases[] = {
      {"Key,English,Russian", {{"en", "English"}, {"ru", "Russian"}}},
      {"Key,en,RU,pt_br", {{"en", "English"}, {"ru", "Russian"}, {"pt-BR", "Portuguese (Brazil)"}}},
      {"Key, german ,en-US", {{"de", "german"}, {"en-US", "English (US)"}}},
  };
  for (const Case& c : cases) {
    testing::LogCapture log;
    LocalizationTable table;
    std::string row = "A";
    // Builds "A,1,2" and so on, one number per language, so the second language must read "2".
    for (std::size_t i = 0; i < c.languages.size(); ++i) row += "," + std::to_string(i + 1);
    EXPECT_TRUE(table.LoadCsv(c.header + "\n" + row + "\n", "t.csv")) << c.header;
    EXPECT_EQ(table.languages(), c.languages) << c.header;
    EXPECT_EQ(Text(table, "A", c.languages[1].code), "2") << c.header;
    EXPECT_THAT(log.messages(), IsEmpty()) << c.header;
  }
}

TEST(LocalizationTable, CsvBadRowsAreLoggedAndSkipped) {
  testing::LogCapture log;
  LocalizationTable table;
  ASSERT_TRUE(table.LoadCsv("Key,English,Klingon,,Russian,en\n"
                            "A,\"Hello, you\",x,,\"Привет\"\n"
                            "\n"
                            "B,\"two\nlines\"\n"
                            "C,5\" wide\n"
                            ",orphan\n"
                            "A,again\n"
                            "D,1,2,3,4,5,6\n"
                            "E,\"open\n",
                            "lang.csv"));
  EXPECT_THAT(log.Texts(LogType::Warning), ElementsAre("LOCALE: lang.csv:1: column 4 has no language; ignored"));
  EXPECT_THAT(log.Texts(LogType::Error),
              ElementsAre("LOCALE: lang.csv:1: column 3: unknown language 'Klingon'; ignored",
                          "LOCALE: lang.csv:1: column 6: language 'en' appears twice; ignored",
                          "LOCALE: lang.csv:6: quote inside an unquoted cell; row skipped",
                          "LOCALE: lang.csv:7: no term key; row skipped",
                          "LOCALE: lang.csv:8: term 'A' appears twice; row skipped",
                          "LOCALE: lang.csv:9: 7 cells for 6 columns; row skipped",
                          "LOCALE: lang.csv:10: unterminated quoted cell; row skipped"));
  EXPECT_EQ(table.languages(), (std::vector<Language>{{"en", "English"}, {"ru", "Russian"}}));
  EXPECT_EQ(Text(table, "A", "en"), "Hello, you");
  EXPECT_EQ(Text(table, "A", "ru"), "Привет");
  EXPECT_EQ(Text(table, "B", "en"), "two\nlines");
  // "B" ends after its English cell, so there is no Russian text at all, not an empty one.
  EXPECT_EQ(Text(table, "B", "ru"), "<none>");
  EXPECT_EQ(table.termCount(), 2u);
}

TEST(LocalizationTable, CsvWithoutLanguagesIsRejected) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "LOCALE: t.csv:1: no header row"},
      {"Key,Klingon\nA,x\n", "LOCALE: t.csv:1: the header names no language"},
      {"Key,\"en\nA,x\n", "LOCALE: t.csv:1: unterminated quoted cell"},
  };
  for (const auto& [text, error] : cases) {
    testing::LogCapture log;
    LocalizationTable table;
    EXPECT_FALSE(table.LoadCsv(text, "t.csv")) << text;
    // The last error is the one that rejects the text; with "Klingon" the unknown language is
    // reported before it.
    EXPECT_EQ(log.Errors().back(), error) << text;
  }
}

TEST(LocalizationTable, LaterSourceOverridesAndAddsLanguages) {
  LocalizationTable table;
  ASSERT_TRUE(table.LoadCsv("Key,en,ru\nA,one,odin\nB,two,dva\n", "base.csv"));
  ASSERT_TRUE(table.LoadJson(R"({"languages":[{"code":"en"},{"code":"de"}],
                                 "terms":{"A":{"en":"ONE","de":"eins"}}})", "patch.json"));
  EXPECT_EQ(table.languages().size(), 3u);
  EXPECT_EQ(Text(table, "A", "en"), "ONE");
  EXPECT_EQ(Text(table, "A", "ru"), "odin");
  EXPECT_EQ(Text(table, "A", "de"), "eins");
  EXPECT_EQ(Text(table, "B", "en"), "two");
}

}  // namespace
}  // namespace engine
