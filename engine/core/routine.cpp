/*
 * Connects coroutine frames to the scheduler through one RoutineRecord, whose leaf is the
 * innermost frame, the one to resume next. Awaiting a nested routine passes the record on to it,
 * and FinalAwaiter hands control back to the parent or marks the record finished. Each wait type
 * fills a WaitState, which BeginWait stamps and gives to the scheduler.
 */
#include "engine/core/routine.h"

#include "engine/core/current.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<detail::RoutinePromise> outer) {
  detail::RoutineRecord* record = outer.promise().record;
  inner.promise().record = record;
  inner.promise().parent = outer;
  if (record) record->leaf = inner;
  // Returning the handle starts the inner body at once, in the same step and without a nested
  // resume() call.
  return inner;
}

void Routine::Awaiter::await_resume() {
  // Rethrows in the outer body, which may catch it. The inner frame that stores the error still
  // exists, as the awaiter destroys it later.
  if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
}

Routine::Awaiter::~Awaiter() {
  // Also runs when the outer frame is destroyed in mid-wait, so destroying the top frame takes
  // down the whole chain.
  if (inner) inner.destroy();
}

bool Coroutine::isRunning() const {
  auto r = record_.lock();
  return r && !r->finished;
}

bool Coroutine::operator==(const Coroutine& o) const {
  // Compares ownership instead of locked pointers, so handles still compare correctly after their
  // record has gone; two empty handles are equal.
  return !record_.owner_before(o.record_) && !o.record_.owner_before(record_);
}

bool Coroutine::Awaiter::await_ready() const noexcept { return !other || other->finished; }

void Coroutine::Awaiter::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) {
  detail::RoutineRecord* self = h.promise().record;
  // Close wakes the routines in this list; the weak reference keeps a stopped waiter from being
  // held alive by it.
  if (self) other->waiters.push_back(self->weak_from_this());
  detail::WaitState w;
  w.kind = detail::WaitKind::Other;
  w.other = other;
  detail::BeginWait(h, std::move(w));
}

namespace detail {

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> h) noexcept {
  RoutinePromise& p = h.promise();
  if (p.parent) {
    if (p.record) p.record->leaf = p.parent;
    return p.parent;
  }
  if (p.record) p.record->finished = true;
  // The frame is not destroyed here: control returns to the scheduler's Resume, which reads the
  // error and then closes the routine.
  return std::noop_coroutine();
}

void BeginWait(std::coroutine_handle<RoutinePromise> h, WaitState wait) {
  RoutineRecord* record = h.promise().record;
  if (!record) return;
  // These stamps let the scheduler hold back a wait until a later frame or end-of-frame pass than
  // the one that issued it.
  wait.issuedFrame = Current<TimeState>().frameCount;
  wait.issuedEndPass = record->scheduler->endOfFramePasses();
  // Must come before SetWait, which copies the leaf's address into the entry.
  record->leaf = h;
  record->scheduler->SetWait(*record, std::move(wait));
}

}  // namespace detail

void NextFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
  detail::WaitState w;
  w.kind = detail::WaitKind::NextFrame;
  detail::BeginWait(h, std::move(w));
}

void WaitForSeconds::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
  detail::WaitState w;
  w.kind = detail::WaitKind::ScaledSeconds;
  // An absolute target: 0.5 seconds issued at 10.0 gives 10.5. Zero or less still waits for a
  // later frame because of the issuedFrame check.
  w.until = Current<TimeState>().timeAsDouble + static_cast<double>(seconds);
  detail::BeginWait(h, std::move(w));
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
  detail::WaitState w;
  w.kind = detail::WaitKind::RealSeconds;
  w.until = Current<TimeState>().realtimeSinceStartup() + static_cast<double>(seconds);
  detail::BeginWait(h, std::move(w));
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
  detail::WaitState w;
  w.kind = detail::WaitKind::EndOfFrame;
  detail::BeginWait(h, std::move(w));
}

void WaitUntil::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
  detail::WaitState w;
  w.kind = detail::WaitKind::Until;
  w.predicate = predicate;
  detail::BeginWait(h, std::move(w));
}

void WaitWhile::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
  detail::WaitState w;
  w.kind = detail::WaitKind::While;
  w.predicate = predicate;
  detail::BeginWait(h, std::move(w));
}

}  // namespace engine
