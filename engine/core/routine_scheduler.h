// RoutineScheduler: keeps started routines in start order and resumes those whose wait is over,
// once per frame (end-of-frame waits in their own pass); one stopped while it runs is torn down
// when it next suspends. The host of an unfinished routine is alive: every way it dies stops its
// routines, and one whose OnDestroy began cannot start more. Shown by routine_test.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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
  // What a frame needs to know of a wait, kept in one flat list so that the per-frame pass
  // touches a routine only when its wait may be over.
  struct Entry {
    std::shared_ptr<detail::RoutineRecord> record;
    detail::WaitKind kind = detail::WaitKind::None;
    std::int64_t issuedFrame = 0;
    double until = 0;
    bool closed = false;
  };

  void Resume(const std::shared_ptr<detail::RoutineRecord>& record);
  // Tears the routine down, takes it off its host and resumes the routines waiting for it.
  void Close(detail::RoutineRecord& record);
  Entry* EntryOf(const detail::RoutineRecord& record);
  void Prune();

  std::vector<Entry> entries_;
  std::size_t finishedCount_ = 0;
  std::ptrdiff_t endOfFrameWaits_ = 0;
  std::uint64_t endPasses_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
