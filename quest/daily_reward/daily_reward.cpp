/*
 * Decides whether a reward is due from two network dates, the saved one and a current one, and
 * grants the coins once the animation has ended. CheckForReward takes the cached date or requests
 * one and passes it to Decide, which starts the animation; the animation calls OnRewardAnimEnd,
 * which adds the coins and saves the date the next interval counts from. The cache is currentDate
 * with loadDateTime, filled by LoadDateFromNet. From the spawn until the date is dealt with,
 * rewardAnim_ and then savingRewardDate_ make Decide refuse a second reward.
 */
#include "quest/daily_reward/daily_reward.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "foundation/progress/utils.h"
#include "quest/hints/hint_system.h"
#include "quest/root/simple_quest.h"
#include "quest/time/net_date_format.h"
#include "quest/ui_toggles/disable_in_scenes.h"

namespace {

using Utils = Custom::Utils;
using DateTime = DailyReward::DateTime;

std::string Text(const std::optional<DateTime>& date) { return date ? NetDateFormat::ToString(*date) : "NULL"; }

void AddCoins(int count) {
  HintSystem& hints = HintSystem::inst();
  hints.SetCoins(hints.Coins() + count);
}

}  // namespace

// Only an object that is found is assigned here. For one that is created, the last line relies on
// Awake having set the instance during creation.
DailyReward* DailyReward::Instance() {
  if (!instance) {
    if (DailyReward* found = engine::FindObjectOfType<DailyReward>()) {
      instance = found;
    } else if (auto original = engine::Resources::Load<engine::Template>("DailyReward")) {
      engine::Instantiate(*original);
    } else {
      engine::GameObject::Create("DailyReward")->AddComponent<DailyReward>();
    }
  }
  return instance.get();
}

void DailyReward::ResetStatics() {
  // Static state outlives a run, so a replaced date source or an old instance would otherwise
  // carry over into the next one.
  instance.Reset();
  animStartTimeScale = 1.f;
  dateSource = &DateTimeManager::GetDateTimeFromNet;
}

void DailyReward::Awake() {
  // Instance may already have assigned this very object before its Awake, hence the comparison
  // with this. A second object destroys itself and returns before it can send a request or
  // subscribe.
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(&transform().root()->gameObject());
  // No callback: this request only fills the cache for a later check.
  StartRequest(nullptr);
  loadedToken_ = engine::SceneManager::sceneLoaded().Add(this, &DailyReward::OnSceneLoaded);
}

void DailyReward::OnDestroy() {
  // A duplicate that destroyed itself in Awake ends here too; it must not clear the real instance,
  // and it has no subscription to remove.
  if (instance.get() != this) return;
  instance.Reset();
  engine::SceneManager::sceneLoaded().Remove(loadedToken_);
}

engine::Routine DailyReward::LoadDateFromNet(DateCallback callback) {
  std::optional<DateTime> result;
  co_await dateSource([&result](std::optional<DateTime> date) { result = date; });
  // Cleared before the callback runs, so that nothing called from there takes the finished request
  // for a running one.
  dateRequestRoutine = {};
  engine::Debug::Log("Loaded net date: " + Text(result));
  // A failed query also replaces the cached date with none, while the load time is still recorded.
  // Both are set before the callback, because Decide refuses to work without currentDate.
  currentDate = result;
  loadDateTime = engine::Time::realtimeSinceStartupAsDouble();
  if (callback) callback(result);
}

// A request that is already running goes on and still calls its own callback; just the stored
// handle is replaced.
void DailyReward::StartRequest(DateCallback callback) {
  dateRequestRoutine = StartCoroutine(LoadDateFromNet(std::move(callback)));
}

