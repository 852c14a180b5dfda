/*
 * Drives the adapter against a real Localization table and a real external command service inside
 * a test world. Language changes enter either through the adapter's setters or as commands of the
 * host page, and the checks read back the current code, the log and a count of
 * OnLocalizationChanged raises. The table is found through a scope that makes it the current one,
 * so a test fills that table and the adapter sees it without being handed it. Tests that call
 * Initialize pair it with Dispose, because the command service lives on in the world.
 */
#include "services/localization/localization_adapter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "engine/locale/localization_system.h"
#include "engine/platform/platform_services.h"
#include "engine/testing/test_world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui.h"
#include "services/localization/language_views.h"
#include "services/register_services.h"

namespace Quor_common::Localizations {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using QuorSubmodules::QuorCommon::ExternalCmds::ExternalCmdsService;
using QuorSubmodules::QuorCommon::ExternalCmds::ExternalRecieveCmdId;
using QuorSubmodules_Data::QuorCommon::Localization::LocalizationIgnore;

// Builds a table in which code "ru" has the language name "Name-ru". Only the first code gets a
// translation, so {"en", "ru"} yields "Hello in en" for English and nothing for Russian, which the
// text queries rely on. The list must not be empty, since front() is read without a check.
engine::LocalizationTable Table(const std::vector<std::string>& codes) {
  engine::LocalizationTable table;
  for (const std::string& code : codes) table.AddLanguage(code, "Name-" + code);
  table.SetTranslation("Hello", codes.front(), "Hello in " + codes.front());
  return table;
}

// Member order matters here: members are destroyed in reverse, so the adapter goes first, then the
// scope, then the table it points to, and the world last. Views created in the world would
// therefore outlive the adapter unless a test destroys them itself.
class LocalizationAdapterTest : public ::testing::Test {
 protected:
  LocalizationAdapterTest() {
    engine::GameObject* object = world.CreateObject("ExternalCmdsService");
    commands = object->AddComponent<ExternalCmdsService>();
    // The world owns the component, so the pointer is wrapped with the aliasing constructor over
    // an empty owner: it has no control block and deletes nothing. The coroutine player is null,
    // so Initialize has to work without one in the tests that use this adapter.
    adapter.Construct(nullptr, std::shared_ptr<ExternalCmdsService>(std::shared_ptr<ExternalCmdsService>(), commands));
    adapter.OnLocalizationChanged().Add([this] { ++changes; });
  }

