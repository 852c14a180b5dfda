/*
 * Starts the reward animation if a DailyReward instance exists, and closes the panel either way.
 */
#include "devtools/service_panels/daily_reward_chet_panel.h"

#include "quest/daily_reward/daily_reward.h"

namespace Game::Scripts::Game::Cheats {

void DailyRewardChetPanel::GetCheatDailyHint() {
  if (DailyReward* reward = DailyReward::Instance()) reward->StartRewardAnim();
  Close();
}

}  // namespace Game::Scripts::Game::Cheats
