/*
 * Folds the separate lock events of several dials into one combined state. Initialize subscribes
 * to the dials and seeds the remembered state; after that LockChanged rescans the group and fires
 * on a difference.
 */
#include "minigames/dial_lock/rotational_locks_set.h"

void RotationalLocksSet::Initialize() {
  if (_initialized) return;
  for (const engine::Ref<RotationalLock>& lock : locks) {
    if (!lock) continue;
    lock->LockChange.AddListener(this, &RotationalLocksSet::LockChanged);
    lock->Initialize(false);
    _lastLockState = _lastLockState || lock->IsLocked();
  }
  _initialized = true;
}

void RotationalLocksSet::Start() {
  Initialize();
  if (fireEventsOnStart) FireEvents(_lastLockState);
}

bool RotationalLocksSet::IsLocked() const {
  for (const engine::Ref<RotationalLock>& lock : locks)
    if (lock && lock->IsLocked()) return true;
  return false;
}

void RotationalLocksSet::FireEvents(bool locked) {
  if (locked)
    Locked.Invoke();
  else
    Unlocked.Invoke();
  LockChange.Invoke(locked);
}

void RotationalLocksSet::LockChanged(bool lockLocked) {
  // An event equal to the remembered state cannot flip it: one more dial locking leaves a locked
  // set locked.
  if (lockLocked == _lastLockState) return;
  const bool locked = IsLocked();
  if (locked == _lastLockState) return;
  // Stored before firing, so a listener that turns a dial is compared with the new state.
  _lastLockState = locked;
  FireEvents(locked);
}

void RotationalLocksSet::OnDestroy() {
  for (const engine::Ref<RotationalLock>& lock : locks)
    if (lock) lock->LockChange.RemoveListener(this, &RotationalLocksSet::LockChanged);
}
