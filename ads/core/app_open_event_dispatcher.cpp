/*
 * Gates show announcements on one flag: a pause sets it at once, while its lifting runs as a
 * routine that the next Pause call can still cancel.
 */
#include "ads/core/app_open_event_dispatcher.h"

namespace QuorSubmodules::QuorCommon::AdsService {

void AppOpenEventDispatcher::DispatchShowEvent(IAdsImplementation* source) {
  if (_paused) return;
  _onOnAppOpenRequestToShow.Invoke(source);
}

void AppOpenEventDispatcher::Pause(bool paused) {
  // Stopped first, so a routine left from an earlier Pause(false) can't clear the flag during a
  // new pause.
  if (_coroutinePlayer && _unpauseRoutine) _coroutinePlayer->StopCoroutine(_unpauseRoutine);
  _unpauseRoutine = {};
  if (paused) {
    _paused = true;
    return;
  }
  if (_coroutinePlayer) _unpauseRoutine = _coroutinePlayer->StartCoroutine(Unpause());
}

engine::Routine AppOpenEventDispatcher::Unpause() {
  co_await engine::WaitForSeconds(_unpauseDelay);
  _paused = false;
}

}  // namespace QuorSubmodules::QuorCommon::AdsService
