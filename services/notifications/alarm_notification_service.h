// IAlarmNotificationService / AlarmNotificationService: reminds an absent player through nine
// local notifications (2 to 30 days ahead, at 19 o'clock). On its first frame it cancels the
// ids stored by the previous run ("Alarm.Pushes.PushesForCancelingOnStartPrefs"), then rebuilds
// the schedule after 1 s and every 600 s (scaled time), only while its back-end reports
// notifications available and allowed. A component on its own persistent object. Main thread.
// Shown by tests/alarm_notification_service_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "services/localization/i_localization_service.h"
#include "services/notifications/alarm_implementation.h"

namespace Quor_common::AlarmNotifications {

enum class PushType : std::int32_t { None = 0, Retention = 1, Involvement = 2, React = 3 };

class IAlarmNotificationService {
 public:
  virtual ~IAlarmNotificationService() = default;
  virtual bool DebugMinuteModeActivated() const = 0;
  virtual void SetDebugMode(bool state) = 0;
  virtual bool IsAvailiableForCurrentPlatform() const = 0;
  virtual bool IsUserConfirmed() const = 0;
  virtual void TryToConfirmPushNotification() = 0;
};

class AlarmNotificationService : public engine::Behaviour, public IAlarmNotificationService {
 public:
  static constexpr const char* PUSHES_FOR_CANCEL_ON_START_PREFS_KEY = "Alarm.Pushes.PushesForCancelingOnStartPrefs";

  // The device's local clock (tests set their own).
  std::function<Implementations::LocalTime()> localNow = Implementations::LocalNow;

  void Construct(std::shared_ptr<Localizations::ILocalizationService> localizationService) {
    _localizationService = std::move(localizationService);
  }
  // The back-end to use instead of the platform's; only before the first frame.
  void SetImplementation(std::unique_ptr<Implementations::IAlarmImplementation> implementation) {
    _alarmImplementation = std::move(implementation);
  }

  bool DebugMinuteModeActivated() const override { return debugMinuteModeActivated_; }
  void SetDebugMode(bool state) override { debugMinuteModeActivated_ = state; }
  // The back-end's answers; false before the first frame.
  bool IsAvailiableForCurrentPlatform() const override;
  bool IsUserConfirmed() const override;
  void TryToConfirmPushNotification() override;

  const std::vector<std::string>& pushesForCancelingOnStart() const { return _pushesForCancelingOnStart; }
  bool isInitiated() const { return _isInitiated; }

 protected:
  void Start() override;
  virtual void AddAlarms();

 private:
  engine::Routine ScheduleLoop();
  engine::Routine Rebuild();
  engine::Routine Confirmation();
  bool Ready() const;
  void CancelScheduled();
  void AddAlarm(PushType type, int days);

  bool _isInitiated = false;
  std::unique_ptr<Implementations::IAlarmImplementation> _alarmImplementation;
  std::vector<std::string> _pushesForCancelingOnStart;
  std::shared_ptr<Localizations::ILocalizationService> _localizationService;
  bool debugMinuteModeActivated_ = false;
};

}  // namespace Quor_common::AlarmNotifications
