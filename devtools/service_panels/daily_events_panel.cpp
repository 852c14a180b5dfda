/*
 * Keeps the button's label in step with the service's counting mode by polling, and flips the mode
 * on a click.
 */
#include "devtools/service_panels/daily_events_panel.h"

#include "engine/core/time.h"

namespace QuorSubmodules::QuorCommon::Cheats::Panels::DailyEvents {

void DailyEventsPanel::Start() {
  if (_btnDays && _btnDays->Button()) _btnDays->Button()->onClick.AddListener(this, &DailyEventsPanel::BtnDaysClick);
}

void DailyEventsPanel::Update() {
  // Counts down and refreshes once zero is reached: with 0.2 s frames _time goes 0.3, 0.1, -0.1,
  // and the next frame refreshes. A long frame causes one refresh, not a backlog.
  if (_time <= 0) {
    _time = 0.5f;
    Refresh();
  }
  _time -= engine::Time::deltaTime();
}

void DailyEventsPanel::Refresh() {
  if (!_dailyEventsService || !_btnDays || !_btnDays->Text()) return;
  _btnDays->Text()->SetText(_dailyEventsService->DailyEventsData().DebugMinuteModeActivated() ? "Counter: MINUTES"
                                                                                              : "Counter: DAYS");
}

void DailyEventsPanel::BtnDaysClick() {
  if (!_dailyEventsService) return;
  auto& data = _dailyEventsService->DailyEventsData();
  data.SetDebugMode(!data.DebugMinuteModeActivated());
  Refresh();
}

}  // namespace QuorSubmodules::QuorCommon::Cheats::Panels::DailyEvents