std::optional<DateTime> DailyReward::LoadSavedDate() const {
  const int day = Utils::GetProgress("Day", PREFIX_FOR_SERIALIZATION, -1);
  const int month = Utils::GetProgress("Month", PREFIX_FOR_SERIALIZATION, -1);
  const int year = Utils::GetProgress("Year", PREFIX_FOR_SERIALIZATION, -1);
  const int hour = Utils::GetProgress("Hour", PREFIX_FOR_SERIALIZATION, -1);
  const int minute = Utils::GetProgress("Minute", PREFIX_FOR_SERIALIZATION, -1);
  // The date is stored as five separate numbers, with -1 standing for a missing one. If one is
  // missing, the whole date counts as not saved.
  if (day == -1 || month == -1 || year == -1 || hour == -1 || minute == -1) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month(static_cast<unsigned>(month)),
                                        std::chrono::day(static_cast<unsigned>(day))};
  // Parts can all be present and still make no date, such as 30 February, which ok() rejects.
  if (!ymd.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59) {
    engine::Debug::LogError(fmt::format("DailyReward: the saved date {}-{}-{} {}:{} is not a date; taken as none", year,
                                        month, day, hour, minute),
                            this);
    return std::nullopt;
  }
  return std::chrono::local_days{ymd} + std::chrono::hours{hour} + std::chrono::minutes{minute};
}

// No date leaves the saved one as it was. Seconds are dropped: 10:00:59 is stored as 10 and 0, so
// the next interval counts from 10:00:00.
void DailyReward::SaveDateTime(std::optional<DateTime> date) {
  if (!date) return;
  engine::Debug::Log("Saving current date " + Text(date));
  const auto days = std::chrono::floor<std::chrono::days>(*date);
  const std::chrono::year_month_day ymd{days};
  const std::chrono::hh_mm_ss time{*date - days};
  Utils::SetProgress("Day", PREFIX_FOR_SERIALIZATION, static_cast<int>(static_cast<unsigned>(ymd.day())));
  Utils::SetProgress("Month", PREFIX_FOR_SERIALIZATION, static_cast<int>(static_cast<unsigned>(ymd.month())));
  Utils::SetProgress("Year", PREFIX_FOR_SERIALIZATION, static_cast<int>(ymd.year()));
  Utils::SetProgress("Hour", PREFIX_FOR_SERIALIZATION, static_cast<int>(time.hours().count()));
  Utils::SetProgress("Minute", PREFIX_FOR_SERIALIZATION, static_cast<int>(time.minutes().count()));
}

double DailyReward::MinutesScinceLastDateLoaded() const {
  // This -1 is below FreshDateMinutes, so callers must test currentDate before they compare.
  if (!loadDateTime) return -1;
  return (engine::Time::realtimeSinceStartupAsDouble() - *loadDateTime) / 60.0;
}

// With a fresh cached date the save is finished on return; otherwise it happens when the network
// answers.
void DailyReward::SaveCurrentDate(bool force, std::optional<DateTime> fallback) {
  if (!force && currentDate && MinutesScinceLastDateLoaded() < FreshDateMinutes) {
    SaveDateTime(currentDate);
    savingRewardDate_ = false;
    return;
  }
  // Stopping the running request also drops its callback, so only the new request's answer is
  // acted on.
  if (dateRequestRoutine) StopCoroutine(dateRequestRoutine);
  // The fallback is captured by value because the answer comes after this method has returned. The
  // flag is cleared even when there is no date to save, or it would block further rewards.
  StartRequest([this, fallback](std::optional<DateTime> date) {
    SaveDateTime(date ? date : fallback);
    savingRewardDate_ = false;
  });
}

int DailyReward::DailyRewardShowCount() const { return engine::Prefs::GetInt(ShowCountPref, 0); }

void DailyReward::SetDailyRewardShowCount(int value) { engine::Prefs::SetInt(ShowCountPref, value); }

void DailyReward::CheckForReward() {
  // With no saved date there is nothing to measure from, so with rewardOnFirstEnter off this check
  // only records a starting point.
  if (!LoadSavedDate() && !rewardOnFirstEnter) {
    SaveCurrentDate(false);
    return;
  }
  if (currentDate && (getRewardOnNextCheck || MinutesScinceLastDateLoaded() < FreshDateMinutes)) {
    Decide(currentDate);
    return;
  }
  StartRequest([this](std::optional<DateTime> date) { Decide(date); });
}

