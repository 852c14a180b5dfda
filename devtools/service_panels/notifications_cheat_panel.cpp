/*
 * Shows the state of the alarm notification service by polling it: on enable, on a timer in Update
 * and right after a mode switch. The service keeps the mode, and the panel stores only its timer.
 * Without a service the labels keep their text.
 */
#include "devtools/service_panels/notifications_cheat_panel.h"

#include <string>

#include "engine/core/current.h"
#include "engine/core/time.h"
#include "engine/platform/android_permissions.h"
#include "foundation/general/string_xts.h"

namespace Quor_common::Cheats::Panels::Notifications {
namespace {

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

void NotificationsCheatPanel::Update() {
  _updateTimer -= engine::Time::deltaTime();
  // The timer starts at 1 s and is then set to 0.5 s, not increased by it, so the overshoot of a
  // frame is dropped and a long frame causes one refresh, not several.
  if (_updateTimer < 0) {
    _updateTimer = 0.5f;
    Refresh();
  }
}

void NotificationsCheatPanel::Refresh() {
  UpdateModeTexts();
  if (_permissionLabel && _alarmNotificationService)
    _permissionLabel->SetText("IsUserConfirmed: " + Bool(_alarmNotificationService->IsUserConfirmed()) + "\n" +
                              "IsAvailiableForCurrentPlatform: " +
                              Bool(_alarmNotificationService->IsAvailiableForCurrentPlatform()));
}

// Both texts come from one reading of the mode, so the button and the label cannot disagree; the
// button names the mode a press would lead to.
void NotificationsCheatPanel::UpdateModeTexts() {
  if (!_alarmNotificationService) return;
  const bool debug = _alarmNotificationService->DebugMinuteModeActivated();
  if (_btnAlarmPushLabel) _btnAlarmPushLabel->SetText(debug ? "Disable debug mode" : "Enable debug mode");
  if (_label)
    _label->SetText(debug ? Quor_common::General::Extentions::StringXts::Color("Alarm push notifications in debug mode now. Pushes will come at "
                                             "intervals of SECONDS",
                                             engine::Color::black())
                          : "Alarm push notifications in prod mode now. Pushes will come at intervals of DAYS");
}

void NotificationsCheatPanel::ToggleAlarmPushesMode() {
  if (!_alarmNotificationService) return;
  _alarmNotificationService->SetDebugMode(!_alarmNotificationService->DebugMinuteModeActivated());
  UpdateModeTexts();
}

void NotificationsCheatPanel::TryToRequestPermission() {
  if (_alarmNotificationService) _alarmNotificationService->TryToConfirmPushNotification();
  // The platform is asked even when no service is set. The answer is not handled here; the
  // permission label follows the service at a later refresh.
  engine::Current<engine::AndroidPermissions>().RequestPermission(
      std::string(engine::AndroidPermissions::kPostNotifications), {});
}

}  // namespace Quor_common::Cheats::Panels::Notifications
