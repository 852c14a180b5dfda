#include "services/app_config/app_config_provider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

std::filesystem::path TestContent() {
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "services/tests/content";
}

TEST(AppConfigProvider, ReadsTheStoreLinksOfTheAppsConfigurationOnce) {
  engine::testing::TestWorld world{{.contentRoot = TestContent()}};
  Provider::AppConfigProvider provider;
  const AppConfig& config = provider.AppConfig();
  EXPECT_EQ(&config, &provider.AppConfig());
  EXPECT_THAT(config.Links,
              UnorderedElementsAre(Pair(StoreId::STORE_GOOGLEPLAY, "https://play.example/store/apps/details?id=com.quor.quest"),
                                   Pair(StoreId::STORE_HUAWEI, "https://appgallery.example/app/quest")));
  EXPECT_EQ(config.Links.at(TargetStore::StoreId()), "https://play.example/store/apps/details?id=com.quor.quest");
  EXPECT_THROW(config.Links.at(StoreId::STORE_AMAZON), std::out_of_range) << "a store the map lacks";
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

TEST(AppConfigProvider, MissingConfigurationIsReportedAndLeavesNoLinks) {
  engine::testing::TestWorld world;
  Provider::AppConfigProvider provider;
  EXPECT_TRUE(provider.AppConfig().Links.empty());
  EXPECT_THAT(world.log().Errors(),
              ElementsAre("AppConfigProvider: no app configuration at Resources/AppConfig/com.quor.quest"));
}

TEST(AppConfig, UnreadableDocumentsAreReportedByWhere) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {"{not json", "AppConfig: cfg is not a JSON object"},
      {"[1, 2]", "AppConfig: cfg is not a JSON object"},
      {R"({"Links": {"STORE_GOOGLEPLAY": 1e400}})", "AppConfig: cfg is not a JSON object"},
      {R"({"Links": "STORE_GOOGLEPLAY"})", "AppConfig: cfg: \"Links\" is not an object"},
      {R"({"Links": {"STORE_GOOGLEPLAY": 7}})", "AppConfig: cfg: link \"STORE_GOOGLEPLAY\" skipped"},
      {R"({"Links": {"STORE_NOWHERE": "https://nowhere.example/"}})", "AppConfig: cfg: link \"STORE_NOWHERE\" skipped"},
  };
  for (const Case& c : cases) {
    engine::testing::TestWorld world;
    EXPECT_TRUE(AppConfig::Parse(c.json, "cfg").Links.empty()) << c.json;
    EXPECT_THAT(world.log().Errors(), ElementsAre(c.error)) << c.json;
  }
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::App
