/*
 * Gives ad units their shared timing, thread hand-over and late-reward handling. Delays run as
 * routines on the host set by SetCoroutinePlayer, and hand-overs go through the executor, so both
 * must be set before a unit uses them. Several routines keep references or pointers to a unit's
 * fields, which therefore have to outlive the wait.
 */
#include "ads/units/base_ad_script.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

void BaseLogScript::ScriptLog(std::string_view text) const {
  engine::Debug::Log(ScriptName() + " - " + std::string(text));
}

engine::Coroutine BaseAdScript::Wait(float seconds, std::function<void()> action) {
  if (!ENGINE_ASSERT(_player != nullptr, "BaseAdScript: Wait without a routine host")) return {};
  return _player->StartCoroutine(WaitRoutine(seconds, std::move(action)));
}

engine::Routine BaseAdScript::WaitRoutine(float seconds, std::function<void()> action) {
  co_await engine::WaitForSecondsRealtime(seconds);
  if (action) action();
}

void BaseAdScript::CallInMainThread(std::function<void()> action) {
  if (!ENGINE_ASSERT(mainThreadExecutor != nullptr, "BaseAdScript: no main-thread executor")) return;
  // The token dies with the unit. It is tested when the action runs, not when it is handed over,
  // so a unit destroyed in between is never called back.
  std::weak_ptr<int> alive = _alive;
  mainThreadExecutor->ExecuteInMainThread([alive, action = std::move(action)] {
    if (!alive.expired() && action) action();
  });
}

std::vector<BaseAdScript*> BaseAdScript::OfType(const std::vector<BaseAdScript*>& units, AdsType type) {
  std::vector<BaseAdScript*> out;
  for (BaseAdScript* unit : units)
    if (unit->adsType == type) out.push_back(unit);
  return out;
}

// Asks only the first unit: a ready second one does not count, and an empty list gives false.
bool BaseAdScript::FirstReadyToShow(const std::vector<BaseAdScript*>& units) {
  return !units.empty() && units.front()->IsReadyToShow();
}

bool BaseAdScript::AnyExecutingNow(const std::vector<BaseAdScript*>& units) {
  for (BaseAdScript* unit : units)
    if (unit->IsExecutingNow()) return true;
  return false;
}

void BaseAdScript::StopRoutine(engine::Coroutine& handle) {
  if (_player && handle) _player->StopCoroutine(handle);
  handle = {};
}

// The flag is taken by reference because the waiting routine reads it again each frame; a copy
// would never see the late reward. A new call stops an earlier wait, whose hand-over then does not
// run.
void BaseAdScript::HandOverAfterLateReward(const std::string& closed, const bool& earned,
                                           std::function<void()> handOver) {
  ScriptLog(closed + (earned ? "gained" : "No reward! WAIT!"));
  if (earned) {
    handOver();
    return;
  }
  StopRoutine(_waitEarnReward);
  if (player()) _waitEarnReward = player()->StartCoroutine(WaitLateReward(earned, std::move(handOver)));
}

engine::Routine BaseAdScript::WaitLateReward(const bool& earned, std::function<void()> handOver) {
  // A reward arriving after 0.1 s ends the wait at the next frame's test; without one it ends at
  // the first frame 0.25 s or more after the start.
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  while (!earned && engine::Time::realtimeSinceStartupAsDouble() - start < kLateRewardWait) co_await engine::NextFrame();
  ScriptLog(fmt::format("Spend time: {}", engine::Time::realtimeSinceStartupAsDouble() - start));
  handOver();
  _waitEarnReward = {};
}

void BaseAdScript::RequestReloadAfter(float seconds, engine::Coroutine& pending, std::function<void()> load) {
  if (pending) return;
  // The handle's address is kept so the wait can clear it at its end. With a 5 s request at 0 s
  // and another at 3 s, the load runs once, at 5 s.
  engine::Coroutine* handle = &pending;
  pending = Wait(seconds, [handle, load = std::move(load)] {
    if (load) load();
    *handle = {};
  });
}
