/*
 * Works out the target object on the first send, then fills the message and passes it to a
 * component found anew each time.
 */
#include "foundation/views/anim_confirmation.h"

#include "engine/core/log.h"

engine::GameObject* TransferTo::GetTransferObject() {
  if (!transferTo) transferTo = &gameObject();
  return transferTo.get();
}

void AnimConfirmation::Send(SendMessInfo& info, engine::Animator& animator, const engine::AnimatorStateInfo& state,
                            int layer) {
  // The flag marks the lookup as done even if the target later becomes empty; sends then stop
  // instead of searching again.
  if (!resolved_) {
    resolved_ = true;
    engine::GameObject& animated = animator.gameObject();
    TransferTo* transfer = animated.GetComponent<TransferTo>();
    targetTransferTo = transfer ? transfer->GetTransferObject() : &animated;
  }
  info.layer = layer;
  info.stateInfo = state;
  info.animator = &animator;
  engine::GameObject* target = targetTransferTo.get();
  if (!target || info.evName.empty()) return;
  IAnimConfirmable* receiver = nullptr;
  // No break here: the last component found wins.
  for (IAnimConfirmable* c : target->GetComponents<IAnimConfirmable>()) receiver = c;
  if (!receiver) {
    engine::Debug::Log("TargetComp is null");
    return;
  }
  receiver->AnimConfirm(info);
}
