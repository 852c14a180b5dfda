// TweenStore: every tween of one tween system. Cores sit in one vector in creation order, stepped
// by index (tweens made in callbacks wait for the next step; killed ones are skipped and removed
// after it); slots give handles an id and a generation that changes when a record is reused.
// Main thread only. Shown by tween_test.cpp and sequence_test.cpp.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/tween/detail/accessor_pool.h"
#include "engine/tween/detail/tween_core.h"

namespace engine::detail {

struct TweenId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: no tween
};

class TweenStore : public std::enable_shared_from_this<TweenStore> {
 public:
  TweenStore() = default;
  TweenStore(const TweenStore&) = delete;
  TweenStore& operator=(const TweenStore&) = delete;
  ~TweenStore();

  TweenId Create(std::unique_ptr<TweenAccessor> accessor, float duration);
  TweenId CreateSequence();

  // Null once the tween's record is reused; inactive (killed) cores stay readable until then.
  TweenCore* Find(TweenId id);
  TweenExtras& extras(const TweenCore& core) { return slots_[core.slot].extras; }

  void Update(float deltaTime, float unscaledDeltaTime);
  void Kill(TweenCore& core);
  // Jumps to the end (of the current loop when looping forever), completes and kills.
  void Complete(TweenCore& core);
  int KillTarget(const Object* target, bool complete);
  int KillAll(bool complete);

  // Sequence building, before the sequence starts; false (asserted) when a part cannot take part.
  bool Insert(TweenCore& sequence, float at, TweenCore& child);
  bool InsertCallback(TweenCore& sequence, float at, std::function<void()> callback);
  bool Extend(TweenCore& sequence, float seconds);

 private:
  static constexpr std::uint32_t kNoCore = 0xffffffffu;
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
  struct Slot {
    std::uint32_t generation = 1;
    std::uint32_t core = kNoCore;
    TweenExtras extras;
  };

  TweenId Add(const TweenCore& core);
  bool Alive(std::size_t i) const { return cores_[i].flags & kTweenActive; }
  // The common step: a started value tween without OnUpdate that stays inside its loop. False
  // when the general Step must run.
  bool StepWithinLoop(TweenCore& core, float dt);
  void ApplyValue(TweenCore& core, int loop, float t);
  void Step(std::size_t i, float dt);
  bool Start(std::size_t i);
  bool SeekTo(std::size_t i, double elapsed, bool toEnd);
  bool Render(std::size_t i, int loop, float t);
  bool WalkSequence(std::size_t i, int fromLoop, int toLoop, bool end, int loop, float t);
  float SequencePosition(const TweenCore& core, int loop, float t) const;
  bool SeekSequence(std::size_t i, float position);
  void SeekChild(std::size_t child, float local, bool reached);
  void RewindChildren(std::size_t sequence);
  void KillIndex(std::size_t i, bool silent);
  bool Editable(const TweenCore& sequence) const;
  bool Call(std::size_t i, TweenCallback TweenExtras::*which) { return Invoke(i, slots_[cores_[i].slot].extras.*which); }
  bool Invoke(std::size_t i, TweenCallback callback);
  // Call(i, &TweenExtras::onStepComplete), reading the extras only when there is one.
  bool CallStepComplete(std::size_t i);
  std::size_t IndexOf(const TweenCore& core) const { return static_cast<std::size_t>(&core - cores_.data()); }
  std::size_t ChildIndex(const SequenceItem& item) const;
  static float FullDuration(const TweenCore& core);
  void Compact();
  void ReleaseAccessor(TweenCore& core);

  AccessorPool accessors_;  // before cores_, which point into it
  std::vector<TweenCore> cores_;
  std::deque<Slot> slots_;  // stable addresses while callbacks create tweens
  std::vector<std::uint32_t> freeSlots_;
  std::size_t firstDead_ = kNoIndex;  // lowest index killed since the last compaction
};

// The store of the current tween system; null (asserted) when none is installed.
TweenStore* CurrentTweenStore();

}  // namespace engine::detail
