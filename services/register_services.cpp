/*
 * Fills one type registry with the module's components by calling the folders' own registration
 * functions in turn. The registry is the only thing passed between them. A new folder needs both
 * its include and its call here, or its types stay unknown to scene data.
 */
#include "services/register_services.h"

#include "services/bootstrap/register_bootstrap.h"
#include "services/external_cmds/register_external_cmds.h"
#include "services/general/register_general.h"
#include "services/localization/register_localization.h"
#include "services/music/register_music.h"
#include "services/notifications/register_notifications.h"
#include "services/popups/register_popups.h"
#include "services/preloader/register_preloader.h"
#include "services/rate/register_rate.h"
#include "services/scenes/register_scenes.h"
#include "services/settings/register_settings.h"
#include "services/sound/register_sound.h"
#include "services/tilt/register_tilt.h"

void RegisterServicesComponents(engine::TypeRegistry& registry) {
  // In this order the reset hooks clear the settings and sounds before the app-wide container.
  RegisterSettingsComponents(registry);
  RegisterSoundComponents(registry);
  RegisterBootstrapComponents(registry);
  RegisterGeneralServiceComponents(registry);
  RegisterLocalizationComponents(registry);
  RegisterNotificationsComponents(registry);
  RegisterExternalCmdsComponents(registry);
  RegisterMusicComponents(registry);
  RegisterPopupsComponents(registry);
  // Brings in the SceneId enum too, which the load button's _sceneId field uses.
  RegisterScenesServiceComponents(registry);
  // Covers the more-games buttons as well, since they share the rate folder.
  RegisterRateComponents(registry);
  RegisterPreloaderComponents(registry);
  RegisterTiltComponents(registry);
}