  engine::testing::TestWorld world{{.registerTypes =
                                        [](engine::TypeRegistry& r) {
                                          engine::RegisterUiComponents(r);
                                          RegisterServicesComponents(r);
                                        },
                                    .install = [](engine::Context& c) { engine::InstallPlatform(c); }}};
  engine::Localization localization;
  engine::CurrentScope<engine::Localization> scope{&localization};
  ExternalCmdsService* commands = nullptr;
  LocalizationAdapter adapter;
  int changes = 0;
};

// Each row gives the table's codes, the text the page sends, the ignored codes, the candidate that
// must be logged and the language that must result.
TEST_F(LocalizationAdapterTest, ThePagesLanguageIsTrimmedAliasedAndSetWhereTheTableHasIt) {
  struct Case {
    std::vector<std::string> codes;
    std::string sent;
    std::vector<std::string> ignored;
    std::string candidate;
    std::string current;
  };
  // An alias is used only when the table lacks the sent code: "zh" becomes "zh-CN" in the first
  // row but stays "zh" in the second. Quotes are trimmed at the ends only, so in the sixth row the
  // leading space shields the first quote, the candidate stays "\"ru", and the language remains
  // "en". In the last row "ru" is in the table but ignored, so the candidate falls back to "en".
  const std::vector<Case> cases{
      {{"en", "zh-CN"}, "zh", {}, "zh-CN", "zh-CN"},
      {{"en", "zh", "zh-CN"}, "zh", {}, "zh", "zh"},
      {{"en", "pt"}, "\"pt-BR\"", {}, "pt", "pt"},
      {{"en", "pt", "pt-BR"}, "\"pt-BR\"", {}, "pt-BR", "pt-BR"},
      {{"en", "ru"}, "uk", {}, "ru", "ru"},
      {{"en", "ru"}, " \"ru\"", {}, "\"ru", "en"},
      {{"en", "ru"}, "ru", {"ru"}, "en", "en"},
  };
  for (const Case& c : cases) {
    localization.SetTable(Table(c.codes));
    // Every row starts from "en", so a language left by the row before cannot pass for a result.
    ASSERT_TRUE(localization.SetCurrentLanguage("en"));
    LocalizationIgnore::List = c.ignored;
    adapter.Initialize();
    // Log and counter are reset after Initialize, so what is checked below comes from the page's
    // command alone.
    world.log().Clear();
    changes = 0;
    commands->SetCurrentLanguage(c.sent);
    EXPECT_EQ(adapter.CurrentLangCode(), c.current) << c.sent;
    EXPECT_TRUE(world.log().Contains("tempCode = " + c.candidate)) << c.sent;
    // The event is raised once even in the rows where the language stays "en".
    EXPECT_EQ(changes, 1) << c.sent;
    // Ends this pass's listening, so the next Initialize does not add to a listener left from this
    // one.
    adapter.Dispose();
  }
}

// The domain sent is "ru", which is also a listed language: a handler that looked at the text and
// not at the command id would switch to it and fail here.
TEST_F(LocalizationAdapterTest, OtherCommandsChangeNothingAndDisposeStopsListening) {
  localization.SetTable(Table({"en", "ru"}));
  adapter.Initialize();
  commands->SetDomain("ru");
  commands->Recieve(ExternalRecieveCmdId::Focused);
  EXPECT_EQ(changes, 0);
  adapter.Dispose();
  commands->SetCurrentLanguage("ru");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(adapter.CurrentLangCode(), "en");
}

// The counter is never reset, so 1, 2, 3 means one raise per setter call. The last call asks for
// "de", which the table lacks: the language stays "en" and one warning is logged, yet listeners
// are still told.
TEST_F(LocalizationAdapterTest, SettersSwitchRememberAndRaiseOnceEach) {
  localization.SetTable(Table({"en", "ru"}));
  adapter.SetLanguageCode("ru");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(adapter.CurrentLangCode(), "ru");
  EXPECT_EQ(engine::Prefs::GetString(engine::LocalizationSystem::kRememberedLanguageKey), "ru");
  adapter.SetLanguageAndCode("Name-en", "en");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(adapter.CurrentLangCode(), "en");
  adapter.SetLanguageCode("de");
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(adapter.CurrentLangCode(), "en");
  EXPECT_EQ(world.log().Texts(engine::LogType::Warning).size(), 1u);
}

TEST_F(LocalizationAdapterTest, QueriesReadTheTableAndTheCodeIsNeverEmpty) {
  EXPECT_EQ(adapter.CurrentLangCode(), "en") << "no table yet";
  EXPECT_THAT(adapter.GetAllLanguages(), ElementsAre("en")) << "no table yet";
  // The device language is set before the table, so that the table's arrival selects it: "ru-RU"
  // matches the listed "ru", and no setter has to be called.
  localization.SetSystemLanguage("ru-RU");
  localization.SetTable(Table({"en", "ru"}));
  EXPECT_THAT(adapter.GetAllLanguages(), ElementsAre("Name-en", "Name-ru"));
  EXPECT_EQ(adapter.GetLanguageCode("Name-ru"), "ru");
  EXPECT_EQ(adapter.GetDeviceLangCode(), "ru");
  EXPECT_EQ(adapter.CurrentLangCode(), "ru");
  // "Hello" exists in English only; a missing translation gives an empty string, not the key or
  // another language's text.
  EXPECT_EQ(adapter.GetText("Hello"), "");
  adapter.SetLanguageCode("en");
  EXPECT_EQ(adapter.GetText("Hello"), "Hello in en");
  EXPECT_EQ(adapter.GetText("Missing"), "");
}

// Uses an adapter of its own, because the fixture's has no coroutine player to run the delayed
// question to the page.
TEST_F(LocalizationAdapterTest, InitializeLogsTheDeviceCodeAndAsksThePageAFrameLater) {
  localization.SetSystemLanguage("ru");
  localization.SetTable(Table({"en", "ru"}));
  auto* host = world.CreateWith<QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer>("Host");
  LocalizationAdapter started;
  started.Construct(std::shared_ptr<QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer>(
                        std::shared_ptr<QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer>(), host),
                    std::shared_ptr<ExternalCmdsService>(std::shared_ptr<ExternalCmdsService>(), commands));
  started.Initialize();
  EXPECT_THAT(world.log().Texts(), ElementsAre("ru"));
  auto& page = engine::Current<engine::IHostPage>();
  auto& inert = dynamic_cast<engine::InertHostPage&>(page);
  // Nothing has been asked yet: the call is made by a routine that needs one world step to get
  // there.
  EXPECT_THAT(inert.calls(), IsEmpty());
  world.Step();
  ASSERT_EQ(inert.calls().size(), 1u);
  EXPECT_EQ(inert.calls().front().name, "GetCurrentLanguage");
  // The local adapter is destroyed before the command service, so it has to stop listening first.
  started.Dispose();
}

// Both objects stay inactive while their components are constructed and filled, so the views come
// to life with service and fields in place. Activation alone must bring them in line with the
// current "en", and the press must do so again for "ru"; no frame is stepped in between.
TEST_F(LocalizationAdapterTest, LanguageButtonsAndIndicatorsShowTheCurrentLanguage) {
  localization.SetTable(Table({"en", "ru"}));
  auto service = std::shared_ptr<ILocalizationService>(std::shared_ptr<ILocalizationService>(), &adapter);
  using QuorSubmodules::QuorCommon::Localizations::ButtonSetLanguage;
  using QuorSubmodules::QuorCommon::Localizations::LocalizationIndicator;

  engine::GameObject* flag = world.CreateObject("RuSelected");
  engine::GameObject* buttonObject = world.CreateObject("Ru");
  buttonObject->SetActive(false);
  buttonObject->AddComponent<engine::Button>();
  auto* button = buttonObject->AddComponent<ButtonSetLanguage>();
  button->Construct(service, nullptr);
  button->_langCode = "ru";
  button->_selected = flag->AddComponent<engine::Image>();
  buttonObject->SetActive(true);

  engine::GameObject* en = world.CreateObject("EnText");
  engine::GameObject* ru = world.CreateObject("RuText");
  engine::GameObject* indicatorObject = world.CreateObject("Indicator");
  indicatorObject->SetActive(false);
  auto* indicator = indicatorObject->AddComponent<LocalizationIndicator>();
  indicator->Construct(service);
  indicator->_objects = {{"en", en}, {"ru", ru}};
  indicatorObject->SetActive(true);
  EXPECT_FALSE(flag->activeSelf());
  EXPECT_TRUE(en->activeSelf());
  EXPECT_FALSE(ru->activeSelf());

  buttonObject->GetComponent<engine::Button>()->Press();
  // One press is one change, however many views react to it.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(flag->activeSelf());
  EXPECT_FALSE(en->activeSelf());
  EXPECT_TRUE(ru->activeSelf());
  // They go before the adapter they listen to.
  engine::DestroyImmediate(buttonObject);
  engine::DestroyImmediate(indicatorObject);
}

}  // namespace
}  // namespace Quor_common::Localizations
