// RotationalLocksSet: a group of dials with one combined state: locked while any member is.
// It fires Locked/Unlocked then LockChange only when the combined state changes (and, with
// fireEventsOnStart, once at start). Initialize is idempotent. Shown by
// tests/rotational_locks_set_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "minigames/dial_lock/rotational_lock.h"

class RotationalLocksSet : public engine::Behaviour {
 public:
  bool fireEventsOnStart = false;
  engine::Event<bool> LockChange;  // locked
  engine::Event<> Unlocked;
  engine::Event<> Locked;
  std::vector<engine::Ref<RotationalLock>> locks;

  void Initialize();
  bool IsLocked() const;
  void FireEvents(bool locked);
  void LockChanged(bool lockLocked);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool _initialized = false;
  bool _lastLockState = false;
};
