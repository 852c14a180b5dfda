// AnimConfirmation: an animator-state behaviour that, when its state is entered or exited, sends
// the filled SendMessInfo to the last IAnimConfirmable component of the animated object (or of
// the object its TransferTo names); the receiver is found once and kept.
// Shown by tests/anim_confirmation_test.cpp.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class TransferTo : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> transferTo;  // none: its own object, filled in on first use

  engine::GameObject* GetTransferObject();
};

class AnimConfirmation : public engine::StateMachineBehaviour {
 public:
  struct SendMessInfo {
    std::string evName;  // "" sends nothing
    int argI = 0;
    float argF = 0.f;
    int layer = 0;                        // filled in before each send
    engine::AnimatorStateInfo stateInfo;  // filled in before each send
    engine::Animator* animator = nullptr;  // filled in before each send
  };

  SendMessInfo onEnter;
  SendMessInfo onExit;
  engine::Ref<engine::GameObject> targetTransferTo;  // the receiver, found on first use

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override {
    Send(onEnter, animator, state, layerIndex);
  }
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override {
    Send(onExit, animator, state, layerIndex);
  }

 private:
  void Send(SendMessInfo& info, engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer);
  bool resolved_ = false;
};

class IAnimConfirmable {
 public:
  virtual ~IAnimConfirmable() = default;
  virtual void AnimConfirm(AnimConfirmation::SendMessInfo info) = 0;
};
