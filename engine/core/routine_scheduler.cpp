/*
 * Runs routines: Start creates a record and an entry and runs the body to its first wait, Step
 * resumes the waits that are over, StepEndOfFrame those for the end of the frame, and Close ends a
 * routine and wakes its waiters. SetWait gives an entry a new ticket each time, and the queues
 * hold slot and ticket, so outdated waits are recognised and skipped. Resumed bodies can start or
 * stop routines, so stopping a running one is put off until it suspends.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace detail {
RoutineRecord::~RoutineRecord() {
  if (top) top.destroy();
}
}  // namespace detail

namespace {
constexpr std::string_view kUnknownError = "unknown exception in a routine";

// The host while it lives: the context of a routine's error lines.
const Object* LiveHost(const detail::RoutineRecord& r) { return r.hostLife && r.hostLife->alive ? r.host : nullptr; }

void LogRoutineError(const detail::RoutineRecord& r, const std::exception_ptr& error) {
  CallGuarded([&] { std::rethrow_exception(error); }, kUnknownError, LiveHost(r));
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
  // A behaviour whose Awake has not run yet on an active object may start routines (an earlier
  // component's OnEnable can call it); one that is being destroyed may not.
  if (!host.awoken_ && (host.isDestroyScheduled() || host.gameObject().isDestroyScheduled())) {
    Debug::LogError("ROUTINE: Coroutine couldn't be started because " + host.ToString() + " is being destroyed", &host);
    return {};
  }
  auto record = std::make_shared<detail::RoutineRecord>();
  record->scheduler = this;
  record->host = &host;
  record->hostLife = host.lifeToken();
  record->top = routine.Release();
  // A plain back pointer is enough, because the record owns the frame and destroys it no later
  // than itself.
  record->top.promise().record = record.get();
  record->leaf = record->top;
  // The slot must equal the entry's index in entries_. Entries are appended, so slot order is also
  // start order.
  record->slot = entries_.size();
  entries_.push_back({record});
  host.hostedRoutines_.push_back(record.get());
  // Entry and host list must be complete by now: the body may stop its host's routines, or end,
  // before its first wait.
  Resume(*record);
  return Coroutine(record);
}

RoutineScheduler::Entry* RoutineScheduler::EntryOf(const detail::RoutineRecord& r) {
  // A routine that runs on after StopEverything has no entry any more.
  if (r.slot < entries_.size() && entries_[r.slot].record.get() == &r) return &entries_[r.slot];
  return nullptr;
}

RoutineScheduler::Entry* RoutineScheduler::Live(detail::WaitTicket w) {
  // If a queue holds slot 3 with ticket 17 and SetWait has since given that entry ticket 18, the
  // queued wait no longer counts.
  if (w.slot < entries_.size() && entries_[w.slot].ticket == w.ticket) return &entries_[w.slot];
  return nullptr;
}

void RoutineScheduler::Enqueue(const Entry& e, std::size_t slot) {
  const detail::WaitTicket w{slot, e.ticket};
  switch (e.kind) {
    case detail::WaitKind::NextFrame:
    case detail::WaitKind::Until:
    case detail::WaitKind::While: polled_.push_back(w); break;
    // A NaN deadline is never over and would break the order of the deadlines.
    case detail::WaitKind::ScaledSeconds:
      if (!std::isnan(e.until)) scaledDeadlines_.Push(e.until, w);
      break;
    case detail::WaitKind::RealSeconds:
      if (!std::isnan(e.until)) realDeadlines_.Push(e.until, w);
      break;
    // The other kinds need no queue: StepEndOfFrame scans the entries, and Close wakes those
    // waiting for another routine.
    default: break;
  }
}

void RoutineScheduler::SetWait(detail::RoutineRecord& r, detail::WaitState wait) {
  r.wait = std::move(wait);
  if (Entry* e = EntryOf(r)) {
    // Adds 1 on entering an end-of-frame wait, subtracts 1 on leaving one and otherwise adds 0, so
    // StepEndOfFrame can return early at zero.
    endOfFrameWaits_ += (r.wait.kind == detail::WaitKind::EndOfFrame) - (e->kind == detail::WaitKind::EndOfFrame);
    e->kind = r.wait.kind;
    e->issuedFrame = r.wait.issuedFrame;
    e->until = r.wait.until;
    e->ticket = ++lastTicket_;
    e->frame = r.leaf.address();
    Enqueue(*e, r.slot);
  }
}

void RoutineScheduler::Resume(detail::RoutineRecord& r) {
  if (r.finished || !r.leaf) return;
  ++resumeDepth_;
  r.running = true;
  // Clears the old wait before the body runs, since the body sets its next wait during resume()
  // and a later clear would wipe it.
  SetWait(r, {});
  r.leaf.resume();
  r.running = false;
  // The frame is suspended now, so a stop asked for while it ran can destroy it.
  if (r.stopRequested) {
    Close(r);
  } else if (r.finished) {
    // The error lives in the top frame, so it must be logged before Close destroys that frame.
    if (r.top && r.top.promise().error) LogRoutineError(r, r.top.promise().error);
    Close(r);
  }
  // Outer Resume calls and a running pass still hold references to records, so retired ones are
  // let go only when none is left on the stack.
  if (--resumeDepth_ == 0 && !stepping_) retired_.clear();
}

void RoutineScheduler::Close(detail::RoutineRecord& r) {
  if (r.closed) return;
  // Set first, so that a call to Close from code run below returns at once.
  r.closed = r.finished = true;
  SetWait(r, {});
  if (Entry* e = EntryOf(r)) e->closed = true;
  ++finishedCount_;
  // top is emptied before the destroy, so neither destructors run by it nor the record's own
  // destructor can destroy the frame twice.
  if (r.top) std::exchange(r.top, {}).destroy();
  if (r.hostLife->alive) std::erase(r.host->hostedRoutines_, &r);
  auto waiters = std::move(r.waiters);
  for (auto& w : waiters) {
    auto waiter = w.lock();
    // A waiter may have been stopped or have moved on to another wait since it joined the list.
    if (!waiter || waiter->finished || waiter->wait.kind != detail::WaitKind::Other || waiter->wait.other.get() != &r)
      continue;
    waiter->wait.other.reset();
    // The waiter goes on inside this call, without waiting for the next pass.
    Resume(*waiter);
  }
}

void RoutineScheduler::Stop(const Coroutine& handle) {
  auto record = handle.record().lock();
  if (!record || record->closed) return;
  if (record->running) {
    // A coroutine frame must not be destroyed while it executes; Resume closes it at its next
    // suspension.
    record->stopRequested = true;
    return;
  }
  Close(*record);
}

void RoutineScheduler::StopAll(Behaviour& host) {
  // Closing erases from hostedRoutines_, so the loop that stops works on a copy, whose shared
  // pointers also keep the records alive.
  std::vector<std::shared_ptr<detail::RoutineRecord>> mine;
  for (detail::RoutineRecord* r : host.hostedRoutines_) mine.push_back(r->shared_from_this());
  for (auto& r : mine) Stop(Coroutine(r));
}

void RoutineScheduler::StopEverything() {
  // Moved out first, so routines started by destructors during the teardown go into a fresh list.
  // lastTicket_ is not reset, so tickets left in a running pass cannot match them.
  auto all = std::move(entries_);
  entries_.clear();
  scaledDeadlines_.Clear();
  realDeadlines_.Clear();
  polled_.clear();
  finishedCount_ = 0;
  endOfFrameWaits_ = 0;
  for (auto& e : all) {
    detail::RoutineRecord& r = *e.record;
    if (r.closed) continue;
    if (r.running) {
      r.stopRequested = true;  // torn down when it next suspends
      continue;
    }
    // Ends the routine without Close, because its waiters are being stopped as well and must not
    // be resumed.
    r.closed = r.finished = true;
    r.wait = {};
    if (r.hostLife->alive) std::erase(r.host->hostedRoutines_, &r);
    if (r.top) std::exchange(r.top, {}).destroy();
  }
  // Resume or Step further up the stack may still be using these records, so retired_ keeps them
  // until those calls are done.
  if (stepping_ || resumeDepth_ > 0)
    for (auto& e : all) retired_.push_back(std::move(e.record));
}

void RoutineScheduler::CollectDue(std::vector<detail::WaitTicket>& due) {
  const TimeState& time = Current<TimeState>();
  const std::int64_t frame = time.frameCount;
  scaledDeadlines_.PopDue(time.timeAsDouble, due);
  if (!realDeadlines_.empty()) realDeadlines_.PopDue(time.realtimeSinceStartup(), due);
  std::size_t kept = 0;
  for (const detail::WaitTicket& w : due) {
    const Entry* e = Live(w);
    if (!e) continue;  // stopped or waiting on something else since
    // A zero-second wait issued in frame 10 may already be due in that frame's pass; it is queued
    // again with the same ticket and resumes in frame 11.
    if (frame <= e->issuedFrame) {
      Enqueue(*e, w.slot);
      continue;
    }
    due[kept++] = w;
  }
  due.resize(kept);
  // Swapping lets polled_ be refilled during the scan while both vectors keep their capacity.
  std::swap(polled_, polledScratch_);
  polled_.clear();
  for (const detail::WaitTicket& w : polledScratch_) {
    const Entry* e = Live(w);
    if (!e) continue;
    if (frame <= e->issuedFrame)
      polled_.push_back(w);
    else
      due.push_back(w);
  }
  polledScratch_.clear();
  constexpr auto kStartOrder = [](const detail::WaitTicket& a, const detail::WaitTicket& b) { return a.slot < b.slot; };
  // Deadlines come out ordered by time and polled waits follow them, so the merged list is put
  // back into start order.
  if (!std::is_sorted(due.begin(), due.end(), kStartOrder)) std::sort(due.begin(), due.end(), kStartOrder);
}

void RoutineScheduler::Check(detail::RoutineRecord& r, detail::WaitTicket w) {
  const bool until = r.wait.kind == detail::WaitKind::Until;
  // Held here while it runs: the check may stop this routine, or every routine.
  std::function<bool()> predicate = std::move(r.wait.predicate);
  bool due = false;
  // Until is due on true, While on false: a WaitWhile predicate returning false gives false ==
  // false, so it resumes.
  const bool checked = CallGuarded([&] { due = predicate() == until; }, kUnknownError, [&r] { return LiveHost(r); });
  if (!checked) {
    Close(r);
    return;
  }
  // If the predicate stopped this routine, its ticket has changed and its wait must not be
  // restored.
  if (!Live(w)) return;
  if (due) {
    // Frees the predicate and its captures before the body runs on.
    predicate = nullptr;
    Resume(r);
  } else {
    r.wait.predicate = std::move(predicate);
    // The wait itself is unchanged, so the same ticket stays valid and SetWait is not needed.
    polled_.push_back(w);
  }
}

void RoutineScheduler::Prefetch(detail::WaitTicket w) const {
  if (w.slot >= entries_.size()) return;
  const Entry& e = entries_[w.slot];
  const char* record = reinterpret_cast<const char*>(e.record.get());
  for (std::size_t at = 0; at < sizeof(detail::RoutineRecord); at += 64) __builtin_prefetch(record + at);
  // A record need not start on a cache line boundary, so its last byte can lie one line beyond
  // those the loop touched.
  __builtin_prefetch(record + sizeof(detail::RoutineRecord) - 1);
  __builtin_prefetch(e.frame);
}

void RoutineScheduler::Step() {
  constexpr std::size_t kAhead = 6;  // resumes between a prefetch and its use
  stepping_ = true;
  // Borrows the member's buffer to reuse its capacity; it is given back after the loop.
  std::vector<detail::WaitTicket> due = std::move(due_);
  due.clear();
  CollectDue(due);
  for (std::size_t i = 0; i < std::min(kAhead, due.size()); ++i) Prefetch(due[i]);
  for (std::size_t i = 0; i < due.size(); ++i) {
    const detail::WaitTicket w = due[i];
    if (i + kAhead < due.size()) Prefetch(due[i + kAhead]);
    Entry* e = Live(w);
    if (!e) continue;  // stopped, or its wait was ended, by a routine earlier in this pass
    // Refers to the record, not the entry: a resumed body may start routines, and growing entries_
    // would leave e dangling.
    detail::RoutineRecord& r = *e->record;
    if (e->kind == detail::WaitKind::Until || e->kind == detail::WaitKind::While)
      Check(r, w);
    else
      Resume(r);
  }
  due_ = std::move(due);
  stepping_ = false;
  if (resumeDepth_ == 0) retired_.clear();
  Prune();
}

void RoutineScheduler::StepEndOfFrame() {
  const std::uint64_t pass = ++endPasses_;
  if (endOfFrameWaits_ == 0) return;
  stepping_ = true;
  // Goes by index because entries_ can grow or be emptied during the loop.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].kind != detail::WaitKind::EndOfFrame) continue;
    detail::RoutineRecord& r = *entries_[i].record;
    // A wait issued during pass 5 is stamped 5, and 5 < 5 fails, so it resumes in pass 6.
    if (r.wait.issuedEndPass < pass) Resume(r);
  }
  stepping_ = false;
  if (resumeDepth_ == 0) retired_.clear();
  Prune();
}

std::size_t RoutineScheduler::count() const {
  // Closed entries stay in entries_ until Prune, so its size would count too many.
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.closed; }));
}

// Closed routines are dropped in batches, so that a frame in which one ends does not renumber
// every other. The queues are built again for the new slots.
void RoutineScheduler::Prune() {
  // Waits until at least one entry in eight is closed: of 80 entries, 9 closed are kept (72 < 80)
  // and 10 are pruned.
  if (stepping_ || finishedCount_ == 0 || finishedCount_ * 8 < entries_.size()) return;
  std::erase_if(entries_, [](const Entry& e) { return e.closed; });
  scaledDeadlines_.Clear();
  realDeadlines_.Clear();
  polled_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // erase_if keeps the order, so the new slots still follow start order; tickets stay as they
    // were.
    entries_[i].record->slot = i;
    Enqueue(entries_[i], i);
  }
  finishedCount_ = 0;
}

}  // namespace engine
