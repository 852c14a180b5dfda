/*
 * Checks the configuration record from three sides: AppConfigProvider loading it from test
 * content, AppConfig::Parse on short inline documents, and BackFillAppId choosing from the parsed
 * lists. Each test makes its own TestWorld before the code under test, since the world supplies
 * the resources and collects the log. Errors are compared as whole texts, so a change of wording
 * in the provider or the parser has to be made here too.
 */
#include "services/app_config/app_config_provider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/testing/test_world.h"

namespace QuorSubmodules::QuorCommon::App {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using StoreImplementations::Stores::StoreId;
using StoreImplementations::Stores::TargetStore;

// Without QUEST_SOURCE_DIR the path is relative to the working directory, so the tests then have
// to be started from the source root.
std::filesystem::path TestContent() {
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "services/tests/content";
}

TEST(AppConfigProvider, ReadsTheStoreLinksOfTheAppsConfigurationOnce) {
  engine::testing::TestWorld world{{.contentRoot = TestContent()}};
  Provider::AppConfigProvider provider;
  const AppConfig& config = provider.AppConfig();
  // Compares addresses, not contents: both calls must return the very same record, not an equal
  // copy.
  EXPECT_EQ(&config, &provider.AppConfig());
  EXPECT_THAT(config.Links,
              UnorderedElementsAre(Pair(StoreId::STORE_GOOGLEPLAY, "https://play.example/store/apps/details?id=com.quor.quest"),
                                   Pair(StoreId::STORE_HUAWEI, "https://appgallery.example/app/quest")));
  EXPECT_EQ(config.Links.at(TargetStore::StoreId()), "https://play.example/store/apps/details?id=com.quor.quest");
  EXPECT_THROW(config.Links.at(StoreId::STORE_AMAZON), std::out_of_range) << "a store the map lacks";
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

TEST(AppConfigProvider, MissingConfigurationIsReportedAndLeavesNoLinks) {
  // No content root is given here, so the load finds nothing and the constructor returns before
  // parsing.
  engine::testing::TestWorld world;
  Provider::AppConfigProvider provider;
  EXPECT_TRUE(provider.AppConfig().Links.empty());
  EXPECT_THAT(world.log().Errors(),
              ElementsAre("AppConfigProvider: no app configuration at Resources/AppConfig/com.orbit.quest.morvent"));
}

TEST(AppConfig, UnreadableDocumentsAreReportedByWhere) {
  struct Case {
    const char* json;
    const char* error;
  };
  // The first three cases fail as whole documents: 1e400 is beyond the range of a double, so it is
  // reported like broken JSON. The link value 7 is readable JSON and fails only the check of its
  // own entry, which is why that error names the path Links.STORE_GOOGLEPLAY.
  const Case cases[] = {
      {"{not json", "AppConfig: cfg is not a JSON object"},
      {"[1, 2]", "AppConfig: cfg is not a JSON object"},
      {R"({"Links": {"STORE_GOOGLEPLAY": 1e400}})", "AppConfig: cfg is not a JSON object"},
      {R"({"Links": "STORE_GOOGLEPLAY"})", "AppConfig: cfg: \"Links\" is not an object"},
      {R"({"Links": {"STORE_GOOGLEPLAY": 7}})", "AppConfig: cfg: \"Links.STORE_GOOGLEPLAY\" is not a text"},
      {R"({"Links": {"STORE_NOWHERE": "https://nowhere.example/"}})",
       "AppConfig: cfg: \"Links.STORE_NOWHERE\" names no store"},
      {R"({"MobileStoreConfigs": {"STORE_GOOGLEPLAY": {"Admob_waitLoadAfterErrorSeconds": "15"}}})",
       "AppConfig: cfg: \"MobileStoreConfigs.STORE_GOOGLEPLAY.Admob_waitLoadAfterErrorSeconds\" is not a whole number"},
  };
  for (const Case& c : cases) {
    // A fresh world for each case keeps the log to that case's single error; a shared one would
    // pile them up and break the exact match.
    engine::testing::TestWorld world;
    EXPECT_TRUE(AppConfig::Parse(c.json, "cfg").Links.empty()) << c.json;
    EXPECT_THAT(world.log().Errors(), ElementsAre(c.error)) << c.json;
  }
}

TEST(AppConfig, StoreSettingsLeftOutKeepTheirDefaults) {
  engine::testing::TestWorld world;
  const AppConfig config = AppConfig::Parse(R"({"AppId": "com.quor.quest", "MobileStoreConfigs": {
      "STORE_GOOGLEPLAY": {"Admob_idReward": "unit-r", "InterstitialColdownSeconds": 30, "Admob_useNpa": true,
                           "Admob_testDevices": ["a", "b"]},
      "STORE_HUAWEI": {}}})",
                                            "cfg");
  EXPECT_THAT(world.log().Texts(), IsEmpty());
  EXPECT_EQ(config.AppId, "com.quor.quest");
  const MobileStoreConfig& gp = config.MobileStoreConfigs.at(StoreId::STORE_GOOGLEPLAY);
  EXPECT_EQ(gp.Admob_idReward, "unit-r");
  EXPECT_EQ(gp.InterstitialColdownSeconds, 30);
  EXPECT_TRUE(gp.Admob_useNpa);
  EXPECT_THAT(gp.Admob_testDevices, ElementsAre("a", "b"));
  // An empty object in the document still creates an entry, otherwise at() would throw here. Its
  // values are therefore the defaults of the record, for example 1 second after a normal load and
  // 15 after an error.
  const MobileStoreConfig& huawei = config.MobileStoreConfigs.at(StoreId::STORE_HUAWEI);
  EXPECT_EQ(huawei.Kidoz_waitLoadAfterNormalSeconds, 1);
  EXPECT_EQ(huawei.Kidoz_waitLoadAfterErrorSeconds, 15);
  EXPECT_EQ(huawei.Admob_waitLoadAfterNormalSeconds, 1);
  EXPECT_EQ(huawei.Admob_waitLoadAfterErrorSeconds, 15);
  EXPECT_TRUE(huawei.Admob_testDevices.empty());
  EXPECT_EQ(huawei.BannerCheckDelaySeconds, 0);
  EXPECT_TRUE(config.LocalizedAppNameStores.empty());
}

