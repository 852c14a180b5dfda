/*
 * Tests the choice of a text by language code, first with locales passed in by hand and then
 * through the install caption component. At builds a localizator with a fixed locale, so most
 * cases need no simulated device. The parameterised suite walks the real install table through the
 * fallbacks, and the single tests use tiny tables to pin down one rule each. The last test goes
 * through the platform locale of a simulated world.
 */
#include "ads/backfill/cross_promo_localizator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/backfill/independent_translation_for_install.h"
#include "ads/tests/ads_test_world.h"
#include "engine/ui/text.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo {
namespace {

using ::testing::ElementsAre;
using Table = CrossPromoLocalizator::Table;

// The lambda copies the locale, so the returned localizator does not depend on the parameter. An
// empty optional stands for a platform that gives no locale.
CrossPromoLocalizator At(std::optional<std::string> locale) {
  return CrossPromoLocalizator([locale] { return locale; });
}

// A raw device locale, with underscores, and the caption expected for it.
struct LocaleCase {
  const char* locale;
  const char* caption;
};

class InstallCaption : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(InstallCaption, FollowsTheFallbacks) {
  const Table& install = IndependentTranslationForInstall::InstallTable();
  std::string text;
  ASSERT_TRUE(At(GetParam().locale).Localize({&install}, text));
  EXPECT_EQ(text, GetParam().caption);
}

// The captions for zh and zh-CN differ, so the second case shows that two parts are tried before
// one. For no_NO neither "no-NO" nor "no" is in the table and no code begins with "no", so the
// group partner "nb" is used.
INSTANTIATE_TEST_SUITE_P(
    Locales, InstallCaption,
    ::testing::Values(LocaleCase{"en_US", "Install"},          // first part
                      LocaleCase{"zh_CN_#Hans", "安裝"},       // first two parts
                      LocaleCase{"pt_BR", "Instalar"},
                      LocaleCase{"de", "Installieren"},        // exact
                      LocaleCase{"no_NO", "Installer"},        // nb through the alternatives
                      LocaleCase{"iw_IL", "להתקין"},           // he
                      LocaleCase{"in_ID", "Install"},          // id
                      LocaleCase{"xx_YY", "Install"},          // English
                      LocaleCase{"", "Install"}));

// The text is preset to show that a failed search leaves the caller's value alone.
TEST(CrossPromoLocalizator, TablesWithoutTheLanguageOrEnglishFindNothing) {
  const Table fr{{"fr", "Installer"}};
  std::string text = "kept";
  EXPECT_FALSE(At("de_DE").Localize({&fr}, text));
  EXPECT_EQ(text, "kept");
}

// There is no plain "en" in the table; the prefix search for it reaches "en-GB".
TEST(CrossPromoLocalizator, EnglishComesFromACodeBeginningWithEn) {
  const Table gb{{"en-GB", "Install"}, {"fr", "Installer"}};
  std::string text;
  ASSERT_TRUE(At("de_DE").Localize({&gb}, text));
  EXPECT_EQ(text, "Install");
}

// The null entry must not stop the search, and "fr" shows that a later table still serves codes
// the first one lacks.
TEST(CrossPromoLocalizator, AbsentTablesAreSkippedAndTheFirstTableWins) {
  const Table first{{"de", "Eins"}};
  const Table second{{"de", "Zwei"}, {"fr", "Deux"}};
  std::string text;
  ASSERT_TRUE(CrossPromoLocalizator::FindInDictList("de", {nullptr, &first, &second}, text));
  EXPECT_EQ(text, "Eins");
  ASSERT_TRUE(CrossPromoLocalizator::FindInDictList("fr", {nullptr, &first, &second}, text));
  EXPECT_EQ(text, "Deux");
}

// "en" is in both tables but listed once. "zh-Hans" precedes "zh-HK" because 'a' sorts before 'k'
// when case is ignored. The texts are empty since only codes are collected.
TEST(CrossPromoLocalizator, AllLangsAreUniqueAndAscendingWithTheBaseCodeFirst) {
  const Table a{{"zh-CN", ""}, {"en", ""}};
  const Table b{{"zh", ""}, {"en", ""}, {"zh-Hans", ""}, {"zh-HK", ""}};
  EXPECT_THAT(CrossPromoLocalizator::GetAllLangs({&a, nullptr, &b}), ElementsAre("en", "zh", "zh-CN", "zh-Hans", "zh-HK"));
}

// "no-NO" is cut to "no", which begins neither code; its partner "nb" then matches "nb-NO". With
// false the partner is not tried and the result is none.
TEST(CrossPromoLocalizator, SimilarCodesTryTheAlternativesOnlyOnce) {
  const std::vector<std::string> codes{"he", "nb-NO"};
  EXPECT_EQ(CrossPromoLocalizator::GetSimilarCode("no-NO", true, codes), "nb-NO");
  EXPECT_EQ(CrossPromoLocalizator::GetSimilarCode("no", false, codes), std::nullopt);
  EXPECT_EQ(CrossPromoLocalizator::GetSimilarCode("iw", true, codes), "he");
  EXPECT_EQ(CrossPromoLocalizator::GetSimilarCode("fr", true, codes), std::nullopt);
}

TEST(CrossPromoLocalizator, DeviceCodeHasDashesAndNoneStaysNone) {
  EXPECT_EQ(At("zh_CN_#Hans").CurrentLangCode(), "zh-CN-#Hans");
  // An empty locale stays an empty text, distinct from none, though Localize goes straight to
  // English for both.
  EXPECT_EQ(At("").CurrentLangCode(), "");
  EXPECT_EQ(At(std::nullopt).CurrentLangCode(), std::nullopt);
  std::string text;
  const Table en{{"en", "Install"}};
  EXPECT_TRUE(At(std::nullopt).Localize({&en}, text)) << "no locale: English";
}

TEST(IndependentTranslationForInstall, SetsTheCaptionWhenEnabledOrNotTranslated) {
  ads_test::AdsWorld ads({.device = {"locale=de_DE"}});
  engine::GameObject* o = engine::GameObject::Create("Install");
  // Inactive until text is set, so the first caption is written by OnEnable with everything in
  // place.
  o->SetActive(false);
  auto* label = o->AddComponent<engine::Text>();
  auto* install = o->AddComponent<IndependentTranslationForInstall>();
  install->text = label;
  o->SetActive(true);
  EXPECT_EQ(label->text, "Installieren");
  // Neither German nor English is left, so the direct call must replace the earlier caption with
  // the fallback text.
  install->dicts = {Table{{"fr", "Installer"}}};
  install->OnLocalizedCallback();
  EXPECT_EQ(label->text, "not translated");
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo
