/*
 * Passes a hint's enabling, disabling and priority changes on to the hint system, which keeps the
 * order.
 */
#include "quest/hints/hint.h"

#include "quest/hints/hint_system.h"

void Hint::CallHint() {
  callForShow.Invoke();
  onHintCalled.Invoke(this);
}

void Hint::ChangePriority(int p) { SetPriorityWithoutNotify(p); }

void Hint::SetPriorityWithoutNotify(int p) {
  priority = p;
  // A priority change alone does not create the hint system.
  if (HintSystem* system = HintSystem::instIfMade()) system->PriorityChanged();
}

void Hint::OnEnable() { HintSystem::inst().ConfirmShowned(this); }
void Hint::OnDisable() { HintSystem::inst().ConfirmHiden(this); }
void Hint::OnDestroy() { HintSystem::inst().ConfirmHiden(this); }
