// Animator: runs an AnimatorController on its object with its own parameter values and, per
// layer, the current state and its time; one pass per frame (steps below). Unknown parameter or
// state names at run time log a warning. Disabling pauses it; state and parameters are kept.
// Shown by animator_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_types.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component.h"

namespace engine {

// One pass, per layer: a Play request is carried out; the state's time advances; the first
// transition (any-state ones first) whose exit time and conditions hold switches at once: its
// triggers are consumed, the old state's events up to now play, then the exit and enter hooks
// run; last the current state is sampled, its events play and OnStateUpdate runs.
class Animator final : public Behaviour {
 public:
  std::shared_ptr<AnimatorController> runtimeAnimatorController;  // may be swapped at run time (restarts)
  float speed = 1.f;                                             // multiplies every state's speed
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  static int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

  void SetBool(const std::string& name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(const std::string& name);
  bool GetBool(int id);
  void SetInteger(const std::string& name, int value);
  void SetInteger(int id, int value);
  int GetInteger(const std::string& name);
  int GetInteger(int id);
  void SetFloat(const std::string& name, float value);
  void SetFloat(int id, float value);
  float GetFloat(const std::string& name);
  float GetFloat(int id);
  // Stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name);
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name);
  void ResetTrigger(int id);

  // Switches to the state on the next animation pass (layer -1: the first layer that has it),
  // starting at normalizedTime.
  void Play(const std::string& stateName);
  void Play(const std::string& stateName, int layer, float normalizedTime = 0);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex);
  // By the hash of a state's name or "<layer>.<state>".
  bool HasState(int layerIndex, int stateNameHash);
  int layerCount();

  // One animation pass of `deltaTime` seconds (the animation system calls it).
  void Advance(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct Layer {
    int state = 0;
    double time = 0;   // seconds in the current state
    bool fresh = true;  // the next pass samples at `time` without advancing
    bool entered = false;
    int pending = -1;  // state asked for by Play
    float pendingNormalized = 0;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
  };
  using Hook = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

  bool Build();
  Value* Parameter(const std::string& name, AnimatorControllerParameterType type);
  Value* Parameter(int id, AnimatorControllerParameterType type);
  // The value at `index` when it has `type`, else null with a warning.
  Value* Checked(int index, std::string_view shown, AnimatorControllerParameterType type);
  bool AdvanceLayer(const AnimatorController& controller, int layer, float deltaTime);
  bool SwitchState(int layer, int state, double time);
  bool CallBehaviours(int layer, Hook hook);
  bool PlayEvents(const AnimatorStateData& state, double from, double to, bool includeFrom);
  const AnimatorTransition* FindTransition(const AnimatorLayerData& data, const Layer& layer, double from) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  AnimatorStateInfo StateInfo(int layer) const;

  std::shared_ptr<AnimatorController> built_;
  std::vector<Value> values_;
  std::vector<Layer> layers_;
  bool advancing_ = false;
};

}  // namespace engine