TEST(CrossPromoConfig, BackFillAppIdDrawsFromTheGooglePlayListElseTheDefaultOne) {
  engine::testing::TestWorld world;
  CrossPromoConfig onlyDefault;
  onlyDefault.AvailableCrossPromos[StoreId::DEFAULT] = {"d1"};
  EXPECT_EQ(onlyDefault.BackFillAppId(), "d1");

  CrossPromoConfig both = AppConfig::Parse(R"({"CrossPromoConfig": {"AvailableCrossPromos":
      {"DEFAULT": ["d1"], "STORE_GOOGLEPLAY": ["g1", "g2", "g3"]}}})",
                                           "cfg")
                              .CrossPromoConfig;
  // A set drops repeats and sorts, so the result can be matched in order whatever the order of the
  // draws. If the three are drawn evenly, the chance that 50 draws miss one is about 3 * (2/3)^50,
  // or 5 in a billion.
  std::set<std::string> drawn;
  for (int i = 0; i < 50; ++i) drawn.insert(*both.BackFillAppId());
  EXPECT_THAT(drawn, ElementsAre("g1", "g2", "g3")) << "several reads differ; the default list is ignored";

  CrossPromoConfig empty;
  EXPECT_EQ(empty.BackFillAppId(), std::nullopt);
  // A list that is present but empty must give nothing as well, not an attempt to draw from zero
  // entries.
  empty.AvailableCrossPromos[StoreId::STORE_GOOGLEPLAY] = {};
  EXPECT_EQ(empty.BackFillAppId(), std::nullopt);
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::App
