/*
 * Makes the daily reward's two components known to the type registry, so that scene data can
 * create them, fill their fields by name and call their operations. It also hooks in the reset of
 * their static state.
 */
#include "quest/daily_reward/register_daily_reward.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/daily_reward/daily_reward.h"
#include "quest/daily_reward/daily_reward_anim_ctrl.h"
#include "quest/ui_toggles/disable_in_scenes.h"

void RegisterDailyRewardComponents(engine::TypeRegistry& registry) {
  // The strings are the names scene data uses, so changing one breaks content that names it.
  // SaveCurrentDate is overloaded, and the cast picks the public form without a fallback.
  registry.Add<DailyReward>("DailyReward")
      .Field("rewardOnFirstEnter", &DailyReward::rewardOnFirstEnter)
      .Field("rewardIntervalInHours", &DailyReward::rewardIntervalInHours)
      .Field("rewardCurrencyCount", &DailyReward::rewardCurrencyCount)
      .Field("firstRewardCurrencyCount", &DailyReward::firstRewardCurrencyCount)
      .Field("disableInScenes", &DailyReward::disableInScenes)
      .Field("rewardAnimTemplate", &DailyReward::rewardAnimTemplate)
      .Field("spawnOffsetFromMainCamera", &DailyReward::spawnOffsetFromMainCamera)
      .Operation("CheckForReward", &DailyReward::CheckForReward)
      .Operation("SaveCurrentDate", static_cast<void (DailyReward::*)(bool)>(&DailyReward::SaveCurrentDate))
      .Operation("MinutesScinceLastDateLoaded", &DailyReward::MinutesScinceLastDateLoaded)
      .Operation("DailyRewardShowCount", &DailyReward::DailyRewardShowCount)
      .Operation("StartRewardAnim", &DailyReward::StartRewardAnim)
      .Operation("OnRewardAnimEnd", &DailyReward::OnRewardAnimEnd);
  // The first two fields are inherited and therefore named through PlayAnim.
  registry.Add<DailyRewardAnimCtrl>("DailyRewardAnimCtrl")
      .Field("playOnEnable", &PlayAnim::playOnEnable)
      .Field("useUnscaledTime", &PlayAnim::useUnscaledTime)
      .Field("item", &DailyRewardAnimCtrl::item)
      .Field("animTime", &DailyRewardAnimCtrl::animTime)
      .Field("moveTargetOnUIName", &DailyRewardAnimCtrl::moveTargetOnUIName)
      .Operation("MoveItem", &DailyRewardAnimCtrl::MoveItem);
  // The hook clears the instance and restores the default date source and time scale.
  registry.AddResetHook(&DailyReward::ResetStatics);
}
