#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace detail {
RoutineRecord::~RoutineRecord() {
  if (top) top.destroy();
}
}  // namespace detail

namespace {
void TearDown(detail::RoutineRecord& r) {
  r.finished = true;
  r.wait = {};
  if (r.top) {
    auto top = std::exchange(r.top, {});
    top.destroy();
  }
}
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

Coroutine RoutineScheduler::Start(Behaviour& host, Routine routine) {
  if (!routine.valid()) return {};
  if (!host.gameObject().activeInHierarchy()) {
    Debug::LogError("ROUTINE: Coroutine couldn't be started because the game object '" +
                        host.gameObject().name() + "' is inactive",
                    &host);
    return {};
  }
  auto record = std::make_shared<detail::RoutineRecord>();
  record->host = &host;
  record->hostLife = host.lifeToken();
  record->top = routine.Release();
  record->top.promise().record = record.get();
  record->leaf = record->top;
  records_.push_back(record);
  host.hasRoutines_ = true;
  Resume(record);
  return Coroutine(record);
}

void RoutineScheduler::Resume(const std::shared_ptr<detail::RoutineRecord>& record) {
  detail::RoutineRecord& r = *record;
  if (r.finished || !r.leaf) return;
  r.running = true;
  r.wait = {};
  r.leaf.resume();
  r.running = false;
  if (r.stopRequested) {
    TearDown(r);
    Finish(r);
    return;
  }
  if (r.finished) {
    if (r.top && r.top.promise().error) {
      try {
        std::rethrow_exception(r.top.promise().error);
      } catch (const std::exception& e) {
        Debug::LogException(e, r.hostLife->alive ? r.host : nullptr);
      } catch (...) {
        Debug::LogException("unknown exception in a routine", r.hostLife->alive ? r.host : nullptr);
      }
    }
    TearDown(r);
    Finish(r);
  }
}

void RoutineScheduler::Finish(detail::RoutineRecord& record) {
  record.finished = true;
  auto waiters = std::move(record.waiters);
  for (auto& w : waiters) {
    auto waiter = w.lock();
    if (!waiter || waiter->finished || waiter->wait.kind != detail::WaitKind::Other ||
        waiter->wait.other.get() != &record)
      continue;
    waiter->wait.other.reset();
    if (waiter->hostLife->alive) {
      Resume(waiter);
    } else {
      TearDown(*waiter);
      Finish(*waiter);
    }
  }
  if (!stepping_) Prune();
}

void RoutineScheduler::Stop(const Coroutine& handle) {
  auto record = handle.record().lock();
  if (!record || record->finished) return;
  if (record->running) {
    record->stopRequested = true;
    return;
  }
  TearDown(*record);
  Finish(*record);
}

void RoutineScheduler::StopAll(const Behaviour& host) {
  std::vector<std::shared_ptr<detail::RoutineRecord>> mine;
  for (auto& r : records_)
    if (r->host == &host && !r->finished) mine.push_back(r);
  for (auto& r : mine) Stop(Coroutine(r));
}

void RoutineScheduler::StopEverything() {
  auto all = std::move(records_);
  records_.clear();
  for (auto& r : all) {
    if (r->running)
      r->stopRequested = true;  // torn down when it next suspends
    else
      TearDown(*r);
  }
}

bool RoutineScheduler::Due(const detail::RoutineRecord& r) const {
  const TimeState& time = Current<TimeState>();
  const detail::WaitState& w = r.wait;
  if (time.frameCount <= w.issuedFrame) return false;
  switch (w.kind) {
    case detail::WaitKind::NextFrame: return true;
    case detail::WaitKind::ScaledSeconds: return time.timeAsDouble >= w.until;
    case detail::WaitKind::RealSeconds: return time.realtimeSinceStartup() >= w.until;
    case detail::WaitKind::Until: return w.predicate();
    case detail::WaitKind::While: return !w.predicate();
    default: return false;
  }
}

void RoutineScheduler::Step() {
  stepping_ = true;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    std::shared_ptr<detail::RoutineRecord> r = records_[i];
    if (r->finished) continue;
    if (!r->hostLife->alive) {
      TearDown(*r);
      Finish(*r);
      continue;
    }
    bool due = false;
    try {
      due = Due(*r);
    } catch (const std::exception& e) {
      Debug::LogException(e, r->host);
      TearDown(*r);
      Finish(*r);
      continue;
    }
    if (due) Resume(r);
  }
  stepping_ = false;
  Prune();
}

void RoutineScheduler::StepEndOfFrame() {
  const std::uint64_t pass = ++endPasses_;
  stepping_ = true;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    std::shared_ptr<detail::RoutineRecord> r = records_[i];
    if (r->finished || r->wait.kind != detail::WaitKind::EndOfFrame) continue;
    if (r->wait.issuedEndPass >= pass) continue;
    if (!r->hostLife->alive) {
      TearDown(*r);
      Finish(*r);
      continue;
    }
    Resume(r);
  }
  stepping_ = false;
  Prune();
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(
      std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->finished; }));
}

void RoutineScheduler::Prune() {
  std::erase_if(records_, [](const auto& r) { return r->finished; });
}

}  // namespace engine