void DailyReward::Decide(std::optional<DateTime> date) {
  if (!date || !currentDate) {
    engine::Debug::LogError("Cannot check for reward! date = " + Text(date) + ", currentDate = " + Text(currentDate),
                            this);
    return;
  }
  // Copied before the first-enter branch moves date forward, so that dueDate_ holds a date the
  // network really gave.
  const std::optional<DateTime> networkDate = date;
  std::optional<DateTime> saved = LoadSavedDate();
  if (!saved) {
    if (!rewardOnFirstEnter) {
      engine::Debug::LogError("Cannot load saved date!", this);
      return;
    }
    // On a first check the date is shifted by one interval so that it passes the test below. At 1
    // March 09:00 with 24 hours, that time is saved, date becomes 2 March 09:00, and the
    // difference is exactly 24.
    SaveDateTime(date);
    saved = date;
    *date += std::chrono::seconds(std::llround(rewardIntervalInHours * 3600.0));
  }
  // Fractions of an hour count: 23 hours 59 minutes is about 23.98 and still waits for 24.
  const double hours = std::chrono::duration<double>(*date - *saved).count() / 3600.0;
  if (hours < rewardIntervalInHours) {
    engine::Debug::Log(fmt::format("Waiting for next day. Date={0}, savedDate={1}, delta={2}, required={3}", Text(date),
                                   Text(saved), hours, rewardIntervalInHours));
    return;
  }
  // Asked after the interval test, so the flag is set only for a reward that is really due.
  if (disableInScenes && disableInScenes->IsActiveSceneInList()) {
    getRewardOnNextCheck = true;
    return;
  }
  // Two checks whose answers arrive together would otherwise both grant.
  if (IsRewardInProgress()) {
    engine::Debug::LogWarning("DailyReward: a reward is already on its way", this);
    return;
  }
  dueDate_ = networkDate;
  StartRewardAnim();
}

void DailyReward::StartRewardAnim() {
  if (!rewardAnimTemplate) {
    engine::Debug::LogError("DailyReward: no rewardAnimTemplate to show the reward with", this);
    return;
  }
  engine::Vector3 position = spawnOffsetFromMainCamera;
  // The offset is added along the world axes, without the camera's rotation. With no main camera
  // the offset itself is the position.
  if (engine::Camera* camera = engine::Camera::main()) position = camera->transform().position() + position;
  engine::GameObject* anim = engine::Instantiate(*rewardAnimTemplate);
  if (!anim) return;
  anim->transform().SetPositionAndRotation(position, engine::Quaternion::identity());
  rewardAnim_ = anim;
}

void DailyReward::OnRewardAnimEnd() {
  // Read before it is raised, so 0 and 2 stand for the first and the third reward.
  const int shown = DailyRewardShowCount();
  if (SimpleQuest* quest = SimpleQuest::Instance()) {
    const auto& notifications = quest->AlarmNotificationService();
    const auto& popups = quest->PopupService();
    if (notifications && popups && !notifications->IsUserConfirmed() &&
        notifications->IsAvailiableForCurrentPlatform() && (shown == 0 || shown == 2)) {
      // The callback holds its own copy of the service pointer, because the popup may close after
      // this method has returned.
      popups->Open(Quor_common::PopupsService::PopupId::PushRequest,
                   [notifications](Quor_common::PopupsService::PopupCloseResult result) {
                     if (result == Quor_common::PopupsService::PopupCloseResult::Yes)
                       notifications->TryToConfirmPushNotification();
                   });
    }
  }
  SetDailyRewardShowCount(shown + 1);
  engine::Time::SetTimeScale(animStartTimeScale);
  // The preference stays 0 until the first grant, which gives its own number of coins and then
  // sets it to 1.
  if (engine::Prefs::GetInt(FirstRewardPref, 0) != 0) {
    AddCoins(rewardCurrencyCount);
  } else {
    AddCoins(firstRewardCurrencyCount);
    engine::Prefs::SetInt(FirstRewardPref, 1);
  }
  rewardAnim_ = nullptr;
  // Without a new date the old one would make the same reward due again.
  const std::optional<DateTime> fallback = dueDate_ ? dueDate_ : currentDate;
  dueDate_.reset();
  // Set before the save, because a save from the cached date clears it at once. The other way
  // round, the flag would stay set and block later rewards.
  savingRewardDate_ = true;
  SaveCurrentDate(false, fallback);
}
