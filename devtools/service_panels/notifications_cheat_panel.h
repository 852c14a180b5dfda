// NotificationsCheatPanel: the reminder service's mode and permission state, refreshed when
// enabled and every 0.5 s after (the first timed refresh about 1 s in); a button switches the
// minute-interval debug mode, another asks for the notification permission.
// Shown by tests/service_panels_test.cpp.
#pragma once

#include <memory>

#include "devtools/cheat_service/base_cheat_panel.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "services/notifications/alarm_notification_service.h"

namespace Quor_common::Cheats::Panels::Notifications {

class NotificationsCheatPanel final : public BaseCheatPanel {
 public:
  engine::Ref<engine::Text> _btnAlarmPushLabel;
  engine::Ref<engine::Text> _label;
  engine::Ref<engine::Text> _permissionLabel;

  void Construct(std::shared_ptr<AlarmNotifications::IAlarmNotificationService> service) {
    _alarmNotificationService = std::move(service);
  }
  void ToggleAlarmPushesMode();
  void TryToRequestPermission();

 protected:
  void OnEnable() override { Refresh(); }
  void Update() override;

 private:
  void Refresh();
  void UpdateModeTexts();

  std::shared_ptr<AlarmNotifications::IAlarmNotificationService> _alarmNotificationService;
  float _updateTimer = 1;  // seconds
};

}  // namespace Quor_common::Cheats::Panels::Notifications
