// Test helpers of the developer tools: a world with the modules below registered but the ads (the
// ad service is the stand-in), the tools' loader and input installed, content from
// devtools/tests/content (or a folder beside it) and device settings of the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "devtools/install_devtools.h"
#include "devtools/register_devtools.h"
#include "engine/input/input_module.h"
#include "engine/testing/test_world.h"
#include "engine/ui/register_ui.h"
#include "foundation/register_foundation.h"
#include "quest/install_quest.h"
#include "quest/register_quest.h"
#include "services/install_services.h"
#include "services/register_services.h"

namespace devtools_test {

inline std::filesystem::path Content(const std::string& folder = "content") {
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "devtools/tests" / folder;
}

inline engine::testing::TestWorldOptions Options(std::vector<std::string> device = {},
                                                 const std::string& folder = "content") {
  engine::testing::TestWorldOptions options;
  options.contentRoot = Content(folder);
  options.registerTypes = [](engine::TypeRegistry& registry) {
    engine::RegisterUiComponents(registry);
    RegisterFoundationComponents(registry);
    RegisterServicesComponents(registry);
    InstallServicesSlots();
    RegisterQuestComponents(registry);
    InstallQuestSlots();
    RegisterDevtoolsComponents(registry);
  };
  options.install = [](engine::Context& context) {
    engine::InstallInput(context);
    InstallDevtools(context);
  };
  for (const std::string& setting : device) options.device.Parse(setting);
  return options;
}

}  // namespace devtools_test
