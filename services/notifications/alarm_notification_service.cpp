/*
 * Keeps one batch of reminders pending and remembers its ids in memory and in the prefs, so that
 * either this run or the next can cancel it. Start settles the back-end, cancels what the previous
 * run stored and launches ScheduleLoop, which calls Rebuild again and again. Rebuild and
 * Confirmation share the same sequence: check Ready, cancel the old batch, wait a frame, add the
 * new one. Cancelling has to come before adding, because both work on _pushesForCancelingOnStart.
 */
#include "services/notifications/alarm_notification_service.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"

namespace Quor_common::AlarmNotifications {

using namespace Implementations;

namespace {

const char* NameOf(PushType type) {
  switch (type) {
    case PushType::Retention: return "Retention";
    case PushType::Involvement: return "Involvement";
    case PushType::React: return "React";
    case PushType::None: break;
  }
  return "None";
}

std::unique_ptr<IAlarmImplementation> PlatformImplementation() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android: return std::make_unique<AndroidAlarmImplementation>();
    case engine::RuntimePlatform::IPhonePlayer: return std::make_unique<IosAlarmImplementation>();
    default: return std::make_unique<DummyAlarmImplementation>();
  }
}

}  // namespace

bool AlarmNotificationService::IsAvailiableForCurrentPlatform() const {
  return _alarmImplementation && _alarmImplementation->IsAvailiableForCurrentPlatform();
}

bool AlarmNotificationService::IsUserConfirmed() const {
  return _alarmImplementation && _alarmImplementation->IsUserConfirmed();
}

void AlarmNotificationService::Start() {
  if (!_isInitiated) {
    // A back-end given through SetImplementation before this point is kept; otherwise the platform
    // decides.
    if (!_alarmImplementation) _alarmImplementation = PlatformImplementation();
    if (engine::Prefs::HasKey(PUSHES_FOR_CANCEL_ON_START_PREFS_KEY)) {
      const std::string text = engine::Prefs::GetString(PUSHES_FOR_CANCEL_ON_START_PREFS_KEY);
      // With exceptions switched off, malformed text yields a discarded value, which is no array
      // and so ends in the error branch instead of throwing.
      const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
      if (stored.is_array()) {
        for (const nlohmann::json& id : stored)
          if (id.is_string()) _pushesForCancelingOnStart.push_back(id.get<std::string>());
      } else {
        engine::Debug::LogError(fmt::format("AlarmNotificationService: the stored {} is no list of ids ({}); nothing is cancelled",
                                            PUSHES_FOR_CANCEL_ON_START_PREFS_KEY, text),
                                this);
      }
      // Runs without asking Ready, so old reminders are withdrawn even when notifications are no
      // longer allowed.
      for (const std::string& id : _pushesForCancelingOnStart) _alarmImplementation->RemoveAlarmPush(id);
    }
    // These ids are dealt with, so the first Rebuild must not cancel them again. The stored text
    // stays until AddAlarm overwrites it.
    _pushesForCancelingOnStart.clear();
    _isInitiated = true;
  }
  StartCoroutine(ScheduleLoop());
}

engine::Routine AlarmNotificationService::ScheduleLoop() {
  co_await engine::WaitForSeconds(1.f);
  co_await Rebuild();
  while (true) {
    co_await engine::WaitForSeconds(600.f);
    co_await Rebuild();
  }
}

// Also guards the pointer: true implies _alarmImplementation is set, which CancelScheduled and
// AddAlarm rely on without checking.
bool AlarmNotificationService::Ready() const {
  return _isInitiated && IsAvailiableForCurrentPlatform() && IsUserConfirmed();
}

void AlarmNotificationService::CancelScheduled() {
  for (const std::string& id : _pushesForCancelingOnStart) _alarmImplementation->RemoveAlarmPush(id);
  _pushesForCancelingOnStart.clear();
}

engine::Routine AlarmNotificationService::Rebuild() {
  co_await engine::NextFrame();
  // A refusal skips this round only; ScheduleLoop tries again after its next wait, so a permission
  // granted later is still picked up.
  if (!Ready()) co_return;
  CancelScheduled();
  co_await engine::NextFrame();
  AddAlarms();
}

void AlarmNotificationService::TryToConfirmPushNotification() {
  if (!_alarmImplementation) return;
  _alarmImplementation->TryToConfirmPushNotification();
  StartCoroutine(Confirmation());
}

engine::Routine AlarmNotificationService::Confirmation() {
  // The user may answer the request late, so the state is polled at about 0, 2, 4, 6 and 8 s. The
  // first success builds the batch and ends the routine; after five failures the regular loop
  // remains.
  for (int check = 0; check < 5; ++check) {
    if (Ready()) {
      co_await engine::NextFrame();
      CancelScheduled();
      co_await engine::NextFrame();
      AddAlarms();
      co_return;
    }
    co_await engine::WaitForSeconds(2.f);
  }
}

void AlarmNotificationService::AddAlarms() {
  AddAlarm(PushType::Retention, 2);
  AddAlarm(PushType::Involvement, 3);
  for (int days : {6, 10, 14, 18, 22, 26, 30}) AddAlarm(PushType::React, days);
}

void AlarmNotificationService::AddAlarm(PushType type, int days) {
  const std::string name = NameOf(type);
  // Without a localization service the key itself is shown as the text.
  auto text = [this](const std::string& key) { return _localizationService ? _localizationService->GetText(key) : key; };
  const std::string title = text("AlarmPush." + name + ".Title");
  // The upper bound is exclusive: one of the body texts 1 to 4 is picked.
  const int n = engine::Random::Range(1, 5);
  const std::string body = text(fmt::format("AlarmPush.{0}.{1}.Body", name, n));

  const LocalTime now = localNow();
  LocalTime fireTime;
  if (debugMinuteModeActivated_) {
    // Days become seconds, plus 5: day 2 fires after 7 s and day 30 after 35 s.
    fireTime = now + std::chrono::seconds(days + 5);
  } else {
    // Whole hours since local midnight. Minutes and seconds of now carry over: for days = 2, 21:10
    // gives 48 + (19 - 21) = 46 h, so 19:10 two days on, and 07:05 gives 60 h, so 19:05. From
    // 20:00 on the correction is negative, at most -4 h, which a days value of 1 or more
    // outweighs.
    const auto hour = std::chrono::duration_cast<std::chrono::hours>(now - std::chrono::floor<std::chrono::days>(now));
    fireTime = now + std::chrono::hours(days * 24 + (19 - hour.count()));
  }
  _pushesForCancelingOnStart.push_back(_alarmImplementation->AddAlarmPush(title, body, fireTime, ""));
  // Stored after each reminder rather than once per batch, so a run that ends midway still leaves
  // the ids it got so far for the next start.
  engine::Prefs::SetString(PUSHES_FOR_CANCEL_ON_START_PREFS_KEY, nlohmann::json(_pushesForCancelingOnStart).dump());
}

}  // namespace Quor_common::AlarmNotifications
