// RoutineScheduler: keeps started routines in start order and resumes those whose wait is over,
// once per frame (end-of-frame waits in their own pass). A routine stopped while it runs is
// torn down when it next suspends. Shown by routine_test.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

namespace detail {
struct RoutineRecord : std::enable_shared_from_this<RoutineRecord> {
  Behaviour* host = nullptr;
  std::shared_ptr<LifeToken> hostLife;
  Routine::Handle top;
  std::coroutine_handle<RoutinePromise> leaf;
  WaitState wait;
  bool running = false;
  bool finished = false;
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
  void StopAll(const Behaviour& host);
  void StopEverything();

  // Resumes every routine whose frame, time or condition wait is over, in start order.
  void Step();
  // Resumes routines waiting for the end of the frame.
  void StepEndOfFrame();

  std::size_t count() const;
  std::uint64_t endOfFramePasses() const { return endPasses_; }

 private:
  void Resume(const std::shared_ptr<detail::RoutineRecord>& record);
  void Finish(detail::RoutineRecord& record);
  bool Due(const detail::RoutineRecord& record) const;
  void Prune();

  std::vector<std::shared_ptr<detail::RoutineRecord>> records_;
  std::uint64_t endPasses_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
