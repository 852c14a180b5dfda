/*
 * Checks how installing localization in a world picks the table and the starting language, and how
 * a choice is kept in Prefs. Each test builds a TestWorld first, since InstallLocalization works
 * on that world's context. It then reads the table and language back through the returned system.
 */
#include "engine/locale/localization_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/current.h"
#include "engine/core/prefs.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

constexpr const char* kTerms =
    R"({"languages": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Russian"}],
        "terms": {"Title": {"en": "Quest", "ru": "Квест"}}})";

TEST(LocalizationSystem, TakesTheTableTheDeviceLanguageAndARememberedChoice) {
  struct Case {
    const char* lang;
    const char* remembered;
    const char* current;
  };
  for (const Case& c : {Case{"ru", nullptr, "ru"}, Case{"de", nullptr, "en"}, Case{"ru", "en", "en"}}) {
    testing::TempDir dir;
    dir.Write("Resources/Locale/Terms.json", kTerms);
    DeviceSettings device;
    device.Set("lang", c.lang);
    testing::TestWorld world{{.contentRoot = dir.path(), .device = device}};
    // Stored before the install, because the starting language is chosen there: "ru" on the device
    // gives way to a remembered "en". Each round ends with "ru" saved, so the "de" case also needs
    // a new world to begin without the last one's prefs.
    if (c.remembered) Prefs::SetString(LocalizationSystem::kRememberedLanguageKey, c.remembered);
    LocalizationSystem& system = InstallLocalization(world.context());
    EXPECT_EQ(&Current<Localization>(), &system.localization());
    EXPECT_EQ(system.localization().currentLanguage(), c.current) << c.lang;
    EXPECT_EQ(system.localization().table().termCount(), 1u);

    system.localization().SetCurrentLanguage("ru");
    LocalizationSystem::RememberCurrentLanguage();
    EXPECT_EQ(Prefs::GetString(LocalizationSystem::kRememberedLanguageKey), "ru");
  }
}

TEST(LocalizationSystem, ContentWithoutATableGivesAnEmptyOneQuietly) {
  testing::TestWorld world;
  LocalizationSystem& system = InstallLocalization(world.context());
  EXPECT_EQ(system.localization().table().termCount(), 0u);
  EXPECT_TRUE(world.log().Texts().empty());
}

}  // namespace
}  // namespace engine
