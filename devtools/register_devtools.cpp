#include "devtools/register_devtools.h"

#include "devtools/ad_panels/register_ad_panels.h"
#include "devtools/build_tools/register_build_tools.h"
#include "devtools/cheat_service/register_cheat_service.h"
#include "devtools/console/register_console.h"
#include "devtools/log_viewer/register_log_viewer.h"
#include "devtools/service_panels/register_service_panels.h"

void RegisterDevtoolsComponents(engine::TypeRegistry& registry) {
  // The overlay service first: every panel builds on its BaseCheatPanel.
  RegisterCheatServiceComponents(registry);
  RegisterServicePanelsComponents(registry);
  RegisterAdPanelsComponents(registry);
  RegisterLogViewerComponents(registry);
  RegisterConsoleComponents(registry);
  RegisterBuildToolsComponents(registry);
}
