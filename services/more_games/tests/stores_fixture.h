// Test fixture of the store roads: a content root whose app configuration links the Google Play
// and Huawei stores, the services' components, the platform, an app configuration provider and
// an external command service; Opened() lists the addresses the device was asked to open.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/platform/platform_services.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/ui.h"
#include "services/app_config/app_config_provider.h"
#include "services/external_cmds/external_cmds_service.h"
#include "services/register_services.h"

namespace QuorSubmodules::QuorCommon::MoreGamesService {

struct StoreContent {
  engine::testing::TempDir dir{"stores"};
  StoreContent() {
    dir.Write("Resources/AppConfig/com.orbit.quest.morvent.json",
              R"({"Links": {"STORE_GOOGLEPLAY": "market://details?id=com.quor.quest", "STORE_HUAWEI": "appmarket://quest"}})");
  }
};

class StoresTest : public ::testing::Test {
 protected:
  const std::vector<std::string>& Opened() { return engine::Current<engine::DeviceState>().openedUrls; }
  template <class T>
  static std::shared_ptr<T> Unowned(T* p) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), p);
  }

  StoreContent content;
  engine::testing::TestWorld world{{.contentRoot = content.dir.path(),
                                    .registerTypes =
                                        [](engine::TypeRegistry& r) {
                                          engine::RegisterUiComponents(r);
                                          RegisterServicesComponents(r);
                                        },
                                    .install = [](engine::Context& c) { engine::InstallPlatform(c); }}};
  std::shared_ptr<App::Provider::AppConfigProvider> config = std::make_shared<App::Provider::AppConfigProvider>();
  ExternalCmds::ExternalCmdsService* commands = world.CreateWith<ExternalCmds::ExternalCmdsService>("Commands");
};

}  // namespace QuorSubmodules::QuorCommon::MoreGamesService
