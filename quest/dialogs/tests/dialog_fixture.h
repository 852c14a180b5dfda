// Test fixture of the dialog tests: a started quest root in "Start", a small term table, and a
// journal of what the speech and item hubs send ("Char|text|duration|icon", "hide text").
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/current.h"
#include "engine/locale/localization.h"
#include "quest/dialogs/dialog_items_manager.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"

namespace dialog_test {

inline const char* Name(TypeDialog type) {
  switch (type) {
    case TypeDialog::Char: return "Char";
    case TypeDialog::Hint: return "Hint";
    case TypeDialog::Tutor: return "Tutor";
  }
  return "?";
}

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    EXPECT_TRUE(quest_test::LoadScene(world, "Start"));
    SetTerms({{"Hello", "Hello there"}, {"Door", "A door"}, {"KeyNotFits", "Wrong key"}, {"Other", "Something else"}});
  }

  void SetTerms(std::initializer_list<std::pair<const char*, const char*>> terms) {
    engine::LocalizationTable table;
    table.AddLanguage("en", "English");
    for (const auto& [term, text] : terms) table.SetTranslation(term, "en", text);
    engine::Current<engine::Localization>().SetTable(std::move(table));
  }

  // Starts the quest root and records what its hubs send.
  SimpleQuest& StartQuest() {
    SimpleQuest* quest = SimpleQuest::Instance();
    quest->Dialogs()->OnSpeech.Add([this](TypeDialog type, const std::string& text, float duration, int icon) {
      said.push_back(fmt::format("{}|{}|{}|{}", Name(type), text, duration, icon));
    });
    quest->Dialogs()->OnHide.Add([this](const std::string& text) { said.push_back("hide " + text); });
    return *quest;
  }

  engine::testing::TestWorld world{quest_test::Options()};
  std::vector<std::string> said;
};

}  // namespace dialog_test
