/*
 * Reports to the host page when play starts and stops, driven by three sources: the play flag, ad
 * events and application focus. All of them end in StartReport or StopReport, which send only
 * while the flag is set. Construct must come before Initialize, which hooks the events, and
 * Dispose must unhook them before the object is destroyed, because the handlers hold a bare this.
 * AutoStatusChanger drives the flag from its own enabling and disabling.
 */
#include "services/external_cmds/game_play_status_service.h"

#include <utility>

#include "services/general/application_event_service.h"

namespace QuorSubmodules::QuorCommon::GamePlayStatusService {

using ExternalCmds::ExternalSendingCmdId;

// The ads service may be null, which leaves out the ad pauses; the command service must be set
// before the first report.
void GamePlayStatusService::Construct(std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmdsService,
                                      std::shared_ptr<Quor_common::AdsService::IAdsService> adsService) {
  _externalCmdsService = std::move(externalCmdsService);
  _adsService = std::move(adsService);
}

void GamePlayStatusService::Initialize() {
  // OnAppFocus is a single slot, so this assignment replaces an earlier handler.
  General::ApplicationEventService::OnAppFocus = [this](bool focus) { OnAppFocus(focus); };
  if (_adsService) {
    showToken_ = _adsService->OnAdsShow().Add([this] { StopReport(); });
    endToken_ = _adsService->OnAdsEnd().Add([this] { StartReport(); });
  }
}

void GamePlayStatusService::Dispose() {
  General::ApplicationEventService::OnAppFocus = nullptr;
  if (_adsService) {
    _adsService->OnAdsShow().Remove(showToken_);
    _adsService->OnAdsEnd().Remove(endToken_);
  }
}

void GamePlayStatusService::GamePlayReady() { _externalCmdsService->Send(ExternalSendingCmdId::GamePlayReady); }

// Repeated values are not filtered: setting true twice sends GamePlayStart twice.
void GamePlayStatusService::SetGamePlayStarted(bool value) {
  _gamePlayStarted = value;
  if (value)
    StartReport();
  else
    StopReport();
}

void GamePlayStatusService::StartReport() {
  if (_gamePlayStarted) _externalCmdsService->Send(ExternalSendingCmdId::GamePlayStart);
}

void GamePlayStatusService::StopReport() {
  if (_gamePlayStarted) _externalCmdsService->Send(ExternalSendingCmdId::GamePlayStop);
}

// Gaining focus while play is off also takes the stop branch, where the guard in StopReport sends
// nothing.
void GamePlayStatusService::OnAppFocus(bool focus) {
  if (focus && _gamePlayStarted)
    StartReport();
  else
    StopReport();
}

void AutoStatusChanger::OnEnable() {
  if (_gamePlayStatusService) _gamePlayStatusService->SetGamePlayStarted(true);
}

void AutoStatusChanger::OnDisable() {
  if (_gamePlayStatusService) _gamePlayStatusService->SetGamePlayStarted(false);
}

}  // namespace QuorSubmodules::QuorCommon::GamePlayStatusService
