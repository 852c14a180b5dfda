// Forward declarations of the animation module's public types (engine/anim): clips and curves,
// the clip player, the animator and its controller. Depends on the engine core and maths;
// graphics_bindings.cpp alone on render and the interface toolkit (the curves it animates).
#pragma once

namespace engine {

enum class WrapMode;
struct Keyframe;
class AnimationCurve;
class AnimationBindings;
struct AnimationEvent;
class AnimationClip;
class AnimationState;
class Animation;
struct AnimatorStateInfo;
class AnimatorController;
class StateMachineBehaviour;
class StateMachineBehaviourRegistry;
class Animator;
class AnimationSystem;

}  // namespace engine
