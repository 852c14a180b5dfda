// DailyEventsPanel: the daily calendar's counting unit (days, or minutes in debug mode), shown on
// a button that switches it; refreshed when enabled and every 0.5 s. Needs the daily-events
// service from the container (this game's container does not bind it).
// Shown by tests/service_panels_test.cpp.
#pragma once

#include <memory>

#include "devtools/cheat_service/base_cheat_panel.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/daily_events/daily_events_service.h"

namespace Quor_common::Cheats::Panels::DailyEvents {

class CheatDaysBtn final : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Text> _text;

  engine::Button* Button() const { return _button.get(); }
  engine::Text* Text() const { return _text.get(); }
};

}  // namespace Quor_common::Cheats::Panels::DailyEvents

namespace QuorSubmodules::QuorCommon::Cheats::Panels::DailyEvents {

class DailyEventsPanel final : public Quor_common::Cheats::Panels::BaseCheatPanel {
 public:
  engine::Ref<Quor_common::Cheats::Panels::DailyEvents::CheatDaysBtn> _btnDays;

  void Construct(std::shared_ptr<Quor_common::DailyEvents::IDailyEventsService> service) {
    _dailyEventsService = std::move(service);
  }
  void BtnDaysClick();

 protected:
  void Start() override;
  void OnEnable() override { Refresh(); }
  void Update() override;

 private:
  void Refresh();

  std::shared_ptr<Quor_common::DailyEvents::IDailyEventsService> _dailyEventsService;
  float _time = 0;  // seconds to the next refresh
};

}  // namespace QuorSubmodules::QuorCommon::Cheats::Panels::DailyEvents
