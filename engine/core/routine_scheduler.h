// RoutineScheduler: keeps started routines in start order and resumes those whose wait is over,
// once per frame (end-of-frame waits in their own pass); one stopped while it runs is torn down
// when it next suspends. The host of an unfinished routine is alive: every way it dies stops its
// routines, and one whose OnDestroy began cannot start more. Shown by routine_test.cpp and
// routine_order_test.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/detail/routine_deadlines.h"
#include "engine/core/fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

namespace detail {
struct RoutineRecord : std::enable_shared_from_this<RoutineRecord> {
  RoutineScheduler* scheduler = nullptr;
  Behaviour* host = nullptr;
  std::shared_ptr<LifeToken> hostLife;
  Routine::Handle top;
  std::coroutine_handle<RoutinePromise> leaf;
  WaitState wait;
  std::size_t slot = 0;  // index in the scheduler's list
  bool running = false;
  bool finished = false;  // the body ended (or the routine was closed)
  bool closed = false;    // torn down and taken off its host
  bool stopRequested = false;
  std::vector<std::weak_ptr<RoutineRecord>> waiters;  // routines awaiting this one
  ~RoutineRecord();
};
}  // namespace detail

class RoutineScheduler {
 public:
  ~RoutineScheduler();

  Coroutine Start(Behaviour& host, Routine routine);
  void Stop(const Coroutine& handle);
  void StopAll(Behaviour& host);
  void StopEverything();

  // Resumes every routine whose frame, time or condition wait is over, in start order.
  void Step();
  // Resumes routines waiting for the end of the frame.
  void StepEndOfFrame();

  std::size_t count() const;
  std::uint64_t endOfFramePasses() const { return endPasses_; }

  // Sets the wait of a suspended routine (the wait awaiters call it).
  void SetWait(detail::RoutineRecord& record, detail::WaitState wait);

 private:
  // What a frame needs to know of a wait, in a flat list in start order. Timed waits are also
  // queued by deadline and the others in `polled_`, each under the ticket of that wait, so that a
  // frame touches only the routines whose wait may be over.
  struct Entry {
    std::shared_ptr<detail::RoutineRecord> record;
    detail::WaitKind kind = detail::WaitKind::None;
    bool closed = false;
    std::int64_t issuedFrame = 0;
    double until = 0;
    std::uint64_t ticket = 0;  // changes with every wait
    void* frame = nullptr;     // the innermost coroutine frame, fetched ahead of a resume
  };

  // Its record must outlive the call: held by the caller, or by `entries_` during a pass.
  void Resume(detail::RoutineRecord& record);
  // Checks a WaitUntil or WaitWhile and resumes the routine when its wait is over.
  void Check(detail::RoutineRecord& record, detail::WaitTicket wait);
  // Tears the routine down, takes it off its host and resumes the routines waiting for it.
  void Close(detail::RoutineRecord& record);
  Entry* EntryOf(const detail::RoutineRecord& record);
  // The entry of that wait while the wait stands.
  Entry* Live(detail::WaitTicket wait);
  void Enqueue(const Entry& entry, std::size_t slot);
  // Starts loading what resuming that wait will read.
  void Prefetch(detail::WaitTicket wait) const;
  // The waits over at this frame's start, in start order; those issued this frame stay queued.
  void CollectDue(std::vector<detail::WaitTicket>& due);
  void Prune();

  std::vector<Entry> entries_;
  detail::RoutineDeadlines scaledDeadlines_;
  detail::RoutineDeadlines realDeadlines_;
  std::vector<detail::WaitTicket> polled_;  // NextFrame, WaitUntil and WaitWhile
  std::vector<detail::WaitTicket> due_;     // kept for its capacity
  std::vector<detail::WaitTicket> polledScratch_;
  // Records StopEverything let go of while routines were stepped: freed when the pass ends.
  std::vector<std::shared_ptr<detail::RoutineRecord>> retired_;
  std::uint64_t lastTicket_ = 0;
  std::size_t finishedCount_ = 0;
  std::ptrdiff_t endOfFrameWaits_ = 0;
  std::uint64_t endPasses_ = 0;
  int resumeDepth_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
