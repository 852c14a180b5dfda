// DailyRewardChetPanel: plays the daily reward's coin flight in front of the camera (the reward is
// granted when it lands, as in play), then closes. Shown by tests/service_panels_test.cpp.
#pragma once

#include "devtools/cheat_service/base_cheat_panel.h"

namespace Game::Scripts::Game::Cheats {

class DailyRewardChetPanel final : public Quor_common::Cheats::Panels::BaseCheatPanel {
 public:
  void GetCheatDailyHint();
};

}  // namespace Game::Scripts::Game::Cheats
