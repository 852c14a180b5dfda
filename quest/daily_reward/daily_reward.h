// DailyReward: hint coins at most once per rewardIntervalInHours, measured between network dates
// (the device clock only judges whether the last one is younger than ten minutes). A due reward
// flies a coin (rewardAnimTemplate) and the coins are granted when it lands; the date is saved
// to the minute. Kept across loads, one instance. Main thread. Shown by tests/daily_reward_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/math/vector3.h"
#include "quest/time/date_time_manager.h"

class DisableInScenes;

class DailyReward final : public engine::Behaviour {
 public:
  using DateTime = DateTimeManager::DateTime;
  using DateCallback = std::function<void(std::optional<DateTime>)>;
  using DateSource = std::function<engine::Routine(DateTimeManager::Callback)>;

  static constexpr std::string_view PREFIX_FOR_SERIALIZATION = "DAILY_REWARD";
  static constexpr std::string_view ShowCountPref = "DailyRewardShowCount";
  static constexpr std::string_view FirstRewardPref = "firstRewardOnStartGame";
  static constexpr double FreshDateMinutes = 10;

  bool rewardOnFirstEnter = true;      // with no saved date, reward at once (else only record the date)
  double rewardIntervalInHours = 24;   // hours between rewards
  int rewardCurrencyCount = 1;         // coins of every reward after the first
  int firstRewardCurrencyCount = 2;    // coins of the first reward
  engine::Ref<DisableInScenes> disableInScenes;           // scenes that postpone a due reward
  std::shared_ptr<engine::Template> rewardAnimTemplate;   // the flying coin
  engine::Vector3 spawnOffsetFromMainCamera{0, 0, 1};    // world units from the main camera

  engine::Coroutine dateRequestRoutine;
  std::optional<DateTime> currentDate;   // the last network date; none when that query failed
  std::optional<double> loadDateTime;    // device seconds since start-up when currentDate came
  bool getRewardOnNextCheck = false;     // once set, decisions reuse currentDate however old

  static inline float animStartTimeScale = 1.f;  // the time scale a granted reward restores
  // Where network dates come from (tests replace it).
  static inline DateSource dateSource = &DateTimeManager::GetDateTimeFromNet;

  // The instance, else the first active one loaded, else one made from the template "DailyReward".
  static DailyReward* Instance();
  static void ResetStatics();

  void CheckForReward();
  std::optional<DateTime> LoadSavedDate() const;
  void SaveDateTime(std::optional<DateTime> date);
  void SaveCurrentDate(bool force) { SaveCurrentDate(force, std::nullopt); }
  // Minutes of device time since currentDate came; -1 when it never did.
  double MinutesScinceLastDateLoaded() const;
  int DailyRewardShowCount() const;
  void SetDailyRewardShowCount(int value);
  void StartRewardAnim();
  // The grant; the animation calls it when the coin has landed.
  void OnRewardAnimEnd();
  // A reward is flying or its date is still being saved.
  bool IsRewardInProgress() const { return rewardAnim_ || savingRewardDate_; }

 protected:
  void Awake() override;
  void OnDisable() override { dateRequestRoutine = {}; }
  void OnDestroy() override;

 private:
  engine::Routine LoadDateFromNet(DateCallback callback);
  void StartRequest(DateCallback callback);
  void Decide(std::optional<DateTime> date);
  // Saves currentDate or a fresh one; when the fresh query fails, `fallback` instead.
  void SaveCurrentDate(bool force, std::optional<DateTime> fallback);
  void OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {}

  engine::Ref<engine::GameObject> rewardAnim_;
  std::optional<DateTime> dueDate_;  // the network date that made the flying reward due
  bool savingRewardDate_ = false;
  engine::Multicast<engine::Scene, engine::LoadSceneMode>::Token loadedToken_ = 0;

  static inline engine::Ref<DailyReward> instance;
};
