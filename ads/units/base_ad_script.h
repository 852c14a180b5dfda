// BaseAdScript: the base of one ad unit (one format of one network). It keeps its format, the
// routine host and the main-thread executor. Wait starts a wait in real seconds on the host
// (not slowed by the time scale); CallInMainThread hands an action to the main thread, where it
// runs in a later frame. SDK notices reach a unit only through CallInMainThread.
// Shown by ../admob/tests/admob_units_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/units/base_log_script.h"
#include "engine/core/routine.h"
#include "services/ads/ads_type.h"
#include "services/app_config/app_config.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/i_main_thread_executor.h"

class BaseAdScript : public BaseLogScript {
 public:
  using AdsType = Quor_common::AdsService::AdsType;
  using Player = QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer;
  using Executor = QuorSubmodules::QuorCommon::General::IMainThreadExecutor;

  explicit BaseAdScript(AdsType type) : adsType(type) {}

  virtual void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> mainThreadExecutor,
                    const QuorSubmodules::QuorCommon::App::AppConfig& appConfig) = 0;
  virtual bool IsReadyToShow() const = 0;
  virtual bool IsExecutingNow() const = 0;
  virtual void Dispose() = 0;

  void SetCoroutinePlayer(std::shared_ptr<Player> player) { _player = std::move(player); }
  void SetMaintThreadExecutor(std::shared_ptr<Executor> executor) { mainThreadExecutor = std::move(executor); }

  // A routine on the host that waits `seconds` of real time, then runs `action` if set.
  engine::Coroutine Wait(float seconds, std::function<void()> action);
  void CallInMainThread(std::function<void()> action);

  const AdsType adsType;

  // An adapter's questions over its units: those of one type, whether the first of them is
  // ready, whether any of them shows now.
  static std::vector<BaseAdScript*> OfType(const std::vector<BaseAdScript*>& units, AdsType type);
  static bool FirstReadyToShow(const std::vector<BaseAdScript*>& units);
  static bool AnyExecutingNow(const std::vector<BaseAdScript*>& units);

 protected:
  Player* player() const { return _player.get(); }
  void StopRoutine(engine::Coroutine& handle);
  // The single pending reload: none starts while one waits (the first delay stands); at its end
  // `load` runs and the handle clears.
  void RequestReloadAfter(float seconds, engine::Coroutine& pending, std::function<void()> load);
  // Rewarded units at their ad's close: with the reward `handOver` runs at once; without it the
  // reward may still come, so it runs once `earned` is set or kLateRewardWait seconds of real
  // time have passed (logs "<closed>gained" or "<closed>No reward! WAIT!", then the time spent).
  static constexpr double kLateRewardWait = 0.25;
  void HandOverAfterLateReward(const std::string& closed, const bool& earned, std::function<void()> handOver);
  // Calls a kept close callback once: it is cleared before it runs.
  template <class Callback, class... Args>
  static void AnswerOnce(Callback& callback, Args... args) {
    Callback taken = std::move(callback);
    callback = nullptr;
    if (taken) taken(args...);
  }

  std::shared_ptr<Executor> mainThreadExecutor;

 private:
  static engine::Routine WaitRoutine(float seconds, std::function<void()> action);
  engine::Routine WaitLateReward(const bool& earned, std::function<void()> handOver);

  engine::Coroutine _waitEarnReward;

  std::shared_ptr<Player> _player;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);  // handed-over actions of a gone unit are dropped
};
