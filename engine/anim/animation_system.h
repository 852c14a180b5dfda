// AnimationSystem: the animation module of a context (only its graphics bindings know render and
// interface types): owns the current AnimationBindings and behaviour registry, loads clips and
// controllers, and in the Animate pass advances every enabled Animation and Animator in enabling
// order (a component enabled during the pass waits for the next). Shown by animation_test.cpp.
#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_bindings.h"
#include "engine/anim/animator.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/core/reflect/type_registry.h"

namespace engine {

class AnimationSystem final : public FrameSystem {
 public:
  explicit AnimationSystem(Context& context);
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // The installed system, or null.
  static AnimationSystem* current() { return CurrentSlot<AnimationSystem>::instance; }

  // An exception thrown by game code during a component's pass is logged; the pass goes on.
  void Animate() override;

  AnimationBindings& bindings() { return bindings_; }
  StateMachineBehaviourRegistry& behaviours() { return behaviours_; }

  // Called by the components as they are enabled and disabled.
  void Add(Animation& animation) { animations_.emplace_back(&animation); }
  void Remove(Animation& animation);
  void Add(Animator& animator) { animators_.emplace_back(&animator); }
  void Remove(Animator& animator);

 private:
  Context& context_;
  AnimationBindings bindings_;
  StateMachineBehaviourRegistry behaviours_;
  std::vector<Ref<Animation>> animations_;
  std::vector<Ref<Animator>> animators_;
  CurrentScope<AnimationBindings> bindingsScope_{&bindings_};
  CurrentScope<StateMachineBehaviourRegistry> behavioursScope_{&behaviours_};
  CurrentScope<AnimationSystem> scope_{this};
};

// Adds the animation system and the resource loaders to a context. The components are
// registered by RegisterAnimationComponents (register_anim.h).
void InstallAnimation(Context& context);

}  // namespace engine
