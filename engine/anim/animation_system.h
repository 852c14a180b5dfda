// AnimationSystem: the animation module of an engine context (never depends on rendering or the
// interface). InstallAnimation adds it: it owns the context's AnimationBindings and
// StateMachineBehaviourRegistry (installed as the current ones), registers the clip (.anim.json)
// and controller (.controller.json) loaders, and in the frame's Animate pass advances every
// enabled Animation and Animator, in the order they became enabled, by scaled or real time.
// A component enabled during the pass starts with the next one; an exception thrown by game
// code during a component's pass is logged and the pass goes on. Shown by animation_test.cpp.
#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_bindings.h"
#include "engine/anim/animator.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/core/reflect/type_registry.h"

namespace engine {

class Context;

class AnimationSystem final : public FrameSystem {
 public:
  explicit AnimationSystem(Context& context);
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // The installed system, or null.
  static AnimationSystem* current() { return CurrentSlot<AnimationSystem>::instance; }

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

// Adds the animation system and the resource loaders to a context.
void InstallAnimation(Context& context);
// "Animation" and "Animator" with their fields, operations and enums.
void RegisterAnimationComponents(TypeRegistry& registry);

}  // namespace engine
