// IAlarmImplementation: a platform back-end of local notifications (schedule with texts and a
// local fire time, cancel by id, the permission state and request). AndroidAlarmImplementation
// is this build's: it hands everything to the engine's notification back-end, which ships empty
// (never available, never permitted, schedules nothing); tests and "--device notifications=1"
// put the recording one there. IosAlarmImplementation and DummyAlarmImplementation answer fixed
// values and do nothing. Main thread. Shown by tests/alarm_notification_service_test.cpp.
#pragma once

#include <chrono>
#include <string>

namespace Quor_common::AlarmNotifications::Implementations {

using LocalTime = std::chrono::local_seconds;

// The device's local clock.
LocalTime LocalNow();

class IAlarmImplementation {
 public:
  virtual ~IAlarmImplementation() = default;
  // The id of the scheduled notification; empty when nothing was scheduled.
  virtual std::string AddAlarmPush(const std::string& title, const std::string& body, LocalTime callTime,
                                   const std::string& data = "") = 0;
  virtual std::string LastAlarmPush() const = 0;
  virtual void RemoveAllAlarmPushes() = 0;
  virtual void RemoveAlarmPush(const std::string& pushId) = 0;
  virtual bool IsAvailiableForCurrentPlatform() const = 0;
  virtual bool IsUserConfirmed() const = 0;
  virtual void TryToConfirmPushNotification() = 0;
};

class AndroidAlarmImplementation final : public IAlarmImplementation {
 public:
  static constexpr const char* DefaultChannelId = "";

  std::string AddAlarmPush(const std::string& title, const std::string& body, LocalTime callTime,
                           const std::string& data = "") override;
  std::string LastAlarmPush() const override { return lastAlarmPush_; }
  void RemoveAllAlarmPushes() override;
  void RemoveAlarmPush(const std::string& pushId) override;
  bool IsAvailiableForCurrentPlatform() const override;
  bool IsUserConfirmed() const override;
  void TryToConfirmPushNotification() override;

 private:
  std::string lastAlarmPush_;
};

class IosAlarmImplementation final : public IAlarmImplementation {
 public:
  std::string AddAlarmPush(const std::string&, const std::string&, LocalTime, const std::string& = "") override {
    return {};
  }
  std::string LastAlarmPush() const override { return {}; }
  void RemoveAllAlarmPushes() override {}
  void RemoveAlarmPush(const std::string&) override {}
  bool IsAvailiableForCurrentPlatform() const override { return true; }
  bool IsUserConfirmed() const override { return false; }
  void TryToConfirmPushNotification() override {}
};

class DummyAlarmImplementation final : public IAlarmImplementation {
 public:
  std::string AddAlarmPush(const std::string&, const std::string&, LocalTime, const std::string& = "") override {
    return {};
  }
  std::string LastAlarmPush() const override { return {}; }
  void RemoveAllAlarmPushes() override {}
  void RemoveAlarmPush(const std::string&) override {}
  bool IsAvailiableForCurrentPlatform() const override { return false; }
  bool IsUserConfirmed() const override { return true; }
  void TryToConfirmPushNotification() override {}
};

}  // namespace Quor_common::AlarmNotifications::Implementations

namespace QuorSubmodules_Data::QuorCommon::AlarmNotifications {

struct AlarmNotificationsSettings {
  static constexpr bool DisableForAndroid33 = false;
};

}  // namespace QuorSubmodules_Data::QuorCommon::AlarmNotifications
