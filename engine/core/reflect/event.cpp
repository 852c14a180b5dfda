/*
 * Copies the call list before running it, so an operation may change the event, and tests each
 * target only when its turn comes.
 */
#include "engine/core/reflect/event.h"

namespace engine {

void EventBase::InvokePersistent(const ArgValue& dynamicArgument) const {
  if (calls_.empty()) return;
  std::vector<PersistentCall> snapshot = calls_;
  for (const PersistentCall& call : snapshot) {
    Object* target = call.target.get();
    if (!target || !call.operation.invoke) continue;
    call.operation.invoke(*target, call.dynamic ? dynamicArgument : call.argument);
  }
}

}  // namespace engine
